#pragma once
// The add-on's calls to the host of one domain: one wrapper api::<Name> per operation of Operatii/ElementeDetalii.hpp.
#include <cstddef>
#include <cstdint>

#include "Element.hpp"
#include "GS/UniString.hpp"
#include "ElementMemo.hpp"
#include "Marchiza.hpp"
#include "Operatii/ElementeDetalii.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_ELEMENTE_DETALII(KERVO_APEL)

}  // namespace api

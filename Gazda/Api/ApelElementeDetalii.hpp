#pragma once
// The add-on's calls to the host of one domain: one wrapper api::<Name> per operation of Operatii/ElementeDetalii.hpp.
#include <cstddef>
#include <cstdint>

#include "Api/Element.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/ElementMemo.hpp"
#include "Api/Marchiza.hpp"
#include "Api/Operatii/ElementeDetalii.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_ELEMENTE_DETALII(KERVO_APEL)

}  // namespace api

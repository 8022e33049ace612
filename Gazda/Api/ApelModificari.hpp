#pragma once
// The add-on's calls to the host that change elements: one wrapper api::<Name> per operation of
// Operatii/Modificari.hpp.
#include <cstdint>

#include "Element.hpp"
#include "ElementMemo.hpp"
#include "Modificari.hpp"
#include "Operatii/Modificari.hpp"
#include "Selectie.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_MODIFICARI(KERVO_APEL)

}  // namespace api

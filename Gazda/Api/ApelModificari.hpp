#pragma once
// The add-on's calls to the host that change elements: one wrapper api::<Name> per operation of
// Operatii/Modificari.hpp.
#include <cstdint>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "Api/Modificari.hpp"
#include "Api/Operatii/Modificari.hpp"
#include "Api/Selectie.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_MODIFICARI(KERVO_APEL)

}  // namespace api

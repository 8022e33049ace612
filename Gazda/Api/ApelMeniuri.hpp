#pragma once
// The add-on's calls to the host for the add-on's menus: one wrapper api::<Name> per operation of
// Operatii/Meniuri.hpp.
#include "Api/GS/UniString.hpp"
#include "Api/Meniu.hpp"
#include "Api/Operatii/Meniuri.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_MENIURI(KERVO_APEL)

}  // namespace api

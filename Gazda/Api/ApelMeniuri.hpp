#pragma once
// The add-on's calls to the host for the add-on's menus: one wrapper api::<Name> per operation of
// Operatii/Meniuri.hpp.
#include "GS/UniString.hpp"
#include "Meniu.hpp"
#include "Operatii/Meniuri.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_MENIURI(KERVO_APEL)

}  // namespace api

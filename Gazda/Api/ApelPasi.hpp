#pragma once
// The add-on's calls to the host for undo steps: one wrapper api::<Name> per operation of Operatii/Pasi.hpp.
#include "Api/GS/UniString.hpp"
#include "Api/Operatii/Pasi.hpp"
#include "Api/TabelulGazdei.hpp"
#include "Api/UndoPas.hpp"

namespace api {

KERVO_OPERATII_PASI(KERVO_APEL)

}  // namespace api

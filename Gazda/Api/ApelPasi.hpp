#pragma once
// The add-on's calls to the host for undo steps: one wrapper api::<Name> per operation of Operatii/Pasi.hpp.
#include "GS/UniString.hpp"
#include "Operatii/Pasi.hpp"
#include "TabelulGazdei.hpp"
#include "UndoPas.hpp"

namespace api {

KERVO_OPERATII_PASI(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for modal dialogs and alerts: one wrapper api::<Name> per operation of
// Operatii/Dialoguri.hpp.
#include "Dialog.hpp"
#include "GS/UniString.hpp"
#include "Operatii/Dialoguri.hpp"
#include "Resurse.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_DIALOGURI(KERVO_APEL)

}  // namespace api

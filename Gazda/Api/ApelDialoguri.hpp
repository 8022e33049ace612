#pragma once
// The add-on's calls to the host for modal dialogs and alerts: one wrapper api::<Name> per operation of
// Operatii/Dialoguri.hpp.
#include "Api/Dialog.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Operatii/Dialoguri.hpp"
#include "Api/Resurse.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_DIALOGURI(KERVO_APEL)

}  // namespace api

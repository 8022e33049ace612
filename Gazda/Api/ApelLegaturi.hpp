#pragma once
// The add-on's calls to the host for project files and hotlinked modules: one wrapper api::<Name> per operation of
// Operatii/Legaturi.hpp.
#include "Legaturi.hpp"
#include "Operatii/Legaturi.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_LEGATURI(KERVO_APEL)

}  // namespace api

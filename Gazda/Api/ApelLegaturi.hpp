#pragma once
// The add-on's calls to the host for project files and hotlinked modules: one wrapper api::<Name> per operation of
// Operatii/Legaturi.hpp.
#include "Api/Legaturi.hpp"
#include "Api/Operatii/Legaturi.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_LEGATURI(KERVO_APEL)

}  // namespace api

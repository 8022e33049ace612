#pragma once
// The add-on's calls to the host for the user's clicks: one wrapper api::<Name> per operation of
// Operatii/Clicuri.hpp.
#include "IntrarePunct.hpp"
#include "Operatii/Clicuri.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_CLICURI(KERVO_APEL)

}  // namespace api

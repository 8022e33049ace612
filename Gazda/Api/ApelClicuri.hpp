#pragma once
// The add-on's calls to the host for the user's clicks: one wrapper api::<Name> per operation of
// Operatii/Clicuri.hpp.
#include "Api/IntrarePunct.hpp"
#include "Api/Operatii/Clicuri.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_CLICURI(KERVO_APEL)

}  // namespace api

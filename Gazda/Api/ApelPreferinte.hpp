#pragma once
// The add-on's calls to the host for the project's preferences: one wrapper api::<Name> per operation of
// Operatii/Preferinte.hpp.
#include "Api/Operatii/Preferinte.hpp"
#include "Api/Preferinte.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_PREFERINTE(KERVO_APEL)

}  // namespace api

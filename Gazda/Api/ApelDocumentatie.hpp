#pragma once
// The add-on's calls to the host for the documentation's databases, layouts and drawings: one wrapper
// api::<Name> per operation of Operatii/Documentatie.hpp.
#include <cstdint>

#include "Api/Documentatie.hpp"
#include "Api/Ferestre.hpp"
#include "Api/Operatii/Documentatie.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_DOCUMENTATIE(KERVO_APEL)

}  // namespace api

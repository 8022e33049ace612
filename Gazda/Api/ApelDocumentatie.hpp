#pragma once
// The add-on's calls to the host for the documentation's databases, layouts and drawings: one wrapper
// api::<Name> per operation of Operatii/Documentatie.hpp.
#include <cstdint>

#include "Documentatie.hpp"
#include "Ferestre.hpp"
#include "Operatii/Documentatie.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_DOCUMENTATIE(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for its environment flag: one wrapper api::<Name> per operation of
// Operatii/IndicatoriMediu.hpp.
#include "Api/Operatii/IndicatoriMediu.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_INDICATORI_MEDIU(KERVO_APEL)

}  // namespace api

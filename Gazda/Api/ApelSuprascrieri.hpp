#pragma once
// The add-on's calls to the host for the graphic overrides: one wrapper api::<Name> per operation of
// Operatii/Suprascrieri.hpp.
#include <cstdint>
#include <vector>

#include "Api/Operatii/Suprascrieri.hpp"
#include "Api/Suprascrieri.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_SUPRASCRIERI(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for the selection: one wrapper api::<Name> per operation of Operatii/Selectie.hpp.
#include <cstdint>

#include "Api/Operatii/Selectie.hpp"
#include "Api/Selectie.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_SELECTIE(KERVO_APEL)

}  // namespace api

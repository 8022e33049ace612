#pragma once
// The add-on's calls to the host for the group suspension: one wrapper api::<Name> per operation of
// Operatii/Grupuri.hpp.
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/Operatii/Grupuri.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_GRUPURI(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for elements by GUID and by type: one wrapper api::<Name> per operation of
// Operatii/Elemente.hpp.
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/Operatii/Elemente.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_ELEMENTE(KERVO_APEL)

}  // namespace api

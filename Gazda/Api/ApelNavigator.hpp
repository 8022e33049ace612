#pragma once
// The add-on's calls to the host for the navigator: one wrapper api::<Name> per operation of
// Operatii/Navigator.hpp.
#include <cstdint>

#include "Api/GS/UniString.hpp"
#include "Api/Navigator.hpp"
#include "Api/Operatii/Navigator.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_NAVIGATOR(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host of one domain: one wrapper api::<Name> per operation of Operatii/Clasificari.hpp.
#include <cstddef>
#include <cstdint>

#include "Api/Clasificari.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Operatii/Clasificari.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_CLASIFICARI(KERVO_APEL)

}  // namespace api

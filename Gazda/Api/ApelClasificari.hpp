#pragma once
// The add-on's calls to the host of one domain: one wrapper api::<Name> per operation of Operatii/Clasificari.hpp.
#include <cstddef>
#include <cstdint>

#include "Clasificari.hpp"
#include "GS/UniString.hpp"
#include "Operatii/Clasificari.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_CLASIFICARI(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for the navigator: one wrapper api::<Name> per operation of
// Operatii/Navigator.hpp.
#include <cstdint>

#include "GS/UniString.hpp"
#include "Navigator.hpp"
#include "Operatii/Navigator.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_NAVIGATOR(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for palettes and their browser items: one wrapper api::<Name> per operation of
// Operatii/Palete.hpp.
#include <cstdint>

#include "Elemente.hpp"
#include "GS/UniString.hpp"
#include "Js.hpp"
#include "Operatii/Palete.hpp"
#include "Palete.hpp"
#include "Resurse.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_PALETE(KERVO_APEL)

}  // namespace api

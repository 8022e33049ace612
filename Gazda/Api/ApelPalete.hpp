#pragma once
// The add-on's calls to the host for palettes and their browser items: one wrapper api::<Name> per operation of
// Operatii/Palete.hpp.
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Js.hpp"
#include "Api/Operatii/Palete.hpp"
#include "Api/Palete.hpp"
#include "Api/Resurse.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_PALETE(KERVO_APEL)

}  // namespace api

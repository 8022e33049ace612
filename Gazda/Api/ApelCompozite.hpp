#pragma once
// The add-on's calls to the host of one domain: one wrapper api::<Name> per operation of Operatii/Compozite.hpp.
#include <cstddef>
#include <cstdint>

#include "Api/Compozite.hpp"
#include "Api/Operatii/Compozite.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_COMPOZITE(KERVO_APEL)

}  // namespace api

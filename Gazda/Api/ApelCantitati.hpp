#pragma once
// The add-on's calls to the host of one domain: one wrapper api::<Name> per operation of Operatii/Cantitati.hpp.
#include <cstddef>
#include <cstdint>

#include "Api/Cantitati.hpp"
#include "Api/Elemente.hpp"
#include "Api/Operatii/Cantitati.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_CANTITATI(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host of one domain: one wrapper api::<Name> per operation of Operatii/Cantitati.hpp.
#include <cstddef>
#include <cstdint>

#include "Cantitati.hpp"
#include "Elemente.hpp"
#include "Operatii/Cantitati.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_CANTITATI(KERVO_APEL)

}  // namespace api

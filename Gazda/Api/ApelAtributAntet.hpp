#pragma once
// The add-on's calls to the host of one domain: one wrapper api::<Name> per operation of Operatii/AtributAntet.hpp.
#include <cstddef>
#include <cstdint>

#include "AtributAntet.hpp"
#include "Operatii/AtributAntet.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_ATRIBUT_ANTET(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host of one domain: one wrapper api::<Name> per operation of Operatii/ParteBiblioteca.hpp.
#include <cstddef>
#include <cstdint>

#include "ParteBiblioteca.hpp"
#include "Operatii/ParteBiblioteca.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_PARTE_BIBLIOTECA(KERVO_APEL)

}  // namespace api

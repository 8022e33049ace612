#pragma once
// The add-on's calls to the host for the loaded library parts: one wrapper api::<Name> per operation of
// Operatii/Biblioteca.hpp.
#include "Api/Biblioteca.hpp"
#include "Api/Operatii/Biblioteca.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_BIBLIOTECA(KERVO_APEL)

}  // namespace api

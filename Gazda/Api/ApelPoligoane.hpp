#pragma once
// The add-on's calls to the host for the regularisation of outlines: one wrapper api::<Name> per operation of
// Operatii/Poligoane.hpp.
#include <cstdint>

#include "Api/Operatii/Poligoane.hpp"
#include "Api/Poligoane.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_POLIGOANE(KERVO_APEL)

}  // namespace api

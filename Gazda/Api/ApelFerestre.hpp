#pragma once
// The add-on's calls to the host for windows and views (the window in front, its database, zoom, highlighting):
// one wrapper api::<Name> per operation of Operatii/Ferestre.hpp.
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/Ferestre.hpp"
#include "Api/GS/HashTable.hpp"
#include "Api/Operatii/Ferestre.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_FERESTRE(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for windows and views (the window in front, its database, zoom, highlighting):
// one wrapper api::<Name> per operation of Operatii/Ferestre.hpp.
#include <cstdint>

#include "Elemente.hpp"
#include "Ferestre.hpp"
#include "GS/HashTable.hpp"
#include "Operatii/Ferestre.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_FERESTRE(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for the favourites: one wrapper api::<Name> per operation of
// Operatii/Favorite.hpp.
#include <vector>

#include "Api/Favorite.hpp"
#include "Api/Operatii/Favorite.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_FAVORITE(KERVO_APEL)

}  // namespace api

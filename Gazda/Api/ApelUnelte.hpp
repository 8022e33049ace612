#pragma once
// The add-on's calls to the host for the toolbox: one wrapper api::<Name> per operation of Operatii/Unelte.hpp.
#include "Operatii/Unelte.hpp"
#include "TabelulGazdei.hpp"
#include "Unelte.hpp"

namespace api {

KERVO_OPERATII_UNELTE(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for the toolbox: one wrapper api::<Name> per operation of Operatii/Unelte.hpp.
#include "Api/ElementMemo.hpp"
#include "Api/Operatii/Unelte.hpp"
#include "Api/TabelulGazdei.hpp"
#include "Api/Unelte.hpp"

namespace api {

KERVO_OPERATII_UNELTE(KERVO_APEL)

}  // namespace api

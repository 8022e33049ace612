#pragma once
// The add-on's calls to the host for the project attributes: one wrapper api::<Name> per operation of
// Operatii/Atribute.hpp.
#include "Api/Atribute.hpp"
#include "Api/Legaturi.hpp"
#include "Api/Operatii/Atribute.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_ATRIBUTE(KERVO_APEL)

}  // namespace api

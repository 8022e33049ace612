#pragma once
// The add-on's calls to the host for the add-on objects a project keeps: one wrapper api::<Name> per operation of
// Operatii/ObiecteAddOn.hpp.
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Operatii/ObiecteAddOn.hpp"
#include "Api/TabelulGazdei.hpp"
#include "Api/Tipuri.hpp"

namespace api {

KERVO_OPERATII_OBIECTE_ADDON(KERVO_APEL)

}  // namespace api

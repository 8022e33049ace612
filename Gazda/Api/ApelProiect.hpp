#pragma once
// The add-on's calls to the host for the open project, the application and the Project Info rows: one wrapper
// api::<Name> per operation of Operatii/Proiect.hpp.
#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/InfoProiect.hpp"
#include "Api/Legaturi.hpp"
#include "Api/Operatii/Proiect.hpp"
#include "Api/Proiect.hpp"
#include "Api/TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_PROIECT(KERVO_APEL)

}  // namespace api

#pragma once
// The add-on's calls to the host for the open project, the application and the Project Info rows: one wrapper
// api::<Name> per operation of Operatii/Proiect.hpp.
#include "Elemente.hpp"
#include "GS/UniString.hpp"
#include "InfoProiect.hpp"
#include "Legaturi.hpp"
#include "Operatii/Proiect.hpp"
#include "Proiect.hpp"
#include "TabelulGazdei.hpp"

namespace api {

KERVO_OPERATII_PROIECT(KERVO_APEL)

}  // namespace api

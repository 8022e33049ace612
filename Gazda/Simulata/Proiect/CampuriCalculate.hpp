#pragma once
// What the host works out for Project Info on its own: the fields it computes from others (the site's full
// address, the client's full name), listed among its fields and never written, and the date autotexts it lists
// beside Project Info when asked for every autotext.
#include <vector>

#include "Api/GS/UniString.hpp"
#include "Api/InfoProiect.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// The rows of `info` as the host lists them: each computed field comes right after the first of its sources the
// project holds, its value the sources' non-blank values joined; a project that holds none of its sources has
// no such field.
API_RanduriInfo RandurileCuCeleCalculate(const std::vector<CampInfoProiect>& info, bool proprii, bool ale_gazdei);

// True for the key of a field the host computes: such a field takes no value written to it.
bool EsteCampCalculat(const GS::UniString& cheie);

// The date autotexts (short and long form of today's date, by the system's clock in UTC).
API_RanduriInfo AutotexteleDeData();

}  // namespace simulata

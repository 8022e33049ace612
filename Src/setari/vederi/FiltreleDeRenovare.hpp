#pragma once
// The project's renovation filters as the host keeps them: their GUIDs in the host's order, their names, and the
// one a name means. Main thread; nothing is kept between calls.
#include <string>
#include <string_view>
#include <vector>

#include "Api/Elemente.hpp"

namespace setari {

// The filters' GUIDs in the host's order; none when the host gives none.
std::vector<API_Guid> CitesteFiltreleDeRenovare();

// Their names as UTF-8 in the same order; "" for a filter the host gives no name.
std::vector<std::string> ListeazaFiltreleDeRenovare();

// The first filter whose name equals `nume` ignoring case: true and its GUID; false when none.
bool GasesteFiltrulDeRenovare(std::string_view nume, API_Guid& filtru);

}  // namespace setari

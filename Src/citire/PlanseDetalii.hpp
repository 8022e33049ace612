#pragma once
// The parts of "planse_detalii": one placed drawing, the paper's name, and the views listing with its counts.
#include <cstdint>
#include <map>
#include <string>

#include "Api/Ferestre.hpp"
#include "json/Raspuns.hpp"

namespace citire {

// One drawing object into the open array; nothing when the host does not give the drawing.
void ScrieDesenul(comenzi::Raspuns& desene, const API_Guid& desen);

// "A3 orizontal", "A4 vertical", ... within 3 mm; "nestandard" otherwise.
std::string NumesteFormatul(double latime_mm, double inaltime_mm);

// The number of dimensions (linear and level) in the database, after making it current; per story into
// `pe_etaje` when given. -1 when the database cannot be made current. The database stays current.
std::int32_t NumaraCotele(const API_DatabaseInfo& baza, std::map<short, std::int32_t>* pe_etaje);

// Writes `vederi`, `vederi_view_map` and `dosare_view_map` into the open object, and leaves the current
// database as it found it.
void ScrieVederile(comenzi::Raspuns& raspuns);

}  // namespace citire

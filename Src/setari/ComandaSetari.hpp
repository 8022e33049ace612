#pragma once
// "setari": the listing of the settings sections, or the sections asked for, each read as one object. Main thread.
#include <cstddef>
#include <string>

namespace setari {

// The most names `sectiuni` may hold: one section may walk the whole model, so a longer list is refused before
// anything is read.
inline constexpr std::size_t kMaximSectiuniCitite = 100;

// `sectiune` (a non-empty text) reads that section alone; otherwise `sectiuni` (an array of names, each read in
// its order, a name given twice read twice); neither gives the listing of every section's name and description.
// The reply ends with `preferintele_se_scriu` true. Throws comenzi::Eroare for parameters that are not a JSON
// object and for a name that is no section, before anything is read; what a section's read throws passes.
std::string ComandaSetari(const std::string& parametri);

}  // namespace setari

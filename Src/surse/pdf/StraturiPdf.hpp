#pragma once
// The layers of a PDF redraw's jobs: a layer found by its exact name or made, and hidden or locked layers opened
// for a while and given their flags back. Main thread, inside an undo step.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Api/Atribute.hpp"
#include "Api/Elemente.hpp"

namespace surse {

// Layers opened during one job, with their flags before opening.
using StariStraturiPdf = std::map<std::int32_t, std::uint32_t>;

// The layer's flags (1 hidden, 2 locked, the others the host's); 0 when the host does not give the layer.
std::uint32_t CitesteStareaUnuiStrat(std::int32_t strat);
// Writes the flags when the host gives the layer and they differ; a refusal leaves the layer as it was.
void SeteazaStareaUnuiStrat(std::int32_t strat, std::uint32_t stare);
// The first time a layer is met: remembers its flags and clears hidden and locked when either is set.
void DeschideStratul(StariStraturiPdf& stari, std::int32_t strat);
// Writes every remembered layer's flags back, in the order of their indices, and forgets them.
void RefaStarileStraturilor(StariStraturiPdf& stari);

// A new layer of that name (intersection group 1, no flags): "" with `strat` its index (and `guid`, when asked, its
// GUID as the host reads it back), else "stratul „…” nu s-a putut face (cod N)".
std::string CreeazaStratulPdf(const std::string& nume, std::int32_t& strat, API_Guid* guid = nullptr);


}  // namespace surse

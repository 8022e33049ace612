#pragma once
// The navigator's model views as flat lists: the Project Map's and the View Map's stories, sections, details,
// elevations, interior elevations, worksheets and 3D documents, in depth-first order; and the kind words that
// name an item's type in the replies. Main thread only.
#include <cstdint>
#include <vector>

#include "Api/Navigator.hpp"

namespace citire {

std::vector<API_NavigatorItem> ListeazaHartaProiectului();
std::vector<API_NavigatorItem> ListeazaHartaVederilor(API_Guid* radacina = nullptr);
// The map's listed items, each with the map's number; empty when the host gives no set for the map, and then
// `radacina` keeps its value.
std::vector<API_NavigatorItem> ListeazaHarta(API_NavigatorMapID harta, API_Guid* radacina = nullptr);
// Appends the kept items under `item`, at most 9 levels below the root and while the list holds at most 500.
void ParcurgeNavigatorul(const API_NavigatorItem& item, std::int32_t adancime, std::vector<API_NavigatorItem>& lista);
// "etaj", "sectiune", "detaliu", ... ; "altul" for a type of no word.
const char* FelulVederii(std::int32_t tip);
// The word of one of the seven kinds the lists keep (a story, section, detail, elevation, interior elevation,
// worksheet, 3D document), the vocabulary an operation's `tip` names a view in; "" for any other type.
const char* NumesteFelulVederii(std::int32_t tip);

}  // namespace citire

#pragma once
// A saved view's settings as the host keeps them: read back as JSON members, and the host's blocks they hold
// released.
#include <string>

#include "Api/Navigator.hpp"
#include "json/Raspuns.hpp"

namespace setari {

// Writes, inside the open object, the settings the view saves: `scara`, `combinatie_straturi`, `set_creioane`,
// `optiuni_vedere`, `stil_cote`, `filtru_renovare`, `suprascrieri`, and `proprii` for the settings the view keeps
// as its own instead of a named one. Nothing when the host gives no settings. Throws nothing.
void ScrieSetarileVederii(comenzi::Raspuns& raspuns, const API_NavigatorItem& item);

// Releases the host's blocks of the view's own settings, once.
void ElibereazaSetarileVederii(API_NavigatorView& vedere);

// The renovation filter's name as UTF-8; "" when the host gives none.
std::string NumeleFiltruluiDeRenovare(const API_Guid& filtru);

}  // namespace setari

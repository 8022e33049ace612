#pragma once
// Elements marked in one colour beside the marks already there and brought into view: the one road of the
// `arata` command and of the add-on's own highlights (a parcel found, a proposal's elements). Main thread.
#include <string>
#include <string_view>
#include <vector>

#include "Api/Elemente.hpp"

namespace citire {

// Marks, in the colour of that key (CuloriMarcaje; galben for any other), with the reason, the elements still in
// the model, the first kMaximMarcaje of them found, shows the floor plan on the first one's story and zooms to
// them. The reply {aratate, negasite, etaj, zoom} as JSON text, or comenzi::Eroare when none is in the model.
std::string ArataElementele(const std::vector<API_Guid>& guiduri, std::string_view culoare, std::string motiv);

}  // namespace citire

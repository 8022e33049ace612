#pragma once
#include <string>

namespace citire {

// "selecteaza": selects elements by GUID, adding to the selection or replacing it, and by default brings them
// into view. Throws comenzi::Eroare.
std::string ComandaSelecteaza(const std::string& parametri);

}  // namespace citire

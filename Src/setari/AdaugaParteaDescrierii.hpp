#pragma once
// A change's description built piece by piece: the pieces joined by "; ".
#include <string>
#include <string_view>

namespace setari {

// Appends `parte` to `descriere`, after "; " when `descriere` already holds something.
void AdaugaParteaDescrierii(std::string& descriere, std::string_view parte);

}  // namespace setari

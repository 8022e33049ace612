#pragma once
// A change's description built piece by piece: the pieces joined by "; ", or by ", " where the pieces are the
// values of one list (a tool's defaults).
#include <string>
#include <string_view>

namespace setari {

// Appends `parte` to `descriere`, after `separator` when `descriere` already holds something.
void AdaugaParteaDescrierii(std::string& descriere, std::string_view parte, std::string_view separator = "; ");

// The same, after ", ".
inline void AdaugaLaDescriere(std::string& descriere, std::string_view parte) {
    AdaugaParteaDescrierii(descriere, parte, ", ");
}

}  // namespace setari

#pragma once
// The project file that "deschide" and "importa" name: its path among the parameters, and what the commands
// look at in it. Main thread.
#include <string>
#include <string_view>

#include "json/CititorJson.hpp"

namespace ferestre {

// The member `cale`: a non-empty text, else comenzi::Eroare "lipseste fisierul".
std::string CitesteCalea(const comenzi::ObiectJson& parametri);

// After the path's last ".", ASCII letters lowered; "" without a dot. A dot in a folder name counts.
std::string ExtensiaFisierului(std::string_view cale);

// After the path's last slash or backslash; the whole path without one.
std::string NumeleFisierului(std::string_view cale);

// The same file's path as this system names files: '/' and '\\' alike, letter case ignored where the system ignores
// it (Windows) and kept where it does not; nothing else is normalised.
bool AceeasiCale(const std::string& a, const std::string& b);

}  // namespace ferestre

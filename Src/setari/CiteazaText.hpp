#pragma once
// A name as the add-on's texts quote it: between the Romanian quotation marks.
#include <string>
#include <string_view>

namespace setari {

// "„" + text + "”"; the text is neither changed nor escaped.
std::string CiteazaText(std::string_view text);

// A path (UTF-8) quoted as the user reads it on this system: its separators the system's own.
std::string CiteazaCalea(std::string_view cale);

}  // namespace setari

#include "setari/CiteazaText.hpp"

namespace setari {

std::string CiteazaText(std::string_view text) {
    std::string citat;
    citat.reserve(text.size() + 6);
    citat += "\u201E";
    citat += text;
    citat += "\u201D";
    return citat;
}

}  // namespace setari

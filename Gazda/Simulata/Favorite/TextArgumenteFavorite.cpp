// The journal's text of the favourites' records: a favourite by its name and tool, and whether a memo goes along.
#include "Simulata/TextArgumente.hpp"

namespace simulata {

std::string TextArgument(std::vector<GS::UniString>* nume) { return nume == nullptr ? "null" : "&"; }

std::string TextArgument(const API_Favorite* favorita) {
    if (favorita == nullptr) return "null";
    return "{" + TextArgument(&favorita->name) + ", tip " + std::to_string(favorita->element.header.typeID) +
           (favorita->memo ? ", memo" : "") + "}";
}

std::string TextArgument(API_Favorite* favorita) { return TextArgument(static_cast<const API_Favorite*>(favorita)); }

}  // namespace simulata

// The journal's text of an edit in place: its kind, whether the elements themselves change, and its points.
#include <cstdio>

#include "Simulata/TextArgumente.hpp"

namespace simulata {

std::string TextArgument(const API_EditPars* editare) {
    if (editare == nullptr) return "null";
    char puncte[200];
    std::snprintf(puncte, sizeof puncte, "(%.3f; %.3f; %.3f), (%.3f; %.3f; %.3f) -> (%.3f; %.3f; %.3f)",
                  editare->origC.x, editare->origC.y, editare->origC.z, editare->begC.x, editare->begC.y,
                  editare->begC.z, editare->endC.x, editare->endC.y, editare->endC.z);
    return "{" + TextArgument(static_cast<GSType>(editare->typeID)) + ", " + std::to_string(editare->withDelete) +
           ", " + puncte + "}";
}

std::string TextArgument(const API_RegularizedPoly* poligon) {
    return poligon == nullptr ? "null" : (poligon->coords == nullptr ? "poligon gol" : "poligon");
}

std::string TextArgument(API_RegularizedPoly* poligon) { return TextArgument(static_cast<const API_RegularizedPoly*>(poligon)); }

}  // namespace simulata

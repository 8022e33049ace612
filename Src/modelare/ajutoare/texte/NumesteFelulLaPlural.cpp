/*
 * Picks a plural noun by the host's element type constants. A type without a case, such as a
 * railing or a curtain wall, gets the general word, so a sentence can still be formed.
 */
#include "modelare/ajutoare/texte/NumesteFelulLaPlural.hpp"

#include "Api/TipuriElemente.hpp"

namespace modelare {

std::string NumesteFelulLaPlural(std::int32_t tip) {
    switch (tip) {
        case API_WallID: return "pereți";
        case API_ColumnID: return "stâlpi";
        case API_BeamID: return "grinzi";
        case API_WindowID: return "ferestre";
        case API_DoorID: return "uși";
        case API_ObjectID: return "obiecte";
        case API_SlabID: return "plăci";
        case API_RoofID: return "acoperișuri";
        case API_ZoneID: return "încăperi";
        case API_StairID: return "scări";
        default: return "elemente";
    }
}

}  // namespace modelare

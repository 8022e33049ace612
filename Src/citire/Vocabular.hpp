#pragma once
// The element kinds the read commands know, by the plural noun the assistant uses, and the Romanian nouns
// for counting them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Api/TipuriElemente.hpp"

namespace citire {

struct TipElementCunoscut {
    std::string_view cheie;
    API_ElemTypeID tip;
};

inline constexpr std::array<TipElementCunoscut, 16> TipuriElemente{{
    {"zone", API_ZoneID},       {"pereti", API_WallID},         {"usi", API_DoorID},       {"ferestre", API_WindowID},
    {"stalpi", API_ColumnID},   {"grinzi", API_BeamID},         {"plansee", API_SlabID},   {"acoperisuri", API_RoofID},
    {"scari", API_StairID},     {"balustrade", API_RailingID},  {"obiecte", API_ObjectID}, {"invelitori", API_ShellID},
    {"hasuri", API_HatchID},    {"linii", API_LineID},          {"polilinii", API_PolyLineID}, {"arce", API_ArcID},
}};

// The key of a host element type; "altele" for a type in no row.
std::string_view CheiaTipului(API_ElemTypeID tip);

// n, a blank and the noun: the singular for 1, else the plural; "element" / "elemente" for a key without nouns.
std::string TextNumarElemente(std::string_view cheie, std::int64_t n);

}  // namespace citire

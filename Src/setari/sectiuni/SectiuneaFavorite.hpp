#pragma once
// The section "favorite": the host's favourites tool by tool; one applied to its tool, made from an element of
// the model, renamed or deleted. Favourites live in the host and are known by name, found ignoring case.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Api/GS/UniString.hpp"
#include "setari/UnealtaCunoscuta.hpp"

namespace setari {

// The tools walked by the read and by both name lookups, in this order.
inline constexpr std::array<UnealtaCunoscuta, 21> UnelteFavorite{{
    {"perete", API_WallID},          {"placa", API_SlabID},           {"acoperis", API_RoofID},
    {"zona", API_ZoneID},            {"stalp", API_ColumnID},         {"grinda", API_BeamID},
    {"usa", API_DoorID},             {"fereastra", API_WindowID},     {"obiect", API_ObjectID},
    {"lampa", API_LampID},           {"hasura", API_HatchID},         {"text", API_TextID},
    {"eticheta", API_LabelID},       {"cota", API_DimensionID},       {"scara", API_StairID},
    {"balustrada", API_RailingID},   {"perete_cortina", API_CurtainWallID}, {"invelitoare", API_ShellID},
    {"luminator", API_SkylightID},   {"teren", API_MeshID},           {"morf", API_MorphID},
}};

// The names of the tool's favourites in the host's order; none when the host gives none.
std::vector<GS::UniString> ListeazaFavoritele(API_ElemTypeID tip);

// The key of the tool whose favourite bears `nume` (ignoring case; the first tool of the table, and its first
// such favourite, win), with that tool's element type in `tip` when asked; "" when none bears it.
std::string UnealtaFavoritei(std::string_view nume, API_ElemTypeID* tip = nullptr);

// The favourite's own name as the host keeps it, for `nume` in any case; `nume` itself when none bears it.
std::string NumeleFavoritei(std::string_view nume);

}  // namespace setari

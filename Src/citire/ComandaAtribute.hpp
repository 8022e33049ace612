#pragma once
// "atribute": the names of the project's attributes of the kinds asked for, optionally filtered by a piece of
// the name, so that later operations can name them exactly. Main thread.
#include <array>
#include <string>
#include <string_view>

#include "Api/Atribute.hpp"

namespace citire {

struct TipAtributCunoscut {
    std::string_view cheie;
    API_AttrTypeID tip;
};

// The kinds, in the order listed when none is asked for.
inline constexpr std::array<TipAtributCunoscut, 9> TipuriAtribute{{
    {"straturi", API_LayerID},
    {"combinatii_straturi", API_LayerCombID},
    {"hasuri", API_FilltypeID},
    {"suprafete", API_MaterialID},
    {"materiale", API_BuildingMaterialID},
    {"compozite", API_CompWallID},
    {"categorii_zone", API_ZoneCatID},
    {"profile", API_ProfileID},
    {"linii", API_LinetypeID},
}};

// At most this many entries of one kind are written; "trunchiat" tells how many matched.
inline constexpr int kMaximAtributePeTip = 400;

// Throws comenzi::Eroare for parameters that are not an object and for an unknown kind.
std::string ComandaAtribute(const std::string& parametri);

}  // namespace citire

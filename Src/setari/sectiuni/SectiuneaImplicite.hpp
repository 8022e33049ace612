#pragma once
// The section "implicite": the default settings of twenty of the host's tools (the layer of each, and for some the
// thickness, height, building material or composite, zone category and fill), read and changed by the host's
// tool defaults; a change touches no element. What its propose and apply share is here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "Api/Atribute.hpp"
#include "Api/Element.hpp"
#include "json/Raspuns.hpp"
#include "setari/UnealtaCunoscuta.hpp"

namespace setari {

// The tools, searched and listed in this order; the first fourteen are the favourites' first fourteen.
inline constexpr std::array<UnealtaCunoscuta, 20> UnelteImplicite{{
    {"perete", API_WallID},          {"placa", API_SlabID},          {"acoperis", API_RoofID},
    {"zona", API_ZoneID},            {"stalp", API_ColumnID},        {"grinda", API_BeamID},
    {"usa", API_DoorID},             {"fereastra", API_WindowID},    {"obiect", API_ObjectID},
    {"lampa", API_LampID},           {"hasura", API_HatchID},        {"text", API_TextID},
    {"eticheta", API_LabelID},       {"cota", API_DimensionID},      {"cota_nivel", API_LevelDimensionID},
    {"scara", API_StairID},          {"balustrada", API_RailingID},  {"perete_cortina", API_CurtainWallID},
    {"linie", API_LineID},           {"polilinie", API_PolyLineID},
}};

// One change resolved: the tool, which keys it gives (a flag each) and their values. An attribute a request
// creates before this change is accepted with index 0, which the apply resolves again.
struct SchimbareImplicite {
    const UnealtaCunoscuta* unealta = nullptr;
    bool are_strat = false, are_grosime = false, are_inaltime = false, are_material = false, are_compozit = false,
         are_categorie = false, are_hasura = false;
    API_AttributeIndex strat = 0, material = 0, compozit = 0, categorie = 0, hasura = 0;
    double grosime = 0.0, inaltime = 0.0;
    std::string descriere;
};

// An attribute a change names by `cheie`: whether the member is there (and not null), and its name ("" when none).
struct AtributCerut {
    std::string_view cheie;
    bool dat = false;
    std::string nume = {};
};

// A length a change gives: whether the member is there, whether it is a finite number, and the number.
struct LungimeCeruta {
    std::string_view cheie;
    bool data = false, numar = false;
    double valoare = 0.0;
};

// What a change of a tool's default says, read whole before anything is looked up.
struct ParametriImplicite {
    std::string unealta;
    AtributCerut strat{.cheie = "strat"}, material{.cheie = "material"}, compozit{.cheie = "compozit"},
        categorie{.cheie = "categorie"}, hasura{.cheie = "hasura"};
    LungimeCeruta grosime{.cheie = "grosime"}, inaltime{.cheie = "inaltime"};
};

// Reads the change: "" or the refusal of a name that does not show as itself.
std::string CitesteParametriiImplicitelor(const rapidjson::Value& op, ParametriImplicite& parametri);

// Resolves the change into `schimbare` in the keys' order; the first refusal ends it. `la_aplicare`: the request's
// earlier operations have run, so a name they were to create must now exist.
std::string PregatesteImplicitele(const ParametriImplicite& parametri, SchimbareImplicite& schimbare,
                                  bool la_aplicare = false);
// The read and the resolution, one after the other.
std::string PregatesteImplicitele(const rapidjson::Value& op, SchimbareImplicite& schimbare, bool la_aplicare = false);

// One attribute key: absent or empty leaves it out; else the attribute of that type and name (ignoring case), or
// one the request creates earlier (index 0), adds the piece `substantiv` + the name as the request gave it.
std::string RezolvaAtributul(const AtributCerut& cerut, std::string& descriere, API_AttrTypeID tip,
                             std::string_view substantiv, bool& are, API_AttributeIndex& index,
                             bool la_aplicare = false);

// The structure members of a default: "compozit" with its composite, "simpla" with its building material, or
// "profil".
void ScrieStructura(comenzi::Raspuns& obiect, API_ModelElemStructureType fel, API_AttributeIndex material,
                    API_AttributeIndex compozit);

}  // namespace setari

#pragma once
// The toolbox tools the assistant can make active, and their settings dialog opened after the command
// answered. Main thread.
#include <array>
#include <string>
#include <string_view>

#include "Api/TipuriElemente.hpp"
#include "setari/UnealtaCunoscuta.hpp"

namespace citire {

using setari::UnealtaCunoscuta;

inline constexpr std::array<UnealtaCunoscuta, 24> TabelUnelte{{
    {"perete", API_WallID, "Perete"},
    {"perete_cortina", API_CurtainWallID, "Perete-cortină"},
    {"stalp", API_ColumnID, "Stâlp"},
    {"grinda", API_BeamID, "Grindă"},
    {"placa", API_SlabID, "Placă"},
    {"acoperis", API_RoofID, "Acoperiș"},
    {"invelitoare", API_ShellID, "Învelitoare (Shell)"},
    {"usa", API_DoorID, "Ușă"},
    {"fereastra", API_WindowID, "Fereastră"},
    {"luminator", API_SkylightID, "Luminator"},
    {"scara", API_StairID, "Scară"},
    {"balustrada", API_RailingID, "Balustradă"},
    {"obiect", API_ObjectID, "Obiect"},
    {"lampa", API_LampID, "Lampă"},
    {"zona", API_ZoneID, "Zonă (încăpere)"},
    {"teren", API_MeshID, "Teren (Mesh)"},
    {"morf", API_MorphID, "Morf"},
    {"cota", API_DimensionID, "Cotă"},
    {"text", API_TextID, "Text"},
    {"eticheta", API_LabelID, "Etichetă"},
    {"hasura", API_HatchID, "Hașură (Fill)"},
    {"linie", API_LineID, "Linie"},
    {"polilinie", API_PolyLineID, "Polilinie"},
    {"arc", API_ArcID, "Arc / cerc"},
}};

// The 24 keys in table order, joined by ", ".
std::string EnumeraUneltele();

// "unealta": makes a tool active and, when asked, schedules its settings dialog. Throws comenzi::Eroare.
std::string ComandaUnealta(const std::string& parametri);

// From the service 'KRVU', after the command returned: opens the settings dialog a command scheduled, once.
void DeschideSetarileUneltei();

}  // namespace citire

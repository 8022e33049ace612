#pragma once
// The toolbox tools the assistant can make active, and their settings dialog opened after the command
// answered. Main thread.
#include <array>
#include <string>
#include <string_view>

struct UnealtaCunoscuta {
    std::string_view cheie;
    short tip;  // the host's element type number
    std::string_view eticheta;
};

inline constexpr std::array<UnealtaCunoscuta, 24> TabelUnelte{{
    {"perete", 1, "Perete"},
    {"perete_cortina", 37, "Perete-cortină"},
    {"stalp", 2, "Stâlp"},
    {"grinda", 3, "Grindă"},
    {"placa", 8, "Placă"},
    {"acoperis", 9, "Acoperiș"},
    {"invelitoare", 43, "Învelitoare (Shell)"},
    {"usa", 5, "Ușă"},
    {"fereastra", 4, "Fereastră"},
    {"luminator", 44, "Luminator"},
    {"scara", 47, "Scară"},
    {"balustrada", 51, "Balustradă"},
    {"obiect", 6, "Obiect"},
    {"lampa", 7, "Lampă"},
    {"zona", 17, "Zonă (încăpere)"},
    {"teren", 10, "Teren (Mesh)"},
    {"morf", 45, "Morf"},
    {"cota", 11, "Cotă"},
    {"text", 15, "Text"},
    {"eticheta", 16, "Etichetă"},
    {"hasura", 18, "Hașură (Fill)"},
    {"linie", 19, "Linie"},
    {"polilinie", 20, "Polilinie"},
    {"arc", 21, "Arc / cerc"},
}};

// The 24 keys in table order, joined by ", ".
std::string EnumeraUneltele();

// "unealta": makes a tool active and, when asked, schedules its settings dialog. Throws comenzi::Eroare.
std::string ComandaUnealta(const std::string& parametri);

// From the service 'KRVU', after the command returned: opens the settings dialog a command scheduled, once.
void DeschideSetarileUneltei();

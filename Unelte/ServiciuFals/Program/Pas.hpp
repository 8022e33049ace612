#pragma once
// One line of a command list: a command to send (`fel {json}`, the JSON optional) or a pause
// (`asteapta <secunde>`). Blank lines and lines that begin with "#" are nothing.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace serviciu_fals {

struct Pas {
    enum class Fel { Nimic, Comanda, Pauza };
    Fel fel = Fel::Nimic;
    std::string comanda;
    std::string parametri;
    std::chrono::milliseconds pauza{0};
};

// The step a line holds, or empty with `eroare` set when the line is not one.
std::optional<Pas> CitestePasul(std::string_view linie, std::string& eroare);

}  // namespace serviciu_fals

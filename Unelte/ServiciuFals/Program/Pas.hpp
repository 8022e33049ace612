#pragma once
// One line of a command list: a command to send (`fel {json}`, the JSON optional) or a pause
// (`asteapta <secunde>`). Blank lines and lines that begin with "#" are nothing.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// "$propunere" and "$plan" (with their quotes) in a command's parameters stand for the proposal and the approved
// plan the add-on answered with last, so that a list of commands can approve in the chat what the add-on
// proposed, and carry the plan on each change made under it: the parameters with each replaced by that
// identifier. One that no reply carried stays as it is.
std::string CuUltimeleIdentificatoare(std::string parametri, const std::vector<std::string>& rezultate);

}  // namespace serviciu_fals

#pragma once
// The project's stories as the settings see them, and one story command to the host. Main thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Api/Etaje.hpp"

namespace setari {

struct EtajCitit {
    short index = 0;
    short id = 0;                    // the host's own id of the story, which stays when its index moves
    std::string nume;                // UTF-8
    double cota = 0.0;               // metres above the project zero
    double inaltime = -1.0;          // to the next story's level; -1 for the highest
    bool linia_in_sectiuni = false;  // the story's line shows in sections
};

// Every story from the lowest to the highest, and the current story's index into `curent` when asked; none
// (`curent` untouched) when the host gives no story settings. The host's list is released on every path.
std::vector<EtajCitit> EtajeleProiectului(short* curent = nullptr);

// The index at which a story recorded by the host's id and its name stands now among `etaje`, wherever stories added
// or deleted below have moved it; none when no story has that id, or the one that has it bears another name (the
// host may give a deleted story's id to a new one).
std::optional<short> IndexulEtajului(const std::vector<EtajCitit>& etaje, short id, std::string_view nume);

// The host's story command `comanda` on story `index`, with the name (UTF-8, "" for none), one number as both the
// height and the level, and the line-in-sections flag; the host's code.
GSErrCode TrimiteComandaDeEtaj(API_StoryCmdID comanda, short index, std::string_view nume, double numar, bool linia);

}  // namespace setari

#pragma once
// The project's stories as the read commands hold them. Main thread.
#include <vector>

#include "Api/GS/UniString.hpp"
#include "json/Raspuns.hpp"

namespace citire {

struct Etaj {
    short index = 0;
    GS::UniString nume;
    double cota_m = 0.0;
    double inaltime_m = 0.0;  // to the next story
    bool are_inaltime = false;  // false for the top story
};

// The stories from the lowest to the highest, and the current story's index when `curent` is given. When
// the host refuses, the list is empty and `curent` keeps what the caller set.
void CitesteEtajele(std::vector<Etaj>& etaje, short* curent = nullptr);

// One story's members in the open object: "index", "nume", "cota_m" and, when it has one, "inaltime_m".
void ScrieEtajul(comenzi::Raspuns& obiect, const Etaj& etaj);

}  // namespace citire

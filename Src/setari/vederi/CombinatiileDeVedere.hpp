#pragma once
// The project's model view option combinations, in the host's index order, and the one a name means. Main
// thread; nothing is kept between calls.
#include <string>
#include <string_view>
#include <vector>

namespace setari {

struct CombinatieDeVedere {
    short index = 0;  // the host's, from 1
    std::string nume;
};

// Every combination the host gives by index, named by its Unicode name, or its 8-bit one when that is empty.
std::vector<CombinatieDeVedere> CitesteCombinatiileDeVedere();

// The first combination whose name equals `nume` ignoring case: true and the combination; false when none.
bool GasesteCombinatiaDeVedere(std::string_view nume, CombinatieDeVedere& gasita);

// The names of the list above, in its order.
std::vector<std::string> ListeazaOptiunileDeVedere();

}  // namespace setari

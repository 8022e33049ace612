/*
 * Counts elements by walking the host's types one by one and asking the predicate about each
 * header. The limit acts twice: the callback's result ends the walk of the current type, and the
 * loop's test keeps the next one from starting.
 */
#include "setari/NumaraElemente.hpp"

#include <array>

#include "model/ListeazaElementele.hpp"

namespace setari {

namespace {

constexpr std::array<API_ElemTypeID, 31> kTipuriNumarate{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                         12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                                         23, 24, 37, 43, 44, 45, 47, 51, 72};

}  // namespace

std::size_t NumaraElemente(PredicatElement predicat, const void* date, std::size_t limita) {
    std::size_t numar = 0;
    for (const API_ElemTypeID tip : kTipuriNumarate) {
        if (numar >= limita) break;
        citire::PentruFiecareAntetDeTip(tip, [&](const API_Elem_Head& antet) {
            if (predicat(antet, date)) ++numar;
            return numar < limita;
        });
    }
    return numar;
}

bool EstePeEtaj(const API_Elem_Head& antet, const void* etaj) {
    // The pointer comes untyped, so the caller must pass the address of a short, not of a wider
    // integer.
    return antet.floorInd == *static_cast<const short*>(etaj);
}

}  // namespace setari

/*
 * Reads the model view option combinations from the host one index at a time, then searches that
 * list by name or reduces it to names. Both the search and the name list start from a fresh read,
 * so they follow the project as it is at the call. A failed count gives an empty list, which the
 * search reports as not found.
 */
#include "setari/vederi/CombinatiileDeVedere.hpp"

#include <cstring>

#include "Api/ApelNavigator.hpp"
#include "json/Utf8DinUniString.hpp"
#include "text/Text.hpp"

namespace setari {

std::vector<CombinatieDeVedere> CitesteCombinatiileDeVedere() {
    std::vector<CombinatieDeVedere> combinatii;
    std::int32_t numar = 0;
    if (api::NumarulCombinatiilorDeVedere(&numar) != NoError) return combinatii;
    // The host's index is a short, so the loop stops at 32767 to keep the cast exact.
    for (std::int32_t i = 1; i <= numar && i <= 0x7FFF; ++i) {
        API_ModelViewCombination combinatie;
        combinatie.index = static_cast<short>(i);
        // An unreadable index is skipped, so a combination's place in the list may differ from its
        // `index`.
        if (api::CombinatiaDeVedere(&combinatie) != NoError) continue;
        const GS::UniString unicode(combinatie.uName);
        // The length is bounded by the array, in case the 8-bit name fills it without a
        // terminator.
        std::string nume = unicode.IsEmpty() ? std::string(combinatie.name, strnlen(combinatie.name, sizeof combinatie.name))
                                             : comenzi::Utf8DinUniString(unicode);
        combinatii.push_back({combinatie.index, std::move(nume)});
    }
    return combinatii;
}

bool GasesteCombinatiaDeVedere(std::string_view nume, CombinatieDeVedere& gasita) {
    const platforma::TextLat cautat = platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(nume).Unitati());
    for (CombinatieDeVedere& combinatie : CitesteCombinatiileDeVedere()) {
        if (platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(combinatie.nume).Unitati()) != cautat) continue;
        gasita = std::move(combinatie);
        return true;
    }
    return false;
}

std::vector<std::string> ListeazaOptiunileDeVedere() {
    std::vector<std::string> nume;
    for (CombinatieDeVedere& combinatie : CitesteCombinatiileDeVedere()) nume.push_back(std::move(combinatie.nume));
    return nume;
}

}  // namespace setari

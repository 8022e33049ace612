/*
 * Looks up a menu's row by its number from 1 and strips control codes only from the returned copy,
 * so the stored row stays as registered.
 */
#include "Simulata/Meniuri.hpp"

namespace simulata {

const GS::UniString* MeniuInregistrat::Randul(short rand) const {
    if (rand < 1 || static_cast<std::size_t>(rand) > randuri.size()) return nullptr;
    return &randuri[static_cast<std::size_t>(rand) - 1];
}

GS::UniString MeniuInregistrat::Afisat(short rand) const {
    const GS::UniString* text = Randul(rand);
    return text == nullptr ? GS::UniString() : TextAfisat(*text);
}

GS::UniString TextAfisat(const GS::UniString& text) {
    const std::u16string& unitati = text.Unitati();
    std::u16string afisat;
    for (std::size_t i = 0; i < unitati.size(); ++i) {
        // In "A^EBC" the skip from i = 1 resumes at "C", giving "AC"; a "^" without "E" is kept.
        if (unitati[i] == u'^' && i + 1 < unitati.size() && unitati[i + 1] == u'E') {
            i += 2;  // the code letter after "^E" goes too
            continue;
        }
        afisat += unitati[i];
    }
    return GS::UniString(std::move(afisat));
}

}  // namespace simulata

/*
 * Menus are read from an add-on's string lists and kept in order of registration, found by their
 * resource number. Rows are stored with their control codes and stripped of them only when the
 * displayed text is asked for, so a changed row goes through the same path as one read at the
 * start.
 */
#include "Simulata/Ferestre/Meniuri.hpp"

namespace simulata {

const GS::UniString* MeniuInregistrat::Randul(short rand) const {
    if (rand < 1 || static_cast<std::size_t>(rand) > randuri.size()) return nullptr;
    return &randuri[static_cast<std::size_t>(rand) - 1];
}

GS::UniString MeniuInregistrat::Afisat(short rand) const {
    const GS::UniString* text = Randul(rand);
    return text == nullptr ? GS::UniString() : TextAfisat(*text);
}

GSErrCode Meniuri::Inregistreaza(const ResurseModul& resurse, short resursa, short resursa_indemn, int pozitie,
                                  int fanioane) {
    // The checks all come before anything is stored, so a refused registration leaves the list of
    // menus as it was.
    if (Gaseste(resursa) != nullptr) return api::kDejaInregistrat;
    const int numar = RS::NumarTexte(resurse, resursa);
    if (numar < 1) return api::kIdGresit;
    if (resursa_indemn != 0 && RS::NumarTexte(resurse, resursa_indemn) < 1) return api::kIdGresit;

    MeniuInregistrat meniu;
    meniu.resursa = resursa;
    meniu.resursa_indemn = resursa_indemn;
    meniu.pozitie = pozitie;
    meniu.fanioane = fanioane;
    RS::CitesteText(resurse, resursa, 1, meniu.titlu);
    // String 1 is the title, so string 2 becomes row 1: a list of four strings gives three rows,
    // and a list of one gives a menu without rows.
    for (int index = 2; index <= numar; ++index) {
        GS::UniString rand;
        RS::CitesteText(resurse, resursa, index, rand);
        meniu.randuri.push_back(std::move(rand));
    }
    meniuri_.push_back(std::move(meniu));
    return NoError;
}

GSErrCode Meniuri::InstaleazaTratarea(short resursa, APIMenuCommandProc* tratare) {
    for (auto& meniu : meniuri_) {
        if (meniu.resursa != resursa) continue;
        meniu.tratare = tratare;
        return NoError;
    }
    return api::kIdGresit;
}

GSErrCode Meniuri::SchimbaRandul(short resursa, short rand, const GS::UniString& text) {
    for (auto& meniu : meniuri_) {
        if (meniu.resursa != resursa) continue;
        if (meniu.Randul(rand) == nullptr) return api::kIdGresit;
        meniu.randuri[static_cast<std::size_t>(rand) - 1] = text;
        // The observer runs after the new text is in place, so it sees the changed row in the menu
        // it is given.
        if (observator_) observator_(meniu, rand);
        return NoError;
    }
    return api::kIdGresit;
}

// The pointer leads into the vector of menus, so it should not be kept across another registration
// or Goleste.
const MeniuInregistrat* Meniuri::Gaseste(short resursa) const {
    for (const auto& meniu : meniuri_) {
        if (meniu.resursa == resursa) return &meniu;
    }
    return nullptr;
}

GS::UniString TextAfisat(const GS::UniString& text) {
    const std::u16string& unitati = text.Unitati();
    std::u16string afisat;
    for (std::size_t i = 0; i < unitati.size(); ++i) {
        if (unitati[i] == u'^' && i + 1 < unitati.size() && unitati[i + 1] == u'E') {
            // Together with the loop's own step this skips three units: "Open^E3" is shown as
            // "Open". A "^" not followed by "E" stays, and a "^E" that ends the text simply ends
            // the loop.
            i += 2;  // the code letter after "^E" goes too
            continue;
        }
        afisat += unitati[i];
    }
    return GS::UniString(std::move(afisat));
}

}  // namespace simulata

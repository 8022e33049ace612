#pragma once
// The menus add-ons registered: each read from the add-on's string list of that number, the first
// string the menu's title, the others its rows.
#include <functional>
#include <vector>

#include "Api/GS/UniString.hpp"
#include "Api/Meniu.hpp"
#include "Api/Resurse.hpp"

namespace simulata {

struct MeniuInregistrat {
    short resursa = 0;
    short resursa_indemn = 0;  // the prompt strings' list, 0 for none
    int pozitie = 0;
    int fanioane = 0;
    GS::UniString titlu;
    std::vector<GS::UniString> randuri;  // row 1 is randuri[0]; the text as given, control codes included
    APIMenuCommandProc* tratare = nullptr;

    // Row `rand` (from 1) as given, and as the user sees it; null / empty for a row that does not exist.
    const GS::UniString* Randul(short rand) const;
    GS::UniString Afisat(short rand) const;
};

// A row's text as shown: without the "^E" control codes (each "^E" and the character after it).
GS::UniString TextAfisat(const GS::UniString& text);

class Meniuri {
public:
    // Told after a row's text changed.
    using Observator = std::function<void(const MeniuInregistrat&, short rand)>;

    // A menu read from the string list `resursa` of the add-on's resources (and the prompts' list, when not 0):
    // kDejaInregistrat for a menu registered already, kIdGresit for a list the resources do not have.
    GSErrCode Inregistreaza(const ResurseModul& resurse, short resursa, short resursa_indemn, int pozitie,
                            int fanioane);
    // kIdGresit for a menu not registered.
    GSErrCode InstaleazaTratarea(short resursa, APIMenuCommandProc* tratare);
    // kIdGresit for a menu or row that does not exist.
    GSErrCode SchimbaRandul(short resursa, short rand, const GS::UniString& text);

    const MeniuInregistrat* Gaseste(short resursa) const;
    const std::vector<MeniuInregistrat>& Toate() const { return meniuri_; }
    void Observa(Observator observator) { observator_ = std::move(observator); }
    // The add-on went: its menus go with it.
    void Goleste() { meniuri_.clear(); }

private:
    std::vector<MeniuInregistrat> meniuri_;
    Observator observator_;
};

}  // namespace simulata

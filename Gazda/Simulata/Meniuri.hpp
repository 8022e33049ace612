#pragma once
// The menus add-ons registered: each read from the add-on's string list of that number, the first
// string the menu's title, the others its rows.
#include <vector>

#include "GS/UniString.hpp"
#include "Meniu.hpp"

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

}  // namespace simulata

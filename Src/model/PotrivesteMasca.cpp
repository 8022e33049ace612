#include "model/PotrivesteMasca.hpp"

#include "text/Text.hpp"

namespace setari {

bool PotrivesteMasca(const GS::UniString& masca, const GS::UniString& text) {
    // The zero-terminated forms: a zero unit inside a name ends it, as the host's C string gives it.
    const platforma::TextLat m = platforma::TransformaInLitereMici(masca.ToUStr());
    const platforma::TextLat t = platforma::TransformaInLitereMici(text.ToUStr());
    return PotrivesteMascaUtf16(m.c_str(), t.c_str());
}

bool PotrivesteMascaUtf16(const char16_t* masca, const char16_t* text) {
    if (masca == nullptr) masca = u"";
    if (text == nullptr) text = u"";
    // A star first takes nothing; on a mismatch the last star takes one unit more and the match resumes after
    // it. Only the last star needs going back to: whatever an earlier star took, the later one can take instead.
    const char16_t* dupa_stea = nullptr;
    const char16_t* reluare = nullptr;
    while (*text != 0) {
        if (*masca == u'*') {
            dupa_stea = ++masca;
            reluare = text;
        } else if (*masca != 0 && (*masca == u'?' || *masca == *text)) {
            ++masca;
            ++text;
        } else if (dupa_stea != nullptr) {
            masca = dupa_stea;
            text = ++reluare;
        } else {
            return false;
        }
    }
    while (*masca == u'*') ++masca;
    return *masca == 0;
}

}  // namespace setari

#include "setari/PotrivesteMasca.hpp"

#include <string>

#include "text/Text.hpp"

namespace setari {

bool PotrivesteMasca(const GS::UniString& masca, const GS::UniString& text) {
    const std::u16string m = platforma::TransformaInLitereMici(masca.Unitati());
    const std::u16string t = platforma::TransformaInLitereMici(text.Unitati());
    // Greedy, going back only to the last "*": each star retried at most once per character of the text, so a
    // long name with many stars costs the product of the two lengths at worst, never an exponential search.
    std::size_t i = 0, j = 0;
    std::size_t stea = std::u16string::npos, reluare = 0;
    while (j < t.size()) {
        if (i < m.size() && (m[i] == u'?' || (m[i] != u'*' && m[i] == t[j]))) {
            ++i, ++j;
        } else if (i < m.size() && m[i] == u'*') {
            stea = i++;
            reluare = j;
        } else if (stea != std::u16string::npos) {
            i = stea + 1;
            j = ++reluare;
        } else {
            return false;
        }
    }
    while (i < m.size() && m[i] == u'*') ++i;
    return i == m.size();
}

}  // namespace setari

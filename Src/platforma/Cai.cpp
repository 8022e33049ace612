/*
 * Joins paths and takes them apart purely as text; nothing here asks the file system whether a
 * path exists. Results are new strings, while the work inside is done on views of the caller's
 * text. Both joins share one template, so the UTF-16 and UTF-8 forms follow the same rules.
 */
#include "platforma/Cai.hpp"

#include <vector>

namespace platforma {

namespace {

template <typename Sir, typename Vedere>
Sir Uneste(Vedere prima, Vedere a_doua) {
    // An empty first part adds no separator, so a relative second part stays relative.
    if (prima.empty()) return Sir(a_doua);
    Sir rezultat(prima);
    const auto ultimul = prima.back();
    if (ultimul != '/' && ultimul != '\\') rezultat.push_back('\\');
    rezultat.append(a_doua);
    return rezultat;
}

std::size_t UltimulSeparator(std::u16string_view cale) { return cale.find_last_of(u"/\\"); }

}  // namespace

TextLat UnesteCai(std::u16string_view prima, std::u16string_view a_doua) {
    return Uneste<TextLat>(prima, a_doua);
}

std::string UnesteCaiUtf8(std::string_view prima, std::string_view a_doua) {
    return Uneste<std::string>(prima, a_doua);
}

TextLat AflaDosarulParinte(std::u16string_view cale) {
    const auto poz = UltimulSeparator(cale);
    if (poz == std::u16string_view::npos) return {};
    // A separator in first place is the root itself, so /a gives / and not the empty text, the
    // answer for a name without separators.
    if (poz == 0) return TextLat(cale.substr(0, 1));
    return TextLat(cale.substr(0, poz));
}

TextLat AflaNumeleFisierului(std::u16string_view cale) {
    const auto poz = UltimulSeparator(cale);
    if (poz == std::u16string_view::npos) return TextLat(cale);
    return TextLat(cale.substr(poz + 1));
}

TextLat AflaExtensia(std::u16string_view cale) {
    const auto punct = cale.rfind(u'.');
    if (punct == std::u16string_view::npos || punct == 0) return {};
    return TransformaInLitereMici(TextLat(cale.substr(punct + 1)));
}

TextLat TaieSeparatoriiFinali(std::u16string_view cale) {
    // The size test keeps a lone separator: // becomes /, not the empty text.
    while (cale.size() > 1 && EsteSeparator(cale.back())) {
        if (cale.size() == 3 && cale[1] == u':') break;  // a drive root such as C:\ keeps its separator
        cale.remove_suffix(1);
    }
    return TextLat(cale);
}

bool EsteCaleAbsolutaLocala(std::u16string_view cale) {
#ifdef _WIN32
    // The length is tested first so that the indexes stay inside the text. C:a is refused below,
    // being relative to the drive's current folder.
    const bool litera = cale.size() >= 3 && ((cale[0] >= u'A' && cale[0] <= u'Z') || (cale[0] >= u'a' && cale[0] <= u'z'));
    return litera && cale[1] == u':' && EsteSeparator(cale[2]);
#else
    // A second separator marks a network form such as //server/share, which is not local.
    return !cale.empty() && cale[0] == u'/' && !(cale.size() >= 2 && EsteSeparator(cale[1]));
#endif
}

bool EsteNumeDeDispozitiv(std::u16string_view nume) {
    // Only the part before the first dot counts, and the spaces at its end are dropped next, so
    // both nul.txt and "nul .txt" match nul.
    TextLat baza = TransformaInLitereMici(TextLat(nume.substr(0, nume.find(u'.'))));
    while (!baza.empty() && baza.back() == u' ') baza.pop_back();
    for (const std::u16string_view rezervat : {u"con", u"prn", u"aux", u"nul", u"conin$", u"conout$"})
        if (baza == rezervat) return true;
    // com0..com9 and lpt0..lpt9, and the superscript digits Windows counts too.
    if (baza.size() != 4 || !(baza.starts_with(u"com") || baza.starts_with(u"lpt"))) return false;
    // The size test guarantees this fourth character; com1 matches, com10 does not.
    const char16_t cifra = baza[3];
    return (cifra >= u'0' && cifra <= u'9') || cifra == u'\u00B9' || cifra == u'\u00B2' || cifra == u'\u00B3';
}

TextLat FaraPasiRelativi(std::u16string_view cale) {
    // The root is the drive prefix, if there is one, with the whole run of separators after it; it
    // is copied unchanged.
    std::size_t radacina = cale.size() >= 2 && cale[1] == u':' ? 2 : 0;
    while (radacina < cale.size() && EsteSeparator(cale[radacina])) ++radacina;
    // Each step kept with the separator before it (the last of its run), but the first right after the root.
    std::vector<std::u16string_view> pasi;
    for (std::size_t i = radacina; i < cale.size();) {
        const std::size_t inceput = i;
        while (i < cale.size() && EsteSeparator(cale[i])) ++i;
        const std::size_t nume = i;
        while (i < cale.size() && !EsteSeparator(cale[i])) ++i;
        const std::u16string_view pas = cale.substr(nume, i - nume);
        if (pas.empty() || pas == u".") continue;
        if (pas == u"..") {
            // With no step left to remove, the two dots are simply dropped: C:\..\a gives C:\a.
            if (!pasi.empty()) pasi.pop_back();
            continue;
        }
        // Keeps one separator of a run: C:\a//b yields the steps a and /b, so the result is
        // C:\a/b.
        const std::size_t cu_separator = inceput == nume ? nume : nume - 1;
        pasi.push_back(cale.substr(cu_separator, i - cu_separator));
    }
    TextLat rezultat(cale.substr(0, radacina));
    for (std::u16string_view pas : pasi) {
        // The first step kept may still carry a separator that the root already has: C:\a\..\b
        // leaves \b, which is added as b and gives C:\b.
        if (rezultat.size() == radacina && EsteSeparator(pas.front())) pas.remove_prefix(1);
        rezultat.append(pas);
    }
    return rezultat;
}

}  // namespace platforma

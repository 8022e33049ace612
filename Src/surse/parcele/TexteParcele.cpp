/*
 * Brings drawing texts and requested numbers to one plain ASCII form, so that they can be compared
 * byte by byte. PliazaLiterele is the base: NormalizeazaNumele and CurataNumarul both fold through
 * it before they look at letters, and NormalizeazaUat works on the normalized name. The word tests
 * and EgalCuNumarul fold little or nothing themselves, so they depend on the form their arguments
 * arrive in. No state is kept between calls.
 */
#include "surse/parcele/TexteParcele.hpp"

#include <array>

namespace surse {

namespace {

// U+00C0..U+00FF folded; "_" stands for a space (the signs × and ÷).
constexpr std::string_view kPliereLatin1 = "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTSaaaaaaaceeeeiiiidnooooo_ouuuuyty";

constexpr std::array<std::string_view, 9> kPrefixeLocalitate = {"MUNICIPIUL", "MUN", "ORASUL", "ORAS", "OR",
                                                                 "COMUNA",     "COM", "JUDETUL", "JUD"};

constexpr std::array<std::string_view, 13> kPrefixeNumar = {"nr.cad.", "nr.top.", "cadastral", "numar", "topo",
                                                            "top.",    "top",     "cad.",      "cad",   "nr.",
                                                            "nr",      "ie",      "cf"};

bool EsteAlfanumeric(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool EsteLiteraAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char LaMajuscula(unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); }
char LaMinuscula(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); }

// Romanian s and t exist in two encodings, with cedilla (U+015E, U+0162) and with comma below
// (U+0218, U+021A); both fold to the same letter, so texts typed either way compare equal.
char PliazaDoiOcteti(std::uint32_t cod) {
    if (cod >= 0xC0 && cod <= 0xFF) {
        const char c = kPliereLatin1[cod - 0xC0];
        return c == '_' ? ' ' : c;
    }
    switch (cod) {
        case 0x102: return 'A';
        case 0x103: return 'a';
        case 0x15E: case 0x218: return 'S';
        case 0x15F: case 0x219: return 's';
        case 0x162: case 0x21A: return 'T';
        case 0x163: case 0x21B: return 't';
        default: return ' ';
    }
}

bool IncepeCuvant(std::string_view text, std::size_t i) { return i == 0 || text[i - 1] == ' '; }

}  // namespace

// CurataNumarul ends a number at these same bytes, so a number it returns never contains one of
// them.
bool EsteSeparator(unsigned char octet) {
    switch (octet) {
        case '\t': case '\n': case '\r': case ' ': case '(': case ')': case ',': case ':': case ';': return true;
        default: return false;
    }
}

// Tokens that differ only in ASCII case share a hash. Accented letters are hashed as their raw
// bytes, since nothing is folded here. The product wraps modulo 2^64, which is well defined for
// unsigned values.
std::uint64_t HashulJetonului(std::string_view jeton) {
    std::uint64_t h = 0x14650fb0739d0383ull;
    for (const char c : jeton) {
        h ^= static_cast<unsigned char>(LaMajuscula(static_cast<unsigned char>(c)));
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string PliazaLiterele(std::string_view text) {
    std::string rezultat;
    rezultat.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            rezultat += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t lungime = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // A character cut off by the end of the text is shortened to the bytes that are left, so
        // text[i + 1] below stays in range.
        if (lungime > text.size() - i) lungime = text.size() - i;
        // The bytes C8 99 give (8 << 6) | 0x19 = 0x219, folded to 's'. Longer characters, and a
        // stray byte that starts none, become one space each.
        if (lungime == 2)
            rezultat += PliazaDoiOcteti(((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu));
        else
            rezultat += ' ';
        i += lungime;
    }
    return rezultat;
}

std::string NormalizeazaNumele(std::string_view text) {
    std::string rezultat;
    for (const char c : PliazaLiterele(text)) {
        const auto o = static_cast<unsigned char>(c);
        if (EsteAlfanumeric(o))
            rezultat += LaMajuscula(o);
        else if (!rezultat.empty() && rezultat.back() != ' ')
            rezultat += ' ';
    }
    while (!rezultat.empty() && rezultat.back() == ' ') rezultat.pop_back();
    return rezultat;
}

std::string NormalizeazaUat(std::string_view text) {
    std::string s = NormalizeazaNumele(text);
    // Prefixes may be stacked, so the list is tried again after each removal: "MUN ORASUL DEJ"
    // becomes "ORASUL DEJ", then "DEJ".
    for (bool scos = true; scos;) {
        scos = false;
        for (const std::string_view p : kPrefixeLocalitate) {
            // The space after the prefix keeps "ORADEA" from losing "OR", and the size test keeps
            // a name that is nothing but a prefix, such as "COMUNA", from ending up empty.
            if (s.size() > p.size() + 1 && s.starts_with(p) && s[p.size()] == ' ') {
                s.erase(0, p.size() + 1);
                scos = true;
                break;
            }
        }
    }
    return s;
}

// The result is a view into the caller's text and lives only as long as that text does.
std::string_view TaieSeparatorii(std::string_view text) {
    while (!text.empty() && EsteSeparator(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && EsteSeparator(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool AreCuvantCuPrefixul(std::string_view text, std::string_view cuvant) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IncepeCuvant(text, i) && text.substr(i).starts_with(cuvant)) return true;
    return false;
}

// Bytes are compared as they are and only a space bounds a word, so both arguments need the same
// case. "STR" is found in "STR LUNGA" but not in "STRADA LUNGA", which AreCuvantCuPrefixul
// accepts.
bool AreCuvantul(std::string_view text, std::string_view cuvant) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IncepeCuvant(text, i) || !text.substr(i).starts_with(cuvant)) continue;
        const std::size_t dupa = i + cuvant.size();
        if (dupa == text.size() || text[dupa] == ' ') return true;
    }
    return false;
}

// "Nr. cad. 1234/5, str. Lunga" loses "nr." and then "cad.", giving the number "1234/5" and the
// rest "str. lunga". `rest` is a view into `text`, so `text` must not change once the view is
// taken.
NumarCurat CurataNumarul(std::string_view cerut) {
    std::string text = PliazaLiterele(cerut);
    for (char& c : text) c = LaMinuscula(static_cast<unsigned char>(c));
    std::string_view rest = text;
    const auto scoate_neconforme = [&] {
        while (!rest.empty() && !EsteAlfanumeric(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    };
    for (bool scos = true; scos;) {
        scoate_neconforme();
        scos = false;
        for (const std::string_view p : kPrefixeNumar) {
            if (!rest.starts_with(p)) continue;
            // A prefix without a dot is taken only when no letter follows: "cf123" gives "123",
            // while "iernut" keeps its "ie". A dot already ends the word, so "nr.c1" gives "C1".
            if (p.back() == '.' || rest.size() == p.size() || !EsteLiteraAscii(static_cast<unsigned char>(rest[p.size()]))) {
                rest.remove_prefix(p.size());
                scos = true;
                break;
            }
        }
    }
    std::size_t capat = 0;
    while (capat < rest.size() && !EsteSeparator(static_cast<unsigned char>(rest[capat]))) ++capat;
    std::string_view numar = rest.substr(0, capat);
    while (!numar.empty() && !EsteAlfanumeric(static_cast<unsigned char>(numar.back()))) numar.remove_suffix(1);
    NumarCurat curat;
    for (const char c : numar) curat.numar += LaMajuscula(static_cast<unsigned char>(c));
    // The separator that ended the number is dropped with it; when the number runs to the end
    // there is none to drop.
    rest.remove_prefix(capat == rest.size() ? capat : capat + 1);
    scoate_neconforme();
    curat.rest = std::string(rest);
    return curat;
}

// Only `text` is raised to upper case, so `numar` must come in upper case already, as
// CurataNumarul returns it; a small letter in it never matches.
bool EgalCuNumarul(std::string_view text, std::string_view numar) {
    if (text.size() != numar.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (LaMajuscula(static_cast<unsigned char>(text[i])) != numar[i]) return false;
    return true;
}

}  // namespace surse

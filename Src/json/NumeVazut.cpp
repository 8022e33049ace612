#include "json/NumeVazut.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <iterator>

#include "text/Text.hpp"

namespace comenzi {

std::string CaracterulScris(std::uint32_t c) {
    char scris[16];
    std::snprintf(scris, sizeof scris, "\u27E8U+%04X\u27E9", static_cast<unsigned>(c));
    return scris;
}

namespace {

// Which characters are hidden is Unicode's own data, not a list kept by hand (one missed the Khmer inherent vowels,
// the Mongolian variation selectors, the tags past U+E007F): Default_Ignorable_Code_Point, the characters shown as
// nothing, and besides it those that break a line or show as a blank that is no space (the controls, the line and
// paragraph separators, the interlinear annotation marks, the Braille blank). The table is made from ICU by
// Unelte/text/genereaza-caractere-ascunse.cpp and is the same on every system; a Linux test holds it against ICU.
struct RundaAscunsa {
    std::uint32_t primul, ultimul;
};

constexpr RundaAscunsa kAscunse[] = {
#include "json/CaractereAscunseTabel.inc"
};

// The code points that are no letter of any name: format characters (Cf), private use (Co), unassigned (Cn, the
// noncharacters among them), as Unicode's data has them; made by the same generator from the same ICU. A code point
// a later Unicode assigns stays refused until the table is made again.
constexpr RundaAscunsa kFaraLitera[] = {
#include "json/CaractereFaraLiteraTabel.inc"
};

template <std::size_t N>
bool EsteInRunde(const RundaAscunsa (&runde)[N], std::uint32_t c) {
    // The first run that ends at or after the character.
    const auto runda = std::lower_bound(std::begin(runde), std::end(runde), c,
                                        [](const RundaAscunsa& r, std::uint32_t u) { return r.ultimul < u; });
    return runda != std::end(runde) && runda->primul <= c;
}

bool EsteAscuns(std::uint32_t c) { return EsteInRunde(kAscunse, c); }

// Unicode's White_Space, which has not changed since Unicode 6.3; a test holds it against ICU.
bool EsteSpatiu(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

platforma::TextLat ScrisCaCod(std::uint32_t c) { return platforma::Utf16DinUtf8(CaracterulScris(c)); }

// Hands `fa` each character of well-formed UTF-8 text, a code point with its UTF-16 units, until it returns true.
template <typename Fa>
void PeCaractere(const platforma::TextLat& unitati, Fa&& fa) {
    for (std::size_t i = 0; i < unitati.size(); ++i) {
        std::uint32_t c = unitati[i];
        std::size_t lungime = 1;
        // Well-formed UTF-8 gives whole surrogate pairs.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < unitati.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (unitati[i + 1] - 0xDC00), lungime = 2;
        if (fa(c, std::u16string_view(unitati).substr(i, lungime))) return;
        i += lungime - 1;
    }
}

bool AreAscunse(std::string_view text, bool randuri) {
    if (!platforma::EsteUtf8Valid(text)) return true;
    bool are = false;
    PeCaractere(platforma::Utf16DinUtf8(text), [&](std::uint32_t c, std::u16string_view) {
        are = EsteAscuns(c) && !(randuri && (c == '\n' || c == '\r' || c == '\t'));
        return are;
    });
    return are;
}

}  // namespace

bool AreCaractereAscunse(std::string_view text) { return AreAscunse(text, false); }

std::string ArataCaractereleAscunse(std::string_view text) {
    // One walk: a name with nothing to write out comes back as it was given.
    bool scris = !platforma::EsteUtf8Valid(text);
    platforma::TextLat aratat;
    PeCaractere(platforma::Utf16DinUtf8(text), [&](std::uint32_t c, std::u16string_view unitati) {
        const bool ascuns = EsteAscuns(c);
        scris = scris || ascuns;
        aratat += ascuns ? ScrisCaCod(c) : platforma::TextLat(unitati);
        return false;
    });
    return scris ? platforma::Utf8DinUtf16(aratat) : std::string(text);
}

bool AreCaractereAscunseInRanduri(std::string_view text) { return AreAscunse(text, true); }

std::string VerificaNumeleVazut(std::string_view membru, std::string_view text) {
    if (AreCaractereAscunse(text)) return "`" + std::string(membru) + "` are caractere de control sau de direcție";
    return VerificaNumeleCautat(membru, text);
}

std::string VerificaNumeleCautat(std::string_view membru, std::string_view text) {
    const std::string nume = "`" + std::string(membru) + "`";
    if (!platforma::EsteUtf8Valid(text)) return nume + " are caractere de control sau de direcție";
    // A UTF-8 text has at least as many bytes as UTF-16 units: only a long one is converted to count them.
    if (text.size() > kNumeMaximGazda && platforma::Utf16DinUtf8(text).size() > kNumeMaximGazda)
        return nume + " are peste " + std::to_string(kNumeMaximGazda) + " de caractere";
    return "";
}

std::u16string_view FaraSpatiiLaCapete(std::u16string_view nume) {
    while (!nume.empty() && EsteSpatiu(nume.front())) nume.remove_prefix(1);
    while (!nume.empty() && EsteSpatiu(nume.back())) nume.remove_suffix(1);
    return nume;
}

std::u16string UnSpatiuIntreCuvinte(std::u16string_view nume) {
    std::u16string text;
    for (const char16_t c : FaraSpatiiLaCapete(nume)) {
        if (!EsteSpatiu(c)) text += c;
        else if (text.back() != u' ') text += u' ';  // never first: the ends hold none
    }
    return text;
}

std::string VerificaCaractereleNumelui(std::string_view membru, std::string_view text) {
    const platforma::TextLat unitati = platforma::Utf16DinUtf8(text);
    const platforma::TextLat interior(FaraSpatiiLaCapete(unitati));
    platforma::TextLat spatii, fara_litera;  // the run of white space and the code point refused, written out
    std::size_t in_runda = 0;
    bool runda_buna = true;
    PeCaractere(interior, [&](std::uint32_t c, std::u16string_view) {
        if (c < 0x10000 && EsteSpatiu(static_cast<char16_t>(c))) {
            if (in_runda++ == 0) spatii.clear();
            runda_buna = in_runda == 1 && c == u' ';
            spatii += ScrisCaCod(c);
            return false;
        }
        if (!runda_buna) return true;  // a run of white space before this character was no plain space
        in_runda = 0;
        if (EsteInRunde(kFaraLitera, c)) {
            fara_litera = ScrisCaCod(c);
            return true;
        }
        return false;
    });
    const std::string nume = "`" + std::string(membru) + "`";
    if (!runda_buna) return nume + " are între cuvinte alt spațiu decât unul obișnuit: " + platforma::Utf8DinUtf16(spatii);
    if (!fara_litera.empty())
        return nume + " are un caracter de formatare, de uz privat sau nealocat: " + platforma::Utf8DinUtf16(fara_litera);
    return "";
}

std::string VerificaNumeleDat(std::string_view membru, std::string_view text) {
    if (std::string refuz = VerificaNumeleVazut(membru, text); !refuz.empty()) return refuz;
    const platforma::TextLat unitati = platforma::Utf16DinUtf8(text);
    if (FaraSpatiiLaCapete(unitati).size() != unitati.size())
        return "`" + std::string(membru) + "` începe sau se termină cu spațiu";
    return "";
}

std::string VerificaTextulVazut(std::string_view membru, std::string_view text) {
    if (AreCaractereAscunseInRanduri(text)) return "`" + std::string(membru) + "` are caractere de control sau de direcție";
    return "";
}

}  // namespace comenzi

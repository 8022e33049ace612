#include "platforma/posix/CaleNativa.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platforma/Cai.hpp"

namespace platforma::posix {

namespace {

constexpr char16_t kOctetPastrat = 0xDC00;  // U+DC00 + the byte

bool EsteSurogatInalt(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }

// The byte a lone low surrogate keeps, or -1 when `text[i]` keeps none (a character, or half of a pair).
int OctetulPastrat(std::u16string_view text, std::size_t i) {
    const char16_t u = text[i];
    if (u < kOctetPastrat || u > kOctetPastrat + 0xFF) return -1;
    if (i > 0 && EsteSurogatInalt(text[i - 1])) return -1;
    return u - kOctetPastrat;
}

// The length of the UTF-8 character that begins at `i`, 0 when none does.
std::size_t CaracterUtf8(std::string_view text, std::size_t i) {
    for (std::size_t lungime = 1; lungime <= 4 && i + lungime <= text.size(); ++lungime)
        if (EsteUtf8Valid(text.substr(i, lungime))) return lungime;
    return 0;
}

bool LiteraEgala(char a, char b) {
    const auto mica = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return mica(a) == mica(b);
}

bool IncepeCu(std::string_view text, std::string_view inceput) {
    return text.size() >= inceput.size() && std::equal(inceput.begin(), inceput.end(), text.begin(), LiteraEgala);
}

// The drive C: of a Windows path is the folder KERVO_DISC_C names (a full path) when it is set, and the two
// spellings of the host maker's program folder are one folder there, as on Windows, whose letter case does not
// tell names apart; unset, the path stays as it is.
std::string PeDisculC(std::string nativa) {
    if (!IncepeCu(nativa, "c:/")) return nativa;
    const char* radacina = std::getenv("KERVO_DISC_C");
    if (radacina == nullptr || radacina[0] != '/') return nativa;
    std::string rest = nativa.substr(3);
    constexpr std::string_view kProducator = "program files/graphisoft";
    if (IncepeCu(rest, kProducator) && (rest.size() == kProducator.size() || rest[kProducator.size()] == '/'))
        rest = "Program Files/GRAPHISOFT" + rest.substr(kProducator.size());
    std::string baza = radacina;
    while (baza.size() > 1 && baza.back() == '/') baza.pop_back();
    return baza + "/" + rest;
}

}  // namespace

std::string CaleNativa(const TextLat& cale) {
    std::string nativa;
    nativa.reserve(cale.size());
    std::size_t inceput = 0;  // the run of plain characters not yet written
    const auto ScrieSirul = [&](std::size_t pana_la) {
        nativa += Utf8DinUtf16(std::u16string_view(cale).substr(inceput, pana_la - inceput));
    };
    for (std::size_t i = 0; i < cale.size(); ++i) {
        const int octet = OctetulPastrat(cale, i);
        if (octet < 0 && cale[i] != u'\\') continue;
        ScrieSirul(i);
        nativa.push_back(octet < 0 ? '/' : static_cast<char>(octet));
        inceput = i + 1;
    }
    ScrieSirul(cale.size());
    return PeDisculC(std::move(nativa));
}

TextLat CaleDinNativa(const std::string& cale) {
    TextLat text;
    text.reserve(cale.size());
    for (std::size_t i = 0; i < cale.size();) {
        const std::size_t lungime = cale[i] == '\\' ? 0 : CaracterUtf8(cale, i);
        if (lungime == 0) {
            text.push_back(static_cast<char16_t>(kOctetPastrat + static_cast<unsigned char>(cale[i])));
            ++i;
        } else {
            text += Utf16DinUtf8(std::string_view(cale).substr(i, lungime));
            i += lungime;
        }
    }
    return text;
}

}  // namespace platforma::posix

namespace platforma {

TextLat CheiaCaii(const TextLat& cale) {
    TextLat cheie = cale;
    std::replace(cheie.begin(), cheie.end(), u'/', u'\\');
    return cheie;
}

// As the user reads it: '/' separates, a kept '\' is shown as itself and another kept byte as U+FFFD.
std::string CaleDeAfisat(const TextLat& cale) {
    TextLat text = cale;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\') text[i] = u'/';
        else if (posix::OctetulPastrat(cale, i) == '\\') text[i] = u'\\';
    }
    return Utf8DinUtf16(text);
}

}  // namespace platforma

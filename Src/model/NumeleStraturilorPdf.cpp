#include "model/NumeleStraturilorPdf.hpp"

#include "model/CheiaNumelui.hpp"

namespace modelare {

namespace {

char MicaAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EgaleAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MicaAscii(a[i]) != MicaAscii(b[i])) return false;
    return true;
}

}  // namespace

bool IncepeStratulCu(std::string_view nume, std::string_view prefix) {
    if (nume.size() >= prefix.size() && EgaleAscii(nume.substr(0, prefix.size()), prefix)) return true;
    // A name that only looks so to a person (a letter that lower-cases to the prefix's, as U+212A KELVIN SIGN to
    // "k"; white space before it) is one too: compared through the names' key, against the prefix in small letters.
    platforma::TextLat mic;
    for (const char c : prefix) mic += static_cast<char16_t>(static_cast<unsigned char>(MicaAscii(c)));
    return setari::CheiaNumeluiUtf8(nume).starts_with(mic);
}

bool EsteNumeDeStratAscuns(std::string_view nume) {
    constexpr std::string_view kSfarsit = " - ascuns";
    return nume.size() >= kSfarsit.size() && EgaleAscii(nume.substr(nume.size() - kSfarsit.size()), kSfarsit);
}

}  // namespace modelare

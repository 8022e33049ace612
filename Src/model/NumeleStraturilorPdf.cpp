#include "model/NumeleStraturilorPdf.hpp"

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
    return nume.size() >= prefix.size() && EgaleAscii(nume.substr(0, prefix.size()), prefix);
}

bool EsteNumeDeStratAscuns(std::string_view nume) {
    constexpr std::string_view kSfarsit = " - ascuns";
    return nume.size() >= kSfarsit.size() && EgaleAscii(nume.substr(nume.size() - kSfarsit.size()), kSfarsit);
}

}  // namespace modelare

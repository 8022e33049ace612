// The badge's stored state on Linux: the four values the registry key holds on Windows, one "name=value" line
// each, in $XDG_CONFIG_HOME/Kervo-ai/KERVO/Bulina (~/.config when the variable is not an absolute path).
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

#include "platforma/Fisiere.hpp"
#include "platforma/FerestreleBulinei.hpp"
#include "platforma/Sistem.hpp"

namespace platforma {

namespace {

std::string DosarulStarii() {
    std::string baza = CitesteVariabilaDeMediu("XDG_CONFIG_HOME");
    if (baza.empty() || baza.front() != '/') {
        const std::string casa = CitesteVariabilaDeMediu("HOME");
        if (casa.empty() || casa.front() != '/') return {};
        baza = casa + "/.config";
    }
    return baza + "/Kervo-ai/KERVO";
}

// A signed 32-bit value written in decimal, as the registry's 4-byte value holds it.
bool CitesteIntreg(const std::string& text, std::int32_t& valoare) {
    if (text.empty()) return false;
    errno = 0;
    char* sfarsit = nullptr;
    const long long citit = std::strtoll(text.c_str(), &sfarsit, 10);
    if (errno != 0 || sfarsit != text.c_str() + text.size() || citit < std::numeric_limits<std::int32_t>::min() ||
        citit > std::numeric_limits<std::int32_t>::max())
        return false;
    valoare = static_cast<std::int32_t>(citit);
    return true;
}

}  // namespace

StareaBulinei CitesteStareaBulinei(StareaBulinei stare) {
    stare.ascunsa = stare.libera = false;  // true only when read and not 0, even when nothing can be read
    const std::string dosar = DosarulStarii();
    std::string continut;
    if (dosar.empty() || !CitesteFisier(Utf16DinUtf8(dosar + "/Bulina"), continut)) return stare;
    std::size_t inceput = 0;
    while (inceput < continut.size()) {
        std::size_t sfarsit = continut.find('\n', inceput);
        if (sfarsit == std::string::npos) sfarsit = continut.size();
        const std::string rand = continut.substr(inceput, sfarsit - inceput);
        inceput = sfarsit + 1;
        const auto egal = rand.find('=');
        if (egal == std::string::npos) continue;
        const std::string nume = rand.substr(0, egal);
        std::int32_t valoare = 0;
        if (!CitesteIntreg(rand.substr(egal + 1), valoare)) continue;
        if (nume == "dx") stare.dx = valoare;
        else if (nume == "dy") stare.dy = valoare;
        else if (nume == "ascunsa") stare.ascunsa = valoare != 0;
        else if (nume == "libera") stare.libera = valoare != 0;
    }
    return stare;
}

bool ScrieStareaBulinei(const StareaBulinei& stare) {
    const std::string dosar = DosarulStarii();
    if (dosar.empty()) return false;
    for (std::size_t poz = 1; poz != std::string::npos;) {
        poz = dosar.find('/', poz + 1);
        ::mkdir(dosar.substr(0, poz).c_str(), 0700);
    }
    const std::string continut = "dx=" + std::to_string(stare.dx) + "\ndy=" + std::to_string(stare.dy) +
                                 "\nascunsa=" + (stare.ascunsa ? "1" : "0") + "\nlibera=" + (stare.libera ? "1" : "0") +
                                 "\n";
    return ScrieFisier(Utf16DinUtf8(dosar + "/Bulina"), continut);
}

}  // namespace platforma

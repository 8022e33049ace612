#include "legatura/Folosire.hpp"

#include <cctype>
#include <charconv>
#include <chrono>
#include <string>

#include "legatura/Instalare.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/Fisiere.hpp"

namespace legatura {

namespace {

std::int64_t AcumUnix() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               platforma::CeasulCurent().AcumPerete().time_since_epoch())
        .count();
}

// The next whitespace-separated word of `text` from `poz`; empty at the end.
std::string_view Cuvant(std::string_view text, std::size_t& poz) {
    while (poz < text.size() && std::isspace(static_cast<unsigned char>(text[poz]))) ++poz;
    const std::size_t inceput = poz;
    while (poz < text.size() && !std::isspace(static_cast<unsigned char>(text[poz]))) ++poz;
    return text.substr(inceput, poz - inceput);
}

// A whole word as an integer of that type; false for anything else (a sign '+', other characters, a value
// out of range).
template <typename T>
bool Intreg(std::string_view cuvant, T& valoare) {
    if (cuvant.empty()) return false;
    const auto [capat, eroare] = std::from_chars(cuvant.data(), cuvant.data() + cuvant.size(), valoare);
    return eroare == std::errc() && capat == cuvant.data() + cuvant.size();
}

}  // namespace

platforma::TextLat AflaCaleaFolosit() {
    const platforma::TextLat addon = CaleaAddOnului();
    if (addon.empty()) return {};
    return addon + u".folosit";
}

std::map<std::int32_t, std::int64_t> CitesteFolosit() {
    std::map<std::int32_t, std::int64_t> folosiri;
    const platforma::TextLat cale = AflaCaleaFolosit();
    std::string text;
    if (cale.empty() || !platforma::CitesteFisier(cale, text)) return folosiri;
    std::size_t poz = 0;
    for (;;) {
        std::int32_t versiune = 0;
        std::int64_t timp = 0;
        if (!Intreg(Cuvant(text, poz), versiune) || !Intreg(Cuvant(text, poz), timp)) break;
        if (versiune <= 0 || timp <= 0) continue;
        folosiri[versiune] = timp;
    }
    return folosiri;
}

void InregistreazaFolosirea(int versiune_archicad) {
    const platforma::TextLat cale = AflaCaleaFolosit();
    if (versiune_archicad <= 0 || cale.empty()) return;
    auto folosiri = CitesteFolosit();
    folosiri[versiune_archicad] = AcumUnix();
    std::string text;
    for (const auto& [versiune, timp] : folosiri) text += std::to_string(versiune) + " " + std::to_string(timp) + "\n";
    platforma::ScrieFisier(cale, text);  // a failure is not reported: the next run writes again
}

int AltaVersiuneFolosesteFisierul(int versiune_archicad) {
    const std::int64_t acum = AcumUnix();
    int alta = 0;
    for (const auto& [versiune, timp] : CitesteFolosit()) {
        // now - time below the window, written so that no time read from the file can overflow it.
        if (versiune != versiune_archicad && timp > acum - kFereastraFolosirii) alta = versiune;
    }
    return alta;
}

}  // namespace legatura

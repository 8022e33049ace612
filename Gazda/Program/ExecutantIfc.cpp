// The words that set the host's IFC save for a try: the project's translators as the host lists them, and the
// size the saved file reaches.
#include <charconv>
#include <cstdint>

#include "Executant.hpp"

namespace program {

namespace {

template <typename T>
bool CitesteNumarul(std::string_view text, T& valoare) {
    const auto [capat, eroare] = std::from_chars(text.data(), text.data() + text.size(), valoare);
    return eroare == std::errc() && capat == text.data() + text.size();
}

}  // namespace

bool Executant::IfcTraducatori(const std::string& argumente) {
    auto& stare = gazda_.Vederea().documentare;
    constexpr std::string_view kRefuzati = "refuzati ";
    std::int32_t cod = 0;
    if (argumente == "normal" || argumente == "niciunul") {
        stare.traducatori_refuzati.reset();
        stare.fara_traducatori = argumente == "niciunul";
    } else if (argumente.starts_with(kRefuzati) &&
               CitesteNumarul(std::string_view(argumente).substr(kRefuzati.size()), cod)) {
        stare.traducatori_refuzati = cod;
    } else {
        return Esec("ifc-traducatori: normal, niciunul sau refuzati <cod>");
    }
    return true;
}

bool Executant::IfcMarime(const std::string& argumente) {
    std::uintmax_t octeti = 0;
    if (!CitesteNumarul(std::string_view(argumente), octeti)) return Esec("ifc-marime: un numar de octeti (0: cat iese)");
    gazda_.Vederea().documentare.marimea_ifc = octeti;
    return true;
}

}  // namespace program

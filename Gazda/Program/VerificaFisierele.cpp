/*
 * Tries the named files in a fixed order and stops at the first that cannot be read, then loads
 * the project into a model that is thrown away; an empty path counts as not given.
 */
#include "VerificaFisierele.hpp"

#include <fstream>
#include <string>

#include "CoduriDeIesire.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Fisiere.hpp"

namespace program {

namespace {

// A file that is there and opens for reading; a folder is not one.
bool SePoateCiti(const std::string& cale) {
    const std::filesystem::path nativa = simulata::CaleNativa(platforma::Utf16DinUtf8(cale));
    // The file check comes first because on some systems a folder also opens as a stream.
    return simulata::EsteFisier(nativa) && std::ifstream(nativa, std::ios::binary).is_open();
}

}  // namespace

int VerificaFisierele(const Optiuni& optiuni, std::ostream& iesire) {
    const std::pair<const std::string&, const char*> fisiere[] = {
        {optiuni.addon, "add-on-ul"},
        {optiuni.proiect, "proiectul"},
        {optiuni.scenariu, "scenariul"},
        {optiuni.pagina, "pagina"},
    };
    // The add-on is only opened for reading here, not loaded, so none of its code runs.
    for (const auto& [cale, rol] : fisiere) {
        if (cale.empty() || SePoateCiti(cale)) continue;
        iesire << "[eroare] " << rol << " nu se poate citi: " << cale << "\n";
        return kFisierNecitit;
    }
    if (!optiuni.proiect.empty()) {
        simulata::Model model;
        std::string eroare;
        // Being readable is not enough for the project: its content has to load too.
        if (!simulata::IncarcaProiectul(platforma::Utf16DinUtf8(optiuni.proiect), model, eroare)) {
            iesire << "[eroare] proiectul " << optiuni.proiect << " nu s-a deschis: " << eroare << "\n";
            return kProiectGresit;
        }
    }
    return kReusit;
}

}  // namespace program

#include "setari/transfer/SchimbarileExistente.hpp"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "json/CitireOperatie.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "setari/Formateaza.hpp"
#include "setari/transfer/AtributeTransfer.hpp"

namespace setari {

namespace {

struct Schimbari {
    std::size_t redenumite = 0;
    std::vector<std::string> mutate;  // "etajul 0 „Parter” de la 0,00 m la 1,00 m"
    std::size_t cu_alta_stare = 0;
};

// The stories the file names that the project has, by their index, as the import renames and moves them: each one
// moved named, with its level before and after.
void NumaraEtajele(const rapidjson::Value& etaje, Schimbari& schimbari) {
    const std::vector<EtajCitit> proiect = EtajeleProiectului();
    RaportDeImport refuzuri;  // told when the file is built
    for (const EtajPotrivit& p : PotrivesteEtajele(CitesteEtajeleDinFisier(etaje, proiect, refuzuri), proiect, refuzuri)) {
        if (p.existent == nullptr) continue;
        if (!p.fisier.nume.empty() && p.fisier.nume != p.existent->nume) ++schimbari.redenumite;
        if (!p.fisier.are_cota || std::abs(p.fisier.cota - p.existent->cota) <= kAcelasiNivelEtaj) continue;
        schimbari.mutate.push_back("etajul " + std::to_string(p.existent->index) + " " + CiteazaNumele(p.existent->nume) +
                                   " de la " + CotaInText(p.existent->cota) + " la " + CotaInText(p.fisier.cota));
    }
}

// The project's layers the file names whose state it sets to another, as the import's last step does.
void NumaraStraturile(const rapidjson::Value& straturi, Schimbari& schimbari) {
    PentruStraturileCuAltaStare(straturi, [&](API_Attribute&, std::uint32_t, std::uint32_t, const std::string&) {
        ++schimbari.cu_alta_stare;
    });
}

}  // namespace

std::string DescrieSchimbarileExistente(const rapidjson::Value& document) {
    Schimbari s;
    comenzi::CitireOperatie(document).Membru("atribute", "", [&](comenzi::CitireOperatie& atribute) {
        atribute.Membru("etaje", "", [&](comenzi::CitireOperatie& etaje) { NumaraEtajele(etaje.Valoare(), s); });
        atribute.Membru("straturi", "", [&](comenzi::CitireOperatie& straturi) { NumaraStraturile(straturi.Valoare(), s); });
    });
    std::string etaje;
    if (s.redenumite > 0) etaje = std::to_string(s.redenumite) + " se redenumesc";
    if (!s.mutate.empty())
        etaje += (etaje.empty() ? "" : " și ") + std::to_string(s.mutate.size()) + " se mută la cota din fișier (" +
                 EnumeraPrimele(s.mutate.size(), [&](std::size_t i) { return s.mutate[i]; }) + ")";
    std::string text;
    if (!etaje.empty()) text = "Din etajele proiectului, " + etaje;
    if (s.cu_alta_stare > 0)
        text += (text.empty() ? "" : "; ") + std::to_string(s.cu_alta_stare) +
                " straturi ale proiectului iau starea din fișier (ascuns, blocat, wireframe)";
    return text.empty() ? "" : " " + text + ".";
}

}  // namespace setari

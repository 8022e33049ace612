#include "surse/pdf/CategoriiPdf.hpp"

#include "json/MembriJson.hpp"
#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/ListeazaAtributele.hpp"
#include "surse/pdf/StraturiPdf.hpp"
#include "text/Text.hpp"

namespace surse {

std::string InLitereMici(std::string_view text) {
    std::string mici(text);
    for (char& c : mici)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return mici;
}

std::int32_t AlegeLiniaIntrerupta() {
    for (const setari::AtributCuNume& linie : setari::ListeazaAtributele(API_LinetypeID)) {
        const std::string nume = InLitereMici(comenzi::Utf8DinUniString(linie.nume));
        if (nume.find("dash") != std::string::npos || nume.find("ntrerup") != std::string::npos)
            return linie.atribut.header.index;
    }
    return 1;
}

std::string CitesteCategoriilePdf(const rapidjson::Value& categorii, std::map<std::int32_t, CategoriePdf>& citite,
                                  PaletaPdf& paleta) {
    // Layer names to indices, the later of two equal names winning, as the host lists them.
    std::map<std::string, std::int32_t> straturi;
    for (const setari::AtributCuNume& strat : setari::ListeazaAtributele(API_LayerID))
        straturi[comenzi::Utf8DinUniString(strat.nume)] = strat.atribut.header.index;
    const std::int32_t intrerupta = AlegeLiniaIntrerupta();
    for (const rapidjson::Value& obiect : categorii.GetArray()) {
        std::int32_t id = 0;
        if (!obiect.IsObject() || !comenzi::IaIntreg(obiect, "id", id) || !comenzi::IaMembru(obiect, "strat") ||
            !comenzi::IaMembru(obiect, "strat")->IsString())
            return "o categorie fără `id` sau `strat`";
        CategoriePdf categorie;
        // Cut on a whole character, so the layer's name is valid text.
        const std::string nume = platforma::TaieUtf8(comenzi::IaText(obiect, "strat"), kMaximNumeStrat);
        // The name becomes a layer of the project: nothing in it may show as something else.
        if (std::string eroare = comenzi::VerificaNumeleVazut("strat", nume); !eroare.empty()) return eroare;
        if (const auto gasit = straturi.find(nume); gasit != straturi.end()) {
            categorie.strat = gasit->second;
        } else {
            if (std::string eroare = CreeazaStratulPdf(nume, categorie.strat); !eroare.empty()) return eroare;
            straturi.emplace(nume, categorie.strat);
        }
        if (const rapidjson::Value* culoare = comenzi::IaMembru(obiect, "culoare"); culoare != nullptr && culoare->IsString())
            categorie.culoare = comenzi::IaText(obiect, "culoare");
        if (const rapidjson::Value* g = comenzi::IaMembru(obiect, "grosime_mm"); g != nullptr && g->IsNumber()) {
            const double grosime = g->GetDouble();
            categorie.grosime_mm = grosime > 5.0 ? 5.0 : (grosime > 0.0 ? grosime : 0.0);
        }
        categorie.creion = AlegeCreionul(paleta, categorie.culoare, categorie.grosime_mm);
        categorie.tip_linie = comenzi::EsteAdevarat(obiect, "intrerupta") ? intrerupta : 1;
        citite[id] = categorie;
    }
    return "";
}

}  // namespace surse

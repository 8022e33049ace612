#include "surse/pdf/CategoriiPdf.hpp"

#include "json/Utf8DinUniString.hpp"
#include "model/CheiaNumelui.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "surse/pdf/StraturiPdf.hpp"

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

void CitesteCategoriilePdf(comenzi::CitireOperatie& lot, std::vector<CategorieCerutaPdf>& cerute, std::string& refuz) {
    lot.Lista("categorii", {}, [&](comenzi::CitireOperatie& obiect) {
        CategorieCerutaPdf categorie;
        bool are_strat = false;
        // The name becomes a layer of the project: nothing in it may show as something else. Cut on a whole
        // character, so the layer's name is valid text.
        obiect.NumeTaiat("strat", categorie.strat, kMaximNumeStrat, &are_strat);
        bool are_id = false;
        obiect.IntregOptional("id", categorie.id, &are_id);
        if (!obiect.EsteObiect() || !are_id || !are_strat) {
            if (refuz.empty()) refuz = "o categorie fără `id` sau `strat`";
            return;
        }
        obiect.TextOptional("culoare", categorie.culoare);
        double grosime = 0.0;
        bool are_grosime = false;
        obiect.NumarOptional("grosime_mm", grosime, &are_grosime);
        if (are_grosime) categorie.grosime_mm = grosime > 5.0 ? 5.0 : (grosime > 0.0 ? grosime : 0.0);
        categorie.intrerupta = obiect.EsteAdevarat("intrerupta");
        cerute.push_back(std::move(categorie));
    });
}

std::string FaCategoriilePdf(const std::vector<CategorieCerutaPdf>& cerute, std::map<std::int32_t, CategoriePdf>& facute,
                             PaletaPdf& paleta) {
    if (cerute.empty()) return "";
    // The project's layers, searched as every name the add-on gives is; those made here, by the name's key, so two
    // categories of one layer written two ways share it.
    const setari::AtributeDupaNume straturi(setari::ListeazaAtributele(API_LayerID));
    std::map<platforma::TextLat, std::int32_t> facute_aici;
    const std::int32_t intrerupta = AlegeLiniaIntrerupta();
    for (const CategorieCerutaPdf& ceruta : cerute) {
        CategoriePdf categorie;
        setari::NumeHotarat strat;
        if (std::string refuz = setari::HotarasteNumele(straturi.Cauta(comenzi::UniStringDinUtf8(ceruta.strat)),
                                                        API_LayerID, "strat", ceruta.strat,
                                                        setari::ScopulNumelui::Da, strat);
            !refuz.empty())
            return "categoria " + std::to_string(ceruta.id) + ": " + refuz;
        const platforma::TextLat cheie = setari::CheiaNumeluiUtf8(ceruta.strat);
        if (strat.fel == setari::NumeHotarat::Fel::InProiect) {
            categorie.strat = strat.atribut.atribut.header.index;
        } else if (const auto facut = facute_aici.find(cheie); facut != facute_aici.end()) {
            categorie.strat = facut->second;
        } else {
            if (std::string eroare = CreeazaStratulPdf(ceruta.strat, categorie.strat); !eroare.empty()) return eroare;
            facute_aici.emplace(cheie, categorie.strat);
        }
        categorie.culoare = ceruta.culoare;
        categorie.grosime_mm = ceruta.grosime_mm;
        categorie.creion = AlegeCreionul(paleta, categorie.culoare, categorie.grosime_mm);
        categorie.tip_linie = ceruta.intrerupta ? intrerupta : 1;
        facute[ceruta.id] = categorie;
    }
    return "";
}

}  // namespace surse

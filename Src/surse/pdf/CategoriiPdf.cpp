/*
 * Turns the categories asked for in a batch into layers, pens and line types, and finds them again
 * in later batches. CitesteCategoriilePdf only parses and limits the input; FaCategoriilePdf
 * decides each layer's name and, when `fa` is true, makes what is needed. ReiaCategoriilePdf
 * refreshes the stored indices through GUIDs, because an index may differ from one batch to the
 * next, and puts aside the request of a category whose layer is gone.
 */
#include "surse/pdf/CategoriiPdf.hpp"

#include <optional>
#include <tuple>
#include <utility>

#include "json/Utf8DinUniString.hpp"
#include "model/CheiaNumelui.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "surse/pdf/StraturiPdf.hpp"
#include "surse/pdf/StraturileParcarilor.hpp"

namespace surse {

// Bytes of accented UTF-8 letters lie outside A-Z and pass unchanged, so an accented capital stays
// a capital. This is why AlegeLiniaIntrerupta looks for "ntrerup", without the first letter of the
// Romanian word.
std::string InLitereMici(std::string_view text) {
    std::string mici(text);
    for (char& c : mici)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return mici;
}

// The first match in the order of the host's list wins. Without a match the result is a default
// LiniePdf, index 1.
LiniePdf AlegeLiniaIntrerupta() {
    for (const setari::AtributCuNume& linie : setari::ListeazaAtributele(API_LinetypeID)) {
        const std::string nume = InLitereMici(comenzi::Utf8DinUniString(linie.nume));
        if (nume.find("dash") != std::string::npos || nume.find("ntrerup") != std::string::npos)
            return {linie.atribut.header.index, linie.atribut.header.guid};
    }
    return {};
}

void ReiaCategoriilePdf(RefacerePdf& refacere) {
    if (refacere.categorii.empty()) return;
    const StraturileParcarilor straturi({});
    // Current index of each line type by its GUID, read once for all the categories.
    std::map<API_Guid, std::int32_t> linii;
    for (const setari::AtributCuNume& linie : setari::ListeazaAtributele(API_LinetypeID))
        if (!linie.atribut.header.guid.IsNull()) linii.emplace(linie.atribut.header.guid, linie.atribut.header.index);
    std::optional<LiniePdf> aleasa;  // the dashed line chosen again, once for all the categories that lost theirs
    for (auto categorie = refacere.categorii.begin(); categorie != refacere.categorii.end();) {
        CategoriePdf& c = categorie->second;
        const StratulProiectului* strat = straturi.Gaseste({c.strat, c.strat_guid, c.strat_nume});
        if (strat == nullptr) {
            // The request is copied before the erase, which destroys the entry `c` refers to.
            // Erase returns the next entry, so the loop advances only in the branch that keeps the
            // category.
            refacere.categorii_amanate[categorie->first] = c.ceruta;
            categorie = refacere.categorii.erase(categorie);
            continue;
        }
        c.strat = strat->index;
        // A category with a null line GUID has no line type to follow, so its `tip_linie` stays as
        // it is.
        if (!c.linie_guid.IsNull()) {
            if (const auto linie = linii.find(c.linie_guid); linie != linii.end()) {
                c.tip_linie = linie->second;
            } else {
                if (!aleasa) aleasa = AlegeLiniaIntrerupta();
                // The new GUID is stored with the index, so the next batch follows the replacement
                // instead of searching again for the lost line type.
                c.tip_linie = aleasa->index;
                c.linie_guid = aleasa->guid;
            }
        }
        ++categorie;
    }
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
        // An incomplete category is skipped while the rest of the list is still read; `refuz`
        // keeps the first complaint and leaves it to the caller to refuse the batch.
        if (!obiect.EsteObiect() || !are_id || !are_strat) {
            if (refuz.empty()) refuz = "o categorie fără `id` sau `strat`";
            return;
        }
        obiect.TextOptional("culoare", categorie.culoare);
        double grosime = 0.0;
        bool are_grosime = false;
        obiect.NumarOptional("grosime_mm", grosime, &are_grosime);
        // Widths are held within 0 to 5 mm: 7.5 becomes 5 and -1 becomes 0. Without `grosime_mm`
        // the category keeps its default.
        if (are_grosime) categorie.grosime_mm = grosime > 5.0 ? 5.0 : (grosime > 0.0 ? grosime : 0.0);
        categorie.intrerupta = obiect.EsteAdevarat("intrerupta");
        cerute.push_back(std::move(categorie));
    });
}

// The first refusal ends the loop, and the categories finished before it are already in `facute`,
// so after a non-empty result the map is only partly filled.
std::string FaCategoriilePdf(const std::vector<CategorieCerutaPdf>& cerute, std::map<std::int32_t, CategoriePdf>& facute,
                             PaletaPdf& paleta, bool fa) {
    if (cerute.empty()) return "";
    // The project's layers, searched as every name the add-on gives is; those made here, by the name's key, so two
    // categories of one layer written two ways share it.
    const setari::AtributeDupaNume straturi(setari::ListeazaAtributele(API_LayerID));
    std::map<platforma::TextLat, std::pair<std::int32_t, API_Guid>> facute_aici;
    const LiniePdf intrerupta = fa ? AlegeLiniaIntrerupta() : LiniePdf{};
    for (const CategorieCerutaPdf& ceruta : cerute) {
        CategoriePdf categorie;
        categorie.ceruta = ceruta;
        setari::NumeHotarat strat;
        if (std::string refuz = setari::HotarasteNumele(straturi.Cauta(comenzi::UniStringDinUtf8(ceruta.strat)),
                                                        API_LayerID, "strat", ceruta.strat,
                                                        setari::ScopulNumelui::Da, strat);
            !refuz.empty())
            return "categoria " + std::to_string(ceruta.id) + ": " + refuz;
        // The check-only pass stops here for each category: the name has been judged, while
        // `facute`, `paleta` and the project's layers are left untouched.
        if (!fa) continue;
        const platforma::TextLat cheie = setari::CheiaNumeluiUtf8(ceruta.strat);
        if (strat.fel == setari::NumeHotarat::Fel::InProiect) {
            categorie.strat = strat.atribut.atribut.header.index;
            categorie.strat_guid = strat.atribut.atribut.header.guid;
            categorie.strat_nume = comenzi::Utf8DinUniString(strat.atribut.nume);
        } else if (const auto facut = facute_aici.find(cheie); facut != facute_aici.end()) {
            std::tie(categorie.strat, categorie.strat_guid) = facut->second;
            categorie.strat_nume = ceruta.strat;
        } else {
            if (std::string eroare = CreeazaStratulPdf(ceruta.strat, categorie.strat, &categorie.strat_guid);
                !eroare.empty())
                return eroare;
            categorie.strat_nume = ceruta.strat;
            facute_aici.emplace(cheie, std::pair(categorie.strat, categorie.strat_guid));
        }
        categorie.creion = AlegeCreionul(paleta, ceruta.culoare, ceruta.grosime_mm);
        if (ceruta.intrerupta) categorie.tip_linie = intrerupta.index, categorie.linie_guid = intrerupta.guid;
        // Assignment replaces an entry of the same id, so when a batch gives an id twice, the
        // later category wins.
        facute[ceruta.id] = categorie;
    }
    return "";
}

}  // namespace surse

// The section "view_map": the View Map's folders and saved views with their settings, a new folder, and one
// view's settings, name and folder. These changes are the View Map's own, outside the change's undo step.
#include <cstring>
#include <string>
#include <vector>

#include "Api/ApelNavigator.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/vederi/DosareleViewMap.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/vederi/ParcurgeViewMap.hpp"
#include "setari/vederi/SetarileVederii.hpp"
#include "setari/vederi/VedereaDinViewMap.hpp"

namespace setari {

namespace {

// Compared with the size of a UTF-8 string: 120 plain letters fit, but only 60 of a two-byte
// letter such as "ă".
constexpr std::size_t kOctetiNumeVedere = 120;
// Ends both descriptions, so that the user knows before agreeing that undo won't bring the old
// state back.
constexpr char kFaraUndo[] = " (se schimbă din View Map)";

// What an operation on the View Map says: the folder, the view by `id` or `vedere`, its new name and settings.
struct ParametriViewMap {
    // One name per level of the path; empty when the request gives no folder.
    std::vector<std::string> dosar;
    std::string id, vedere, nume_nou;
    SetariCerute setari;
};

// The new name is held to the section's 120 bytes: its hidden characters alone are a name's refusal.
std::string CitesteParametriiViewMap(const rapidjson::Value& op, ParametriViewMap& p) {
    // The folder path has its own reader, and its refusal comes before that of the other members.
    if (std::string eroare = CitesteCaleaDosarului(op, "dosar", p.dosar); !eroare.empty()) return eroare;
    comenzi::CitireOperatie citire(op);
    citire.NumeOptional("id", p.id).NumeOptional("vedere", p.vedere);
    // No length limit is passed here; PropuneVederea measures the name and refuses one too long.
    citire.NumeTaiat("nume_nou", p.nume_nou, std::string::npos);
    CitesteSetarileCerute(citire, p.setari);
    return citire.Refuz();
}

// A folder already there is a warning and not a refusal, since applying then simply finds it.
std::string PropuneDosarul(ParametriViewMap& p, SchimbareSetare& schimbare) {
    const std::vector<std::string>& cale = p.dosar;
    if (cale.empty()) return "dai `dosar` (calea dosarului nou din View Map)";
    const std::string unita = CiteazaText(UnesteCaleaDosarului(cale));
    std::string neimportant;
    // With false the search creates nothing. An empty GUID means the folder is missing, the
    // expected case here, so the text of the failure is dropped.
    if (GasesteSauCreeazaDosarul(cale, false, neimportant) != API_Guid())
        schimbare.atentie = "dosarul " + unita + " e deja în View Map: rămâne cum e";
    schimbare.descriere = "Dosar nou în View Map " + unita + kFaraUndo;
    return "";
}

std::string AplicaDosarul(ParametriViewMap& p, SchimbareSetare&) {
    std::string eroare;
    // With true the missing folder is made; only an empty GUID counts as failure, so a folder made
    // since the proposal is accepted.
    if (GasesteSauCreeazaDosarul(p.dosar, true, eroare) == API_Guid()) return eroare;
    return "";
}

std::string PropuneVederea(ParametriViewMap& p, SchimbareSetare& schimbare) {
    const std::vector<std::string>& cale = p.dosar;
    API_NavigatorItem item;
    if (std::string eroare = GasesteVedereaDinViewMap(p.id, p.vedere, item); !eroare.empty()) return eroare;
    const std::string& nume_nou = p.nume_nou;
    if (nume_nou.size() > kOctetiNumeVedere) return "`nume_nou` are cel mult 120 de caractere";
    // At least one of settings, new name or folder must be asked for, else the description would
    // announce a change that does nothing.
    if (!CereSetariDeVedere(p.setari, true) && nume_nou.empty() && cale.empty())
        return "spune ce se schimbă la vedere: setările (combinatie_straturi, set_creioane, optiuni_vedere, stil_cote, "
               "filtru_renovare, suprascrieri, scara), `nume_nou` sau `dosar`";
    std::string lipsa;
    // `lipsa` gathers what the settings name and the project lacks. It becomes a warning, because
    // those things may still be created before the apply.
    std::string schimbari = DescrieSetarileVederii(p.setari, lipsa, true);
    // The comma goes in only after an earlier part: a new name and a folder give "numele X, mutată
    // în dosarul Y", a folder alone starts at "mutată".
    if (!nume_nou.empty()) schimbari += (schimbari.empty() ? "" : ", ") + std::string("numele ") + CiteazaText(nume_nou);
    if (!cale.empty())
        schimbari += (schimbari.empty() ? "" : ", ") + std::string("mutată în dosarul ") +
                     CiteazaText(UnesteCaleaDosarului(cale));
    schimbare.descriere = "Vederea " + CiteazaNumele(comenzi::Utf8DinUniString(GS::UniString(item.uName))) +
                          " din View Map: " + schimbari + kFaraUndo;
    if (!lipsa.empty()) schimbare.atentie = "nu există (încă) în proiect " + lipsa;
    return "";
}

// Settings, name and folder are applied in this order, and the first failure returns at once. The
// steps done before it stay done, as nothing here takes them back.
std::string AplicaVederea(ParametriViewMap& p, SchimbareSetare& schimbare) {
    const std::vector<std::string>& cale = p.dosar;
    API_NavigatorItem item;
    if (std::string eroare = GasesteVedereaDinViewMap(p.id, p.vedere, item); !eroare.empty()) return eroare;
    // Drops the warning left by an earlier step, so that the text tells only what happened at this
    // apply.
    schimbare.atentie.clear();
    if (CereSetariDeVedere(p.setari, true)) {
        if (std::string eroare = PuneSetarileVederii(p.setari, item, schimbare.atentie); !eroare.empty()) return eroare;
        // The settings have just changed the view, so the item is read anew before the rename
        // sends it back. The GUID is copied first because the call writes into the same `item` it
        // would be read from, and the map is set again after that.
        const API_Guid guid = item.guid;
        api::ItemulNavigatorului(&guid, &item);
        item.mapId = API_PublicViewMap;
    }
    if (const std::string& nume_nou = p.nume_nou; !nume_nou.empty()) {
        PuneNumeleItemului(item, nume_nou);
        if (const GSErrCode cod = api::SchimbaItemulNavigatorului(&item, nullptr); cod != NoError)
            return "numele vederii n-a putut fi pus (" + std::to_string(cod) + ")";
    }
    if (!cale.empty()) {
        std::string eroare;
        // Asked for last, so that a failure in the settings or the name leaves no new folder
        // behind.
        const API_Guid dosar = GasesteSauCreeazaDosarul(cale, true, eroare);
        if (dosar == API_Guid()) return eroare;
        if (const GSErrCode cod = MutaInDosar(item.guid, dosar); cod != NoError)
            return "vederea n-a putut fi mutată în dosarul " + CiteazaText(UnesteCaleaDosarului(cale)) + " (" +
                   std::to_string(cod) + ")";
    }
    return "";
}

// `dosar` is both an action and a member: under the action `vedere` the same member is the folder
// the view moves to.
constexpr ActiuneSectiune<ParametriViewMap> kActiuniViewMap[] = {
    {"dosar", PropuneDosarul, AplicaDosarul},
    {"vedere", PropuneVederea, AplicaVederea},
};
constexpr std::string_view kAlteActiuniViewMap =
    "la view_map, `actiune` e `dosar` (dosar nou) sau `vedere` (setările, numele sau dosarul unei vederi)";

}  // namespace

// One walk of the View Map fills both lists, so the folders and the views come from the same
// reading.
void CitesteViewMap(comenzi::Raspuns& obiect) {
    std::vector<DosarDinViewMap> dosare;
    const std::vector<VedereDinViewMap> vederi = ParcurgeViewMap(&dosare);
    obiect.Lista("dosare", [&](comenzi::Raspuns& lista) {
        // Each folder is written as an array of names, one for each level, so a name may itself
        // hold any separator.
        for (const DosarDinViewMap& dosar : dosare)
            lista.Lista([&](comenzi::Raspuns& cale) {
                for (const std::string& nume : dosar.cale) cale.Text(nume);
            });
    });
    obiect.Lista("vederi", [&](comenzi::Raspuns& lista) {
        for (const VedereDinViewMap& v : vederi)
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("id", v.item.guid.InText()).Text("nume", GS::UniString(v.item.uName));
                // `uiId` is a fixed array that may be full with no closing zero, so the length is
                // bounded by its size.
                const std::string ref(v.item.uiId, strnlen(v.item.uiId, sizeof v.item.uiId));
                if (!ref.empty()) o.Text("ref", ref);
                o.Texte("dosar", v.dosar);
                // The story number is written only for story views; other kinds get no `etaj`,
                // rather than a number that means nothing.
                if (v.item.itemType == API_StoryNavItem) o.Intreg("etaj", v.item.floorNum);
                ScrieSetarileVederii(o, v.item);
            });
    });
}

std::string PropuneViewMap(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    // Set before the request is read, so that a refused one carries it too: View Map changes don't
    // belong to the undo step.
    schimbare.anulare = modelare::Anulare::Niciuna();
    ParametriViewMap p;
    if (std::string eroare = CitesteParametriiViewMap(op, p); !eroare.empty()) return eroare;
    return PropuneActiunea(kActiuniViewMap, p, schimbare, kAlteActiuniViewMap);
}

// The request is parsed again and the view looked up again, so nothing found at the proposal is
// relied on here.
std::string AplicaViewMap(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriViewMap p;
    if (std::string eroare = CitesteParametriiViewMap(op, p); !eroare.empty()) return eroare;
    return AplicaActiunea(kActiuniViewMap, p, schimbare, kAlteActiuniViewMap);
}

}  // namespace setari

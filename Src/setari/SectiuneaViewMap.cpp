// The section "view_map": the View Map's folders and saved views with their settings, a new folder, and one
// view's settings, name and folder. These changes are the View Map's own, outside the change's undo step.
#include <cstring>
#include <string>
#include <vector>

#include "Api/ApelNavigator.hpp"
#include "json/MembriJson.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/DosareleViewMap.hpp"
#include "setari/ParcurgeViewMap.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/SetarileVederii.hpp"
#include "setari/VedereaDinViewMap.hpp"

namespace setari {

namespace {

// Compared with std::string::size(), so it bounds UTF-8 bytes and not letters: "ă" counts as two.
constexpr std::size_t kOctetiNumeVedere = 120;
constexpr char kFaraUndo[] = " (Undo n-o scoate; se schimbă din View Map)";

}  // namespace

void CitesteViewMap(comenzi::Raspuns& obiect) {
    std::vector<DosarDinViewMap> dosare;
    // One walk fills both the views and, through the pointer, the folders, so the two lists below
    // show the same state.
    const std::vector<VedereDinViewMap> vederi = ParcurgeViewMap(&dosare);
    obiect.Lista("dosare", [&](comenzi::Raspuns& lista) {
        // A folder is written as the list of names along its path, so a name containing a
        // separator character stays whole.
        for (const DosarDinViewMap& dosar : dosare)
            lista.Lista([&](comenzi::Raspuns& cale) {
                for (const std::string& nume : dosar.cale) cale.Text(nume);
            });
    });
    obiect.Lista("vederi", [&](comenzi::Raspuns& lista) {
        for (const VedereDinViewMap& v : vederi)
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("id", v.item.guid.InText()).Text("nume", GS::UniString(v.item.uName));
                // The length is bounded by the array's size, so an identifier that fills it
                // without a terminator is not read past its end.
                const std::string ref(v.item.uiId, strnlen(v.item.uiId, sizeof v.item.uiId));
                if (!ref.empty()) o.Text("ref", ref);
                o.Texte("dosar", v.dosar);
                if (v.item.itemType == API_StoryNavItem) o.Intreg("etaj", v.item.floorNum);
                ScrieSetarileVederii(o, v.item);
            });
    });
}

std::string PropuneViewMap(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    schimbare.separat = true;
    std::vector<std::string> cale;
    if (std::string eroare = CitesteCaleaDosarului(op, "dosar", cale); !eroare.empty()) return eroare;
    const std::string unita = CiteazaText(UnesteCaleaDosarului(cale));
    if (schimbare.actiune == "dosar") {
        if (cale.empty()) return "dai `dosar` (calea dosarului nou din View Map)";
        std::string neimportant;
        // With `false` the folder is only looked up. One that is found gives a warning and the
        // proposal goes on, because applying it simply finds the same folder; the lookup's message
        // is ignored, as a missing folder is the usual case here.
        if (!GasesteSauCreeazaDosarul(cale, false, neimportant).IsNull())
            schimbare.atentie = "dosarul " + unita + " e deja în View Map: rămâne cum e";
        schimbare.descriere = "Dosar nou în View Map " + unita + kFaraUndo;
        return "";
    }
    if (schimbare.actiune != "vedere")
        return "la view_map, `actiune` e `dosar` (dosar nou) sau `vedere` (setările, numele sau dosarul unei vederi)";
    API_NavigatorItem item;
    if (std::string eroare = GasesteVedereaDinViewMap(op, item); !eroare.empty()) return eroare;
    const std::string nume_nou = comenzi::IaText(op, "nume_nou");
    if (nume_nou.size() > kOctetiNumeVedere) return "`nume_nou` are cel mult 120 de caractere";
    if (!CereSetariDeVedere(op, true) && nume_nou.empty() && cale.empty())
        return "spune ce se schimbă la vedere: setările (combinatie_straturi, set_creioane, optiuni_vedere, stil_cote, "
               "filtru_renovare, suprascrieri, scara), `nume_nou` sau `dosar`";
    // Collects the named settings the project doesn't have. They become a warning further down and
    // don't refuse the proposal.
    std::string lipsa;
    std::string schimbari = DescrieSetarileVederii(op, lipsa, true);
    // The comma is added only when something stands before it, giving "numele X, mutată în dosarul
    // Y". The std::string is needed because two character pointers can't be added.
    if (!nume_nou.empty()) schimbari += (schimbari.empty() ? "" : ", ") + std::string("numele ") + CiteazaText(nume_nou);
    if (!cale.empty()) schimbari += (schimbari.empty() ? "" : ", ") + std::string("mutată în dosarul ") + unita;
    schimbare.descriere = "Vederea " + CiteazaText(comenzi::Utf8DinUniString(GS::UniString(item.uName))) +
                          " din View Map: " + schimbari + kFaraUndo;
    if (!lipsa.empty()) schimbare.atentie = "nu există (încă) în proiect " + lipsa;
    return "";
}

// Applies the settings, then the name, then the folder. The first failure returns, and the steps
// already made stay.
std::string AplicaViewMap(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    std::vector<std::string> cale;
    if (std::string eroare = CitesteCaleaDosarului(op, "dosar", cale); !eroare.empty()) return eroare;
    if (schimbare.actiune == "dosar") {
        std::string eroare;
        if (GasesteSauCreeazaDosarul(cale, true, eroare).IsNull()) return eroare;
        return "";
    }
    API_NavigatorItem item;
    if (std::string eroare = GasesteVedereaDinViewMap(op, item); !eroare.empty()) return eroare;
    // Drops the proposal's warning about missing settings, which may no longer hold;
    // PuneSetarileVederii gets the emptied text to fill with what it finds now.
    schimbare.atentie.clear();
    if (CereSetariDeVedere(op, true)) {
        if (std::string eroare = PuneSetarileVederii(op, item, schimbare.atentie); !eroare.empty()) return eroare;
        // The guid is copied because the call below refills `item`, and the key must not lie
        // inside the record being overwritten.
        const API_Guid guid = item.guid;
        // The view has just been changed, so its record is read afresh; otherwise the rename below
        // would send the old one back.
        api::ItemulNavigatorului(&guid, &item);
        // Set after the refill, so the rename names the public View Map whatever the read left in
        // this field.
        item.mapId = API_PublicViewMap;
    }
    if (const std::string nume_nou = comenzi::IaText(op, "nume_nou"); !nume_nou.empty()) {
        PuneNumeleItemului(item, nume_nou);
        if (const GSErrCode cod = api::SchimbaItemulNavigatorului(&item, nullptr); cod != NoError)
            return "numele vederii n-a putut fi pus (" + std::to_string(cod) + ")";
    }
    if (!cale.empty()) {
        std::string eroare;
        // With `true` the missing folder is created. This comes last, so a refusal of the settings
        // or the name leaves no new folder behind.
        const API_Guid dosar = GasesteSauCreeazaDosarul(cale, true, eroare);
        if (dosar.IsNull()) return eroare;
        if (const GSErrCode cod = MutaInDosar(item.guid, dosar); cod != NoError)
            return "vederea n-a putut fi mutată în dosarul " + CiteazaText(UnesteCaleaDosarului(cale)) + " (" +
                   std::to_string(cod) + ")";
    }
    return "";
}

}  // namespace setari

/*
 * Describes the project's layouts: paper size, master layout and the drawings placed on each, with
 * the scale and the source view of a drawing, followed by the view lists from `ScrieVederile`. The
 * guids come from the host in one block, may be narrowed by the `planse` filter and are capped.
 * Listing the drawings makes each layout the current database in turn, so the command notes the
 * current one first and returns to it after the loop. A part that cannot be read is left out of
 * the reply without failing the whole.
 */
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelElemente.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"
#include "json/Eroare.hpp"
#include "json/Parametri.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/ComenziPlanse.hpp"
#include "citire/HartileNavigatorului.hpp"
#include "model/ListeazaElementele.hpp"
#include "citire/PlanseDetalii.hpp"

namespace citire {

namespace {

constexpr std::int32_t kPlanseMaxime = 200;

// Sides are in millimetres, the shorter first; `NumesteFormatul` tries them both ways round.
struct FormatHartie {
    const char* nume;
    double scurta, lunga;
};
constexpr FormatHartie kFormateHartie[] = {
    {"A0", 841, 1189}, {"A1", 594, 841}, {"A2", 420, 594}, {"A3", 297, 420}, {"A4", 210, 297}};

const char* TipulVederii(std::int32_t tip) {
    switch (tip) {
        case 1: return "etaj";
        case 2: return "sectiune";
        case 3: return "detaliu";
        case 4: return "perspectiva";
        case 5: return "axonometrie";
        case 6:
        case 7:
        case 15: return "lista";
        case 8: return "cuprins";
        case 9:
        case 10: return "camera";
        case 11: return "fatada";
        case 12: return "fatada_interioara";
        case 13: return "foaie_lucru";
        case 14: return "document_3d";
        default: return "necunoscut";
    }
}

const char* TipulLegaturii(const API_DrawingLinkInfo& legatura) {
    switch (legatura.linkType) {
        // Only an internal view has a kind of its own; for the other links the link type decides
        // the word.
        case API_DrawingLink_InternalView: return TipulVederii(legatura.viewType);
        case API_DrawingLink_ExternalView: return "vedere_externa";
        case API_DrawingLink_Dwg: return "dwg";
        case API_DrawingLink_Pdf: return "pdf";
        case API_DrawingLink_Image: return "imagine";
        default: return "altul";
    }
}

// The text of a host block of zero-terminated UTF-16, released here.
std::string TextDinBloc(GSHandle& bloc) {
    std::string text;
    // A null block gives an empty text.
    if (bloc != nullptr) {
        text = comenzi::Utf8DinUniString(GS::UniString(reinterpret_cast<const char16_t*>(*bloc)));
        api::ElibereazaManer(bloc);
        // The handle is taken by reference and cleared, so a second call on it finds nothing to
        // release.
        bloc = nullptr;
    }
    return text;
}

void ScriePlansa(comenzi::Raspuns& p, const API_Guid& guid, const API_DatabaseInfo& info) {
    p.Text("id", guid.InText())
        .Text("ref", GS::UniString(info.ref))
        .Text("nume", GS::UniString(info.name))
        .Text("titlu", GS::UniString(info.title));
    API_LayoutInfo setari;
    if (api::SetarilePlansei(&setari, &guid) == NoError) {
        p.Rotunjit("latime_mm", setari.sizeX, 1)
            .Rotunjit("inaltime_mm", setari.sizeY, 1)
            .Text("format", NumesteFormatul(setari.sizeX, setari.sizeY));
    }
    // Stands outside the success branch, so the block is released even if the settings call
    // reports an error after filling it.
    if (setari.customData != nullptr) api::ElibereazaManer(setari.customData);
    API_DatabaseInfo master;
    master.typeID = APIWind_MasterLayoutID;
    // The layout's own record names its master by id; a second lookup gets the name.
    master.databaseUnId = info.masterLayoutUnId;
    if (api::InfoBaza(&master) == NoError) p.Text("master", GS::UniString(master.name));
    p.Lista("desene", [&](comenzi::Raspuns& desene) {
        API_DatabaseInfo baza = info;
        baza.typeID = APIWind_LayoutID;
        baza.databaseUnId = guid;
        // The element listing takes no database argument, so the layout has to be made current
        // first. If that fails, `desene` stays an empty list. The caller undoes the switch.
        if (api::SchimbaBaza(&baza) != NoError) return;
        std::vector<API_Guid> guiduri;
        if (!ListeazaElementeleDeTip(API_DrawingID, false, {}, guiduri)) return;
        for (const API_Guid& desen : guiduri) ScrieDesenul(desene, desen);
    });
}

}  // namespace

std::string NumesteFormatul(double latime, double inaltime) {
    for (const FormatHartie& f : kFormateHartie) {
        // Each side may be off by less than 3 mm: 1190 x 840 is still "A0 orizontal", while 1192 x
        // 841 is "nestandard".
        if (std::abs(latime - f.lunga) < 3 && std::abs(inaltime - f.scurta) < 3) return std::string(f.nume) + " orizontal";
        if (std::abs(latime - f.scurta) < 3 && std::abs(inaltime - f.lunga) < 3) return std::string(f.nume) + " vertical";
    }
    return "nestandard";
}

void ScrieDesenul(comenzi::Raspuns& desene, const API_Guid& guid) {
    API_DrawingType desen;
    desen.head.guid = guid;
    if (api::Desenul(&desen) != NoError) return;
    desene.Obiect([&](comenzi::Raspuns& d) {
        d.Text("id", guid.InText());
        // A ratio of zero or less is taken as 1, leaving the magnification alone to set the scale.
        const double r = desen.ratio > 0.0 ? desen.ratio : 1.0;
        const double rm = r * desen.magnification;
        // A ratio of 0.02 magnified by 0.5 gives 0.01, written as 100. The lower bound avoids a
        // division by zero and keeps the result under 1e9, which fits 32 bits.
        if (rm > 1e-9) d.Intreg("scara", static_cast<std::int32_t>(std::lround(1.0 / rm)));
        API_DrawingLinkInfo legatura;
        if (api::LegaturaDesenului(&guid, &legatura) != NoError) {
            // The texts are dropped; the calls are made to release blocks that may have been
            // filled despite the error.
            TextDinBloc(legatura.name);
            TextDinBloc(legatura.number);
            return;
        }
        d.Text("nume", TextDinBloc(legatura.name)).Text("numar", TextDinBloc(legatura.number));
        d.Text("tip", TipulLegaturii(legatura));
        if (legatura.viewDeleted) d.Bool("vedere_stearsa", true);
        // A navigator item is looked up only for an internal view with a guid, so other drawings
        // end here without the `sursa` members.
        if (legatura.linkType != API_DrawingLink_InternalView || legatura.viewGuid.IsNull()) return;
        d.Text("vedere_id", legatura.viewGuid.InText());
        API_NavigatorItem item;
        if (api::ItemulNavigatorului(&legatura.viewGuid, &item) != NoError) return;
        // `strnlen` stops at the end of the array, so `uiId` need not be zero-terminated.
        d.Text("sursa", GS::UniString(item.uName))
            .Text("sursa_ref", std::string(item.uiId, strnlen(item.uiId, sizeof item.uiId)))
            .Text("sursa_tip", FelulVederii(item.itemType));
        // The floor number is written only for story items.
        if (item.itemType == API_StoryNavItem) d.Intreg("etaj", item.floorNum);
    });
}

std::string ComandaPlanseDetalii(const std::string& parametri) {
    const auto citite = comenzi::Parametri::OriceText(parametri.empty() ? "{}" : parametri);
    // Left empty when `planse` is missing, and an empty set lets all layouts through.
    std::set<std::string> filtru;
    if (const auto planse = citite.Lista("planse")) {
        for (std::size_t i = 0; i < planse->Marime(); ++i)
            if (auto id = planse->Text(i)) filtru.insert(std::move(*id));
    }
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (api::ListaPlanselor(bloc.Adresa(), &numar) != NoError) throw comenzi::Eroare("plansele nu s-au putut citi");
    const std::size_t numar_citibil = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid));
    // Points into the block held by `bloc`, which must outlive it. With nothing to read the block
    // is not dereferenced.
    const auto* guiduri = numar_citibil == 0 ? nullptr : reinterpret_cast<const API_Guid*>(*bloc.Get());
    API_DatabaseInfo curenta;
    const bool are_curenta = api::BazaCurenta(&curenta) == NoError;

    comenzi::Raspuns raspuns;
    bool trunchiat = false;
    raspuns.Lista("planse", [&](comenzi::Raspuns& lista) {
        std::int32_t numarate = 0;
        for (std::size_t i = 0; i < numar_citibil; ++i) {
            if (!filtru.empty() && filtru.count(guiduri[i].InText()) == 0) continue;
            // Counted after the filter but before the record is read, so an unreadable layout uses
            // up a place as well. Exactly 200 matches are not marked as truncated; the 201st is.
            if (++numarate > kPlanseMaxime) {
                trunchiat = true;
                break;
            }
            API_DatabaseInfo info;
            info.typeID = APIWind_LayoutID;
            info.databaseUnId = guiduri[i];
            if (api::InfoBaza(&info) != NoError) continue;
            lista.Obiect([&](comenzi::Raspuns& p) { ScriePlansa(p, guiduri[i], info); });
        }
    });
    // Comes before `ScrieVederile`, which thus runs with the user's database current again.
    if (are_curenta) api::SchimbaBaza(&curenta);
    // Counts the layouts before the filter and the cap, so it can exceed the length of `planse`.
    raspuns.Intreg("total", static_cast<std::int32_t>(numar_citibil));
    if (trunchiat) raspuns.Bool("trunchiat", true);
    ScrieVederile(raspuns);
    return raspuns.Gata();
}

}  // namespace citire

/*
 * Writes the project's views, the view map's views and the view map's folders as three lists in
 * the open answer. The counts of dimensions, walls and roofs are gathered first, because counting
 * works on the host's current database and has to switch it. The database that was current at the
 * start is put back before any list is written. The lists are then filled from the stored counts.
 */
#include <cstring>
#include <map>
#include <vector>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelElemente.hpp"
#include "Api/ApelFerestre.hpp"
#include "citire/HartileNavigatorului.hpp"
#include "model/ListeazaElementele.hpp"
#include "citire/PlanseDetalii.hpp"
#include "model/GasesteBazaVederii.hpp"
#include "setari/vederi/ParcurgeViewMap.hpp"
#include "setari/vederi/SetarileVederii.hpp"

namespace citire {

namespace {

using PeEtaje = std::map<short, std::int32_t>;

// The elements of one type in the current database, counted; each whose header the host gives also per story.
std::int32_t Numara(API_ElemTypeID tip, PeEtaje* pe_etaje) {
    std::vector<API_Guid> guiduri;
    // A listing that fails gives 0, the same as a database without such elements.
    if (!ListeazaElementeleDeTip(tip, false, {}, guiduri)) return 0;
    // Without a map the headers are not read at all, which leaves just the total.
    for (std::size_t i = 0; pe_etaje != nullptr && i < guiduri.size(); ++i) {
        API_Elem_Head antet;
        antet.guid = guiduri[i];
        if (api::AntetElement(&antet) == NoError) ++(*pe_etaje)[antet.floorInd];
    }
    return static_cast<std::int32_t>(guiduri.size());
}

// A story without an entry counts as 0, and the lookup adds no entry to the map.
std::int32_t Din(const PeEtaje& harta, short etaj) {
    const auto gasit = harta.find(etaj);
    return gasit == harta.end() ? 0 : gasit->second;
}

std::string IdDinItem(const API_NavigatorItem& item) { return std::string(item.uiId, strnlen(item.uiId, sizeof item.uiId)); }

// Filter for the view map's list: items of other kinds are left out of it.
bool EVedereListata(std::int32_t tip) {
    return tip == 2 || tip == 3 || tip == 4 || tip == 20 || tip == 21 || tip == 22 || tip == 23;
}

}  // namespace

// Leaves the given database current, so the caller must restore the previous one. Returns -1 when
// the switch fails, which keeps that apart from 0 dimensions. Both kinds of dimensions add to the
// same story entries: 3 of one and 2 of the other on a story give 5.
std::int32_t NumaraCotele(const API_DatabaseInfo& baza, PeEtaje* pe_etaje) {
    if (api::SchimbaBaza(&baza) != NoError) return -1;
    return Numara(API_DimensionID, pe_etaje) + Numara(API_LevelDimensionID, pe_etaje);
}

void ScrieVederile(comenzi::Raspuns& raspuns) {
    API_DatabaseInfo curenta;
    const bool are_curenta = api::BazaCurenta(&curenta) == NoError;
    PeEtaje cote, pereti, acoperisuri;
    API_DatabaseInfo plan;
    plan.typeID = APIWind_FloorPlanID;
    // Must come before the wall and roof counts, which run on the floor plan this call makes
    // current.
    NumaraCotele(plan, &cote);
    Numara(API_WallID, &pereti);
    Numara(API_RoofID, &acoperisuri);

    const std::vector<API_NavigatorItem> vederi = ListeazaHartaProiectului();
    // Runs parallel to the list of views: each pass of the loop pushes exactly one value, even
    // when nothing was counted.
    std::vector<std::int32_t> cote_vederi;
    cote_vederi.reserve(vederi.size());
    for (const API_NavigatorItem& item : vederi) {
        // Stays -1 for views that are not counted or whose database is not found; the member is
        // then left out, while a real 0 is written.
        std::int32_t c = -1;
        if (item.itemType == API_StoryNavItem) {
            // Stories take their number from the floor plan's map, with no further switch of
            // database.
            c = Din(cote, item.floorNum);
        } else if (item.itemType == API_SectionNavItem || item.itemType == API_ElevationNavItem ||
                   item.itemType == API_InteriorElevationNavItem) {
            API_DatabaseInfo baza;
            if (modelare::GasesteBazaVederii(item, baza)) c = NumaraCotele(baza, nullptr);
        }
        cote_vederi.push_back(c);
    }
    // Has to follow the last count, since each section or elevation counted above leaves its own
    // database current.
    if (are_curenta) api::SchimbaBaza(&curenta);

    raspuns.Lista("vederi", [&](comenzi::Raspuns& lista) {
        for (std::size_t i = 0; i < vederi.size(); ++i) {
            const API_NavigatorItem& item = vederi[i];
            lista.Obiect([&](comenzi::Raspuns& v) {
                v.Text("id", item.guid.InText())
                    .Text("tip", FelulVederii(item.itemType))
                    .Text("nume", GS::UniString(item.uName))
                    .Text("ref", IdDinItem(item));
                if (item.itemType == API_StoryNavItem)
                    v.Intreg("etaj", item.floorNum)
                        .Intreg("pereti", Din(pereti, item.floorNum))
                        .Intreg("acoperisuri", Din(acoperisuri, item.floorNum));
                if (cote_vederi[i] >= 0) v.Intreg("cote", cote_vederi[i]);
            });
        }
    });
    // One walk gives both the views and the folders; the folders are kept for the last list.
    std::vector<setari::DosarDinViewMap> dosare;
    const std::vector<setari::VedereDinViewMap> din_harta = setari::ParcurgeViewMap(&dosare);
    raspuns.Lista("vederi_view_map", [&](comenzi::Raspuns& lista) {
        for (const setari::VedereDinViewMap& vedere : din_harta) {
            if (!EVedereListata(vedere.item.itemType)) continue;
            lista.Obiect([&](comenzi::Raspuns& v) {
                v.Text("id", vedere.item.guid.InText())
                    .Text("tip", FelulVederii(vedere.item.itemType))
                    .Text("nume", GS::UniString(vedere.item.uName));
                if (vedere.item.itemType == API_StoryNavItem) v.Intreg("etaj", vedere.item.floorNum);
                v.Texte("dosar", vedere.dosar);
                setari::ScrieSetarileVederii(v, vedere.item);
            });
        }
    });
    raspuns.Lista("dosare_view_map", [&](comenzi::Raspuns& lista) {
        // Each folder is written as the array of names on its path, whether or not a view listed
        // above lies in it.
        for (const setari::DosarDinViewMap& dosar : dosare)
            lista.Lista([&](comenzi::Raspuns& cale) {
                for (const std::string& nume : dosar.cale) cale.Text(nume);
            });
    });
}

}  // namespace citire

/*
 * Gathers the saved views, and on request the folders, of the public View Map by recursive
 * descent. ParcurgeViewMap chooses the start and hands one shared path to ParcurgeDosarulViewMap,
 * which adds a folder's name before entering it and takes it off afterwards, so each record copies
 * the path as it stands at that moment. A refused listing ends only its own branch.
 */
#include "setari/vederi/ParcurgeViewMap.hpp"

#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"
#include "json/Utf8DinUniString.hpp"

namespace setari {

namespace {

constexpr int kAdancimeMaxima = 8;
constexpr std::size_t kVederiMaxime = 500;

// The item's children as the host gives them, each with the View Map's number; false when refused.
bool Copiii(const API_NavigatorItem& item, std::vector<API_NavigatorItem>& copii) {
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (api::CopiiiItemului(&item, bloc.Adresa(), &numar) != NoError) return false;
    const auto* inregistrari = bloc.Get() == nullptr ? nullptr : reinterpret_cast<const API_NavigatorItem*>(*bloc.Get());
    const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_NavigatorItem));
    for (std::size_t i = 0; i < citibile; ++i) {
        copii.push_back(inregistrari[i]);
        // Set on the copy because the item goes back to the host when its own children are listed.
        copii.back().mapId = API_PublicViewMap;
    }
    return true;
}

}  // namespace

void ParcurgeDosarulViewMap(const API_NavigatorItem& item, std::vector<std::string>& cale, int adancime,
                            std::vector<VedereDinViewMap>& vederi, std::vector<DosarDinViewMap>* dosare) {
    // Checked on entering an item, not on adding a view: a folder with 600 views gives all 600,
    // and after that nothing more is opened. The start is depth 0, and an item at depth 8 still
    // lists its children.
    if (adancime > kAdancimeMaxima || vederi.size() > kVederiMaxime) return;
    std::vector<API_NavigatorItem> copii;
    if (!Copiii(item, copii)) return;
    for (const API_NavigatorItem& copil : copii) {
        if (copil.itemType == API_FolderNavItem) {
            cale.push_back(comenzi::Utf8DinUniString(GS::UniString(copil.uName)));
            if (dosare != nullptr) dosare->push_back({cale, copil.guid});
            ParcurgeDosarulViewMap(copil, cale, adancime + 1, vederi, dosare);
            cale.pop_back();
        } else {
            // An undefined item is not recorded, yet its children are walked, under the same path.
            if (copil.itemType != API_UndefinedNavItem) vederi.push_back({copil, cale});
            ParcurgeDosarulViewMap(copil, cale, adancime + 1, vederi, dosare);
        }
    }
}

std::vector<VedereDinViewMap> ParcurgeViewMap(std::vector<DosarDinViewMap>* dosare, API_Guid* start) {
    std::vector<VedereDinViewMap> vederi;
    API_NavigatorSet set;
    set.mapId = API_PublicViewMap;
    if (api::SetulNavigatorului(&set, 0) != NoError) return vederi;
    API_NavigatorItem inceput;
    inceput.guid = set.rootGuid;
    inceput.mapId = API_PublicViewMap;
    // A root that holds one folder alone: the walk starts in it.
    std::vector<API_NavigatorItem> copii;
    // With two children, or a single one that is no folder, the walk stays at the root.
    if (Copiii(inceput, copii) && copii.size() == 1 && copii[0].itemType == API_FolderNavItem) inceput = copii[0];
    if (start != nullptr) *start = inceput.guid;
    std::vector<std::string> cale;
    ParcurgeDosarulViewMap(inceput, cale, 0, vederi, dosare);
    return vederi;
}

}  // namespace setari

// The navigator: the maps' roots, children, items by GUID and the settings of saved views.
#include <algorithm>
#include <cstring>
#include <new>

#include "Simulata/Documentatie/HartaProiectului.hpp"
#include "Simulata/Documentatie/OperatiiNavigator.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// The UTF-8 bytes of a name, cut at the field's length, never inside a character.
template <std::size_t N>
void CopiazaNume(const std::string& nume, char (&camp)[N]) {
    std::memset(camp, 0, N);
    // The field's last byte is kept for the closing zero. In a field of 4 bytes, "abă" has the
    // bytes a, b, C4, 83: n starts at 3, byte 83 continues a character, so n drops to 2 and "ab"
    // remains.
    std::size_t n = std::min(nume.size(), N - 1);
    while (n > 0 && n < nume.size() && (static_cast<unsigned char>(nume[n]) & 0xC0) == 0x80) --n;
    std::memcpy(camp, nume.data(), n);
}

}  // namespace

// The map number in the set is the question and the root GUID the answer. Each map has a single
// set, so any index but 0 is a wrong id.
GSErrCode OperatiiNavigator::SetulNavigatorului(API_Token, API_NavigatorSet* set, std::int32_t index) {
    if (set == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (index != 0 || (set->mapId != API_ProjectMap && set->mapId != API_PublicViewMap)) return api::kIdGresit;
    set->rootGuid = RadacinaHartii(set->mapId);
    return NoError;
}

// Gives one level of children, chosen by the item's map number and GUID; deeper levels take
// further calls. The outputs are written only once the item is known.
GSErrCode OperatiiNavigator::CopiiiItemului(API_Token, const API_NavigatorItem* item, GSHandle* copii,
                                             std::int32_t* numar) {
    if (item == nullptr || copii == nullptr || numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    std::vector<API_NavigatorItem> gasiti;
    if (item->mapId == API_ProjectMap) {
        // The Project Map is flat: its root has all the items, and any other item has none. The
        // list is still built for those, to tell a known item, which succeeds with a count of 0,
        // from an unknown GUID.
        if (item->guid == RadacinaHartii(API_ProjectMap)) {
            gasiti = ItemiiHartiiProiectului(model);
        } else {
            const auto items = ItemiiHartiiProiectului(model);
            if (std::none_of(items.begin(), items.end(), [&](const auto& i) { return i.guid == item->guid; }))
                return api::kIdGresit;
        }
    } else if (item->mapId == API_PublicViewMap) {
        // Points into the model's own tree, at the top level for the root or at the found item's
        // children, so no subtree is copied.
        const std::vector<ItemViewMap>* sub = &model.documentatie.view_map;
        if (item->guid != RadacinaHartii(API_PublicViewMap)) {
            const ItemViewMap* gasit = CautaInViewMap(model.documentatie.view_map, item->guid);
            if (gasit == nullptr) return api::kIdGresit;
            sub = &gasit->copii;
        }
        // These children come without their map number. The caller must fill it in before passing
        // one back here, because the branch is chosen by it.
        for (const ItemViewMap& copil : *sub) gasiti.push_back(ItemDinViewMap(model, copil));
    } else {
        return api::kIdGresit;
    }
    *copii = nullptr;
    *numar = static_cast<std::int32_t>(gasiti.size());
    if (gasiti.empty()) return NoError;
    *copii = blocuri.Aloca(gasiti.size() * sizeof(API_NavigatorItem));
    auto* inregistrari = reinterpret_cast<API_NavigatorItem*>(**copii);
    for (std::size_t i = 0; i < gasiti.size(); ++i) new (&inregistrari[i]) API_NavigatorItem(gasiti[i]);
    return NoError;
}

// The Project Map is searched before the View Map, and its list is built anew for each call. The
// roots are not among the items of that list.
GSErrCode OperatiiNavigator::ItemulNavigatorului(API_Token, const API_Guid* guid, API_NavigatorItem* item) {
    if (guid == nullptr || item == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    for (const API_NavigatorItem& din_harta : ItemiiHartiiProiectului(model)) {
        if (din_harta.guid != *guid) continue;
        *item = din_harta;
        return NoError;
    }
    if (const ItemViewMap* gasit = CautaInViewMap(model.documentatie.view_map, *guid)) {
        *item = ItemDinViewMap(model, *gasit);
        // The map number is filled in here, unlike among the children, so this item can go
        // straight to CopiiiItemului.
        item->mapId = API_PublicViewMap;
        return NoError;
    }
    return api::kIdGresit;
}

GSErrCode OperatiiNavigator::SetarileVederii(API_Token, const API_NavigatorItem* item, API_NavigatorView* vedere_) {
    if (item == nullptr || vedere_ == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // Only the View Map's saved views keep settings; folders and the Project Map's items have none.
    const ItemViewMap* gasit = CautaInViewMap(proiect.Modelul().documentatie.view_map, item->guid);
    // The codes differ on purpose: a GUID outside the View Map is a wrong id, while a folder is
    // found but refused.
    if (gasit == nullptr) return api::kIdGresit;
    if (gasit->tip == API_FolderNavItem) return api::kRefuzat;
    const SetariVederiiSalvate& setari = gasit->setari;
    API_NavigatorView& v = *vedere_;
    // Starting from a fresh record matters, because the settings below are written only where the
    // view has them.
    v = API_NavigatorView();
    v.drawingScale = setari.scara;
    // Only a positive scale counts as saved; 0 goes over with the flag off.
    v.saveScale = setari.scara > 0;
    // A setting saved under no name is the view's own: the host hands it over as a block.
    auto pune = [&](const std::optional<std::string>& nume, auto& camp, bool& salveaza, GSHandle& proprie) {
        // Three cases: no value leaves the flag off, a name sets the flag and is copied, and an
        // empty name sets the flag, leaves the field empty and adds a block of 64 bytes.
        if (!nume) return;
        salveaza = true;
        CopiazaNume(*nume, camp);
        if (nume->empty()) proprie = blocuri.Aloca(64);
    };
    pune(setari.straturi, v.layerCombination, v.saveLayerCombination, v.layerStats);
    pune(setari.creioane, v.penSetName, v.savePenSet, v.penTable);
    pune(setari.optiuni, v.modelViewOptName, v.saveMVO, v.modelViewOpt);
    pune(setari.cote, v.dimName, v.saveDimensions, v.dimPrefs);
    v.renovationFilterGuid = setari.filtru;
    // Cut to one unit less than the field. The copy writes no closing zero and relies on the fresh
    // record for it.
    const auto suprascrieri = platforma::TaieUtf16(setari.suprascrieri.Unitati(), API_UniLongNameLen - 1);
    std::copy(suprascrieri.begin(), suprascrieri.end(), v.overrideCombination);
    return NoError;
}

GSErrCode OperatiiNavigator::NumeleFiltruluiDeRenovare(API_Token, const API_Guid* filtru, GS::UniString* nume) {
    if (filtru == nullptr || nume == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // The name is written only on a match, so an unknown filter leaves the caller's text as it
    // was.
    for (const auto& [guid, numele] : proiect.Modelul().documentatie.filtre_renovare) {
        if (guid != *filtru) continue;
        *nume = numele;
        return NoError;
    }
    return api::kIdGresit;
}

}  // namespace simulata

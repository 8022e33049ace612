/*
 * Builds navigator items from the model on each call and keeps nothing between calls. The roots,
 * the stories and the perspective get GUIDs computed from fixed tags and numbers, a database's
 * item gets one derived from its database, and a View Map item brings its own. An item handed out
 * earlier can therefore be found again by building the list anew and comparing GUIDs, as long as
 * the model still holds its source. Both maps fill an item's database record through the same
 * helpers.
 */
#include "Simulata/Documentatie/HartaProiectului.hpp"

#include <algorithm>
#include <cstring>

#include "Simulata/Documentatie/FerestreDocumentatie.hpp"

namespace simulata {

namespace {

// The tag in the second byte keeps the families apart: 0x01 for stories, 0x03 for the perspective,
// 0xF0 for the roots. The number fills the last two bytes, high byte first, so story -1 becomes
// 0xFFFF and ends in FF FF.
GS::Guid GuidFix(std::uint8_t fel, std::uint16_t numar) {
    std::array<std::uint8_t, 16> octeti{0xA0, fel, 0, 0, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0,
                                        static_cast<std::uint8_t>(numar >> 8), static_cast<std::uint8_t>(numar)};
    return GS::Guid(octeti);
}

// A database's item in the Project Map: a GUID of its own, made from the database's.
GS::Guid GuidulItemului(const GS::Guid& baza) {
    auto octeti = baza.Octeti();
    // The same two masks on every GUID keep different databases' items different. A database GUID
    // ending in 00 00 gives an item ending in A5 5A.
    octeti[15] ^= 0x5A;
    octeti[14] ^= 0xA5;
    return GS::Guid(octeti);
}

void CopiazaId(const std::string& id, char (&camp)[API_NavigatorIdLen]) {
    std::memset(camp, 0, sizeof camp);
    // One byte is kept for the closing zero that the memset left. The step back below acts only on
    // a text that was cut: id[n] is the first byte dropped, and while it continues a character,
    // the cut lies inside that character.
    std::size_t n = std::min(id.size(), sizeof camp - 1);
    while (n > 0 && n < id.size() && (static_cast<unsigned char>(id[n]) & 0xC0) == 0x80) --n;  // whole characters
    std::memcpy(camp, id.data(), n);
}

API_NavigatorItemTypeID FelulItemului(API_WindowTypeID tip) {
    switch (tip) {
        case APIWind_SectionID: return API_SectionNavItem;
        case APIWind_ElevationID: return API_ElevationNavItem;
        case APIWind_InteriorElevationID: return API_InteriorElevationNavItem;
        case APIWind_DetailID: return API_DetailDrawingNavItem;
        case APIWind_WorksheetID: return API_WorksheetDrawingNavItem;
        default: return API_UndefinedNavItem;
    }
}

void BazaPlanului(const Model& model, short etaj, API_DatabaseInfo& info) {
    info.typeID = APIWind_FloorPlanID;
    info.index = static_cast<std::int32_t>(IdBaza::Plan);
    // A story that is not in the model leaves the name empty and is no failure.
    const Etaj* gasit = CautaEtajul(model, etaj);
    CopiazaInCamp(gasit != nullptr ? gasit->nume : GS::UniString(), info.name);
}

}  // namespace

GS::Guid RadacinaHartii(API_NavigatorMapID harta) { return GuidFix(0xF0, static_cast<std::uint16_t>(harta)); }

std::vector<API_NavigatorItem> ItemiiHartiiProiectului(const Model& model) {
    std::vector<API_NavigatorItem> items;
    for (const Etaj& etaj : model.etaje) {
        API_NavigatorItem item;
        item.guid = GuidFix(0x01, static_cast<std::uint16_t>(etaj.index));
        CopiazaInCamp(etaj.nume, item.uName);
        CopiazaId(std::to_string(etaj.index), item.uiId);
        item.itemType = API_StoryNavItem;
        item.mapId = API_ProjectMap;
        item.floorNum = etaj.index;
        BazaPlanului(model, etaj.index, item.db);
        items.push_back(item);
    }
    for (const API_WindowTypeID tip :
         {APIWind_SectionID, APIWind_ElevationID, APIWind_InteriorElevationID, APIWind_DetailID, APIWind_WorksheetID}) {
        // The list is walked once for each kind, which groups the items by kind and keeps the
        // model's order within a kind.
        for (const BazaDocumentatie& baza : model.documentatie.baze) {
            if (baza.tip != tip) continue;
            API_NavigatorItem item;
            item.guid = GuidulItemului(baza.guid);
            CopiazaInCamp(baza.nume, item.uName);
            CopiazaId(baza.ref.InUtf8(), item.uiId);
            item.itemType = FelulItemului(tip);
            item.mapId = API_ProjectMap;
            CompleteazaInfoBaza(baza, item.db);
            items.push_back(item);
        }
    }
    API_NavigatorItem perspectiva;
    perspectiva.guid = GuidFix(0x03, 1);
    CopiazaInCamp(GS::UniString(u"3D generic"), perspectiva.uName);
    perspectiva.itemType = API_PerspectiveNavItem;
    perspectiva.mapId = API_ProjectMap;
    perspectiva.db.typeID = APIWind_3DModelID;
    items.push_back(perspectiva);
    return items;
}

API_NavigatorItem ItemDinViewMap(const Model& model, const ItemViewMap& sursa) {
    API_NavigatorItem item;
    item.guid = sursa.guid;
    CopiazaInCamp(sursa.nume, item.uName);
    CopiazaId(sursa.id, item.uiId);
    item.itemType = static_cast<API_NavigatorItemTypeID>(sursa.tip);
    item.mapId = static_cast<API_NavigatorMapID>(0);  // the host leaves it to the caller
    item.floorNum = sursa.etaj;
    item.customName = true;
    // The saved view's database decides first; its own kind counts only when that database is not
    // found. An item that fits no branch, such as a folder without a database, keeps the default
    // record.
    if (const BazaDocumentatie* baza = CautaBaza(model.documentatie, sursa.baza)) {
        CompleteazaInfoBaza(*baza, item.db);
    } else if (sursa.tip == API_StoryNavItem) {
        BazaPlanului(model, sursa.etaj, item.db);
    } else if (sursa.tip == API_PerspectiveNavItem || sursa.tip == API_AxonometryNavItem) {
        item.db.typeID = APIWind_3DModelID;
    }
    return item;
}

// Searches depth first, an item before its children. The pointer leads into the caller's tree and
// holds only until that tree changes.
const ItemViewMap* CautaInViewMap(const std::vector<ItemViewMap>& items, const GS::Guid& guid) {
    for (const ItemViewMap& item : items) {
        if (item.guid == guid) return &item;
        if (const ItemViewMap* gasit = CautaInViewMap(item.copii, guid)) return gasit;
    }
    return nullptr;
}

}  // namespace simulata

// The View Map's changes: a new folder, a move after a sibling, a clone of a Project Map view, an item's name and
// saved settings. The host makes them outside any undo step, so no Undo takes them back.
#include <algorithm>
#include <cstring>

#include "Simulata/Documentatie/HartaProiectului.hpp"
#include "Simulata/Documentatie/OperatiiNavigator.hpp"
#include "Simulata/GuidNou.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// Edits the View Map, a tree of items nested in vectors inside the project's documentation. Each
// operation checks its arguments, resolves the GUIDs to places in the tree, and hands the change
// to SchimbaDocumentatia as a lambda. The helpers search depth first and return pointers into
// those vectors, which hold only until a list is changed. For that reason the lambdas look their
// target up again in the documentation they receive, or put in a whole tree prepared beforehand.
// New and cloned items get a fresh GUID, reported to the caller only on success.
ItemViewMap* ItemulDinHarta(std::vector<ItemViewMap>& items, const GS::Guid& guid) {
    for (ItemViewMap& item : items) {
        if (item.guid == guid) return &item;
        if (ItemViewMap* gasit = ItemulDinHarta(item.copii, guid)) return gasit;
    }
    return nullptr;
}

// The children of the root or of an item; null when the GUID is neither.
std::vector<ItemViewMap>* CopiiiDinHarta(Documentatie& documentatie, const GS::Guid& parinte) {
    if (parinte == RadacinaHartii(API_PublicViewMap)) return &documentatie.view_map;
    ItemViewMap* item = ItemulDinHarta(documentatie.view_map, parinte);
    return item == nullptr ? nullptr : &item->copii;
}

// Where an item goes among `copii`: right after the sibling, or first when none is given; -1 when the sibling
// is not among them.
std::ptrdiff_t PozitiaDupaFrate(const std::vector<ItemViewMap>& copii, const API_Guid* frate) {
    if (frate == nullptr || frate->IsNull()) return 0;
    // With the sibling at index 1 of three children the result is 2, and after the last child it
    // is 3, the end of the list, so a result that is not negative is always a valid place to
    // insert.
    for (std::size_t i = 0; i < copii.size(); ++i)
        if (copii[i].guid == *frate) return static_cast<std::ptrdiff_t>(i) + 1;
    return -1;
}

// Counts the item itself as contained, so one test refuses a move under itself and under any of
// its descendants.
bool ContineItemul(const ItemViewMap& item, const GS::Guid& guid) {
    if (item.guid == guid) return true;
    return std::any_of(item.copii.begin(), item.copii.end(), [&](const ItemViewMap& c) { return ContineItemul(c, guid); });
}

// Takes the item out together with its whole subtree, which ends up in `scos`. When the GUID is
// not found, `scos` stays untouched.
bool ScoateDinHarta(std::vector<ItemViewMap>& items, const GS::Guid& guid, ItemViewMap& scos) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->guid == guid) {
            scos = std::move(*it);
            // The erase invalidates `it`, so the function returns at once, and the true result
            // stops the loops of the callers above it as well.
            items.erase(it);
            return true;
        }
        if (ScoateDinHarta(it->copii, guid, scos)) return true;
    }
    return false;
}

GS::UniString NumeleDinCamp(const char16_t* camp) { return GS::UniString(camp); }

// strnlen stops at the field's size, so a field filled to its last byte without a closing zero is
// read whole and no further.
template <std::size_t N>
std::string TextDinCamp(const char (&camp)[N]) {
    return std::string(camp, strnlen(camp, N));
}

// Compares the name's UTF-8 bytes exactly, so a different letter case counts as another name.
bool AreNumele(const std::vector<GS::UniString>& nume, const std::string& cautat) {
    return std::any_of(nume.begin(), nume.end(), [&](const GS::UniString& n) { return n.InUtf8() == cautat; });
}

bool AreAtributul(const Model& model, TipAtribut tip, const std::string& nume) {
    return std::any_of(model.atribute.begin(), model.atribute.end(),
                       [&](const Atribut& a) { return a.tip == tip && a.nume.InUtf8() == nume; });
}

// The settings of the record as the view will keep them; false when it names what the project lacks.
bool SetariDinInregistrare(const Model& model, const API_NavigatorView& v, SetariVederiiSalvate& setari) {
    // Starts from empty settings, so whatever the record does not save is dropped, not carried
    // over from the view. After a false result `setari` may be half filled; the caller passes a
    // working copy and discards it.
    setari = SetariVederiiSalvate();
    if (v.saveScale) {
        // Both ends are allowed: 1 and 100000 pass, 0 and 100001 are refused.
        if (v.drawingScale < 1 || v.drawingScale > 100000) return false;
        setari.scara = v.drawingScale;
    }
    // Ties together a save flag, the name from the record, the setting it goes to and whether the
    // project has that name, so the four named settings share one loop.
    struct Numita {
        bool salvata;
        std::string nume;
        std::optional<std::string>& tinta;
        bool exista;
    };
    const std::string straturi = TextDinCamp(v.layerCombination), creioane = TextDinCamp(v.penSetName),
                      optiuni = TextDinCamp(v.modelViewOptName), cote = TextDinCamp(v.dimName);
    const Numita numite[] = {
        {v.saveLayerCombination, straturi, setari.straturi, AreAtributul(model, TipAtribut::CombinatieStraturi, straturi)},
        {v.savePenSet, creioane, setari.creioane, AreAtributul(model, TipAtribut::SetCreioane, creioane)},
        {v.saveMVO, optiuni, setari.optiuni, AreNumele(model.documentatie.combinatii_vedere, optiuni)},
        {v.saveDimensions, cote, setari.cote, AreNumele(model.documentatie.stiluri_cote, cote)},
    };
    for (const Numita& n : numite) {
        if (!n.salvata) continue;
        // A name saves that setting; no name keeps the view's own.
        if (!n.nume.empty() && !n.exista) return false;
        // `n` is const, but `tinta` is a reference, so this writes into `setari`. An empty name is
        // stored as an empty string, which stays distinct from the unset value of a setting that
        // is not saved.
        n.tinta = n.nume;
    }
    if (!v.renovationFilterGuid.IsNull()) {
        const auto& filtre = model.documentatie.filtre_renovare;
        if (std::none_of(filtre.begin(), filtre.end(), [&](const auto& f) { return f.first == v.renovationFilterGuid; }))
            return false;
        setari.filtru = v.renovationFilterGuid;
    }
    // The combination has no save flag: an empty name means none, the same value a view gets when
    // its combination is deleted.
    setari.suprascrieri = NumeleDinCamp(v.overrideCombination);
    if (!setari.suprascrieri.IsEmpty()) {
        const auto& toate = model.documentatie.suprascrieri;
        if (std::none_of(toate.begin(), toate.end(), [&](const auto& s) { return s.nume == setari.suprascrieri; }))
            return false;
    }
    return true;
}

}  // namespace

GSErrCode OperatiiNavigator::ItemNouInNavigator(API_Token, API_NavigatorItem* item, API_NavigatorView*,
                                                const API_Guid* parinte, const API_Guid* frate) {
    if (item == nullptr || parinte == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // Only folders are made here; views come from the Project Map by a clone.
    if (item->mapId != API_PublicViewMap || item->itemType != API_FolderNavItem) return api::kRefuzat;
    const GS::UniString nume = NumeleDinCamp(item->uName);
    if (nume.IsEmpty()) return api::kParametriGresiti;
    // A copy, because CopiiiDinHarta needs a documentation it may change; here it serves to check
    // the parent and to work out the position.
    Documentatie documentatie = proiect.Modelul().documentatie;
    std::vector<ItemViewMap>* copii = CopiiiDinHarta(documentatie, *parinte);
    if (copii == nullptr) return api::kIdGresit;
    const std::ptrdiff_t pozitie = PozitiaDupaFrate(*copii, frate);
    if (pozitie < 0) return api::kIdGresit;
    ItemViewMap dosar;
    dosar.guid = GuidNou();
    dosar.tip = API_FolderNavItem;
    dosar.nume = nume;
    const GSErrCode cod = proiect.SchimbaDocumentatia([&](Documentatie& d) {
        // `copii` points into the local copy, so the parent is looked up again in the project's
        // own tree. It was found there a moment ago, hence no null check.
        std::vector<ItemViewMap>& tinta = *CopiiiDinHarta(d, *parinte);
        tinta.insert(tinta.begin() + pozitie, dosar);
    });
    if (cod == NoError) item->guid = dosar.guid;
    return cod;
}

GSErrCode OperatiiNavigator::MutaItemulNavigatorului(API_Token, const API_Guid* item, const API_Guid* parinte,
                                                     const API_Guid* frate) {
    if (item == nullptr || parinte == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // The move is carried out on this copy, so a sibling that turns out to be missing after the
    // item was taken out leaves the project untouched.
    Documentatie documentatie = proiect.Modelul().documentatie;
    const ItemViewMap* mutat = ItemulDinHarta(documentatie.view_map, *item);
    if (mutat == nullptr || CopiiiDinHarta(documentatie, *parinte) == nullptr) return api::kIdGresit;
    // An item never goes under itself, nor after itself.
    if (ContineItemul(*mutat, *parinte) || (frate != nullptr && *frate == *item)) return api::kRefuzat;
    ItemViewMap scos;
    ScoateDinHarta(documentatie.view_map, *item, scos);
    // The parent and position are found after the removal, which shifts the items. Moving A after
    // C in A, B, C: without A, C is at index 1, the position is 2 and the result is B, C, A.
    // Counted before the removal it would be 3, past the end.
    std::vector<ItemViewMap>& copii = *CopiiiDinHarta(documentatie, *parinte);
    const std::ptrdiff_t pozitie = PozitiaDupaFrate(copii, frate);
    if (pozitie < 0) return api::kIdGresit;
    copii.insert(copii.begin() + pozitie, std::move(scos));
    return proiect.SchimbaDocumentatia([&](Documentatie& d) { d.view_map = std::move(documentatie.view_map); });
}

// Makes a new item from a Project Map view and adds it as the last child of the parent, with a
// GUID of its own. There is no sibling to place it by.
GSErrCode OperatiiNavigator::CloneazaInViewMap(API_Token, const API_Guid* sursa, const API_Guid* parinte, API_Guid* nou) {
    if (sursa == nullptr || parinte == nullptr || nou == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const auto items = ItemiiHartiiProiectului(model);
    const auto gasit = std::find_if(items.begin(), items.end(), [&](const API_NavigatorItem& i) { return i.guid == *sursa; });
    // Only a view of the Project Map is cloned.
    if (gasit == items.end()) return api::kRefuzat;
    Documentatie documentatie = model.documentatie;
    if (CopiiiDinHarta(documentatie, *parinte) == nullptr) return api::kIdGresit;
    ItemViewMap clona;
    clona.guid = GuidNou();
    clona.tip = gasit->itemType;
    clona.nume = NumeleDinCamp(gasit->uName);
    clona.id = TextDinCamp(gasit->uiId);
    clona.etaj = gasit->floorNum;
    // The plan's scale is the default; a view whose database is found among the documentation's
    // takes that one's scale, even if it has none.
    std::optional<double> scara = model.documentatie.scara_plan;
    if (const BazaDocumentatie* baza = CautaBaza(model.documentatie, gasit->db.databaseUnId)) {
        clona.baza = baza->guid;
        scara = baza->scara;
    }
    // Adding 0.5 before the cut rounds to the nearest whole scale: 33.6 gives 34 and 99.4 gives
    // 99. A scale that is missing or out of range leaves the setting unset.
    if (scara && *scara >= 1.0 && *scara <= 100000.0) clona.setari.scara = static_cast<int>(*scara + 0.5);
    const GSErrCode cod = proiect.SchimbaDocumentatia([&](Documentatie& d) { CopiiiDinHarta(d, *parinte)->push_back(clona); });
    if (cod == NoError) *nou = clona.guid;
    return cod;
}

GSErrCode OperatiiNavigator::SchimbaItemulNavigatorului(API_Token, API_NavigatorItem* item, API_NavigatorView* vedere_) {
    if (item == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const ItemViewMap* gasit = CautaInViewMap(model.documentatie.view_map, item->guid);
    if (gasit == nullptr) return api::kIdGresit;
    // Name and settings are prepared on a copy, so an error in the settings does not leave a new
    // name behind.
    ItemViewMap schimbat = *gasit;
    // The item's name counts only with its own-name flag; the host refuses an empty one.
    if (item->customName) {
        const GS::UniString nume = NumeleDinCamp(item->uName);
        if (nume.IsEmpty()) return api::kParametriGresiti;
        schimbat.nume = nume;
    }
    if (vedere_ != nullptr) {
        // A folder has no view settings, so passing any for it is refused, together with the name
        // change in the same call.
        if (gasit->tip == API_FolderNavItem) return api::kRefuzat;
        if (!SetariDinInregistrare(model, *vedere_, schimbat.setari)) return api::kIdGresit;
    }
    // Copies over just the name and the settings; the item's children, kind and GUID stay as the
    // tree has them.
    return proiect.SchimbaDocumentatia([&](Documentatie& d) {
        ItemViewMap* tinta = ItemulDinHarta(d.view_map, item->guid);
        tinta->nume = schimbat.nume;
        tinta->setari = schimbat.setari;
    });
}

}  // namespace simulata

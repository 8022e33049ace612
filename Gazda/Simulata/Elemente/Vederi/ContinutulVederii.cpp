/*
 * Computes how much of a sheet a placed drawing covers, starting from the GUID of the source it
 * shows. IntindereaDesenului drives the chain: the GUID is resolved to a navigator item, the item
 * to a content box in the source's metres, and that box is scaled and moved to the drawing's
 * position. A step that finds nothing ends the chain with an empty optional, and the drawing then
 * shrinks to a point. Nothing is cached here, so each call reads the model as it stands.
 */
#include "Simulata/Elemente/Vederi/ContinutulVederii.hpp"

#include <algorithm>
#include <cmath>

#include "Simulata/Documentatie/HartaProiectului.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Vederi/ElementeInSectiune.hpp"

namespace simulata {

namespace {

// Grows a box from nothing: the limits start inverted, so the first accepted box replaces them
// all. The `gol` flag, not the limits, tells whether anything was added.
struct CutieDeschisa {
    API_Box cutie{1e30, 1e30, -1e30, -1e30};
    bool gol = true;
    void Adauga(double x1, double y1, double x2, double y2) {
        // One NaN or infinite coordinate makes the sum non-finite, so such a box is left out whole
        // and cannot spoil the union.
        if (!std::isfinite(x1 + y1 + x2 + y2)) return;
        cutie.xMin = std::min(cutie.xMin, x1), cutie.yMin = std::min(cutie.yMin, y1);
        cutie.xMax = std::max(cutie.xMax, x2), cutie.yMax = std::max(cutie.yMax, y2);
        gol = false;
    }
    std::optional<API_Box> Rezultat() const { return gol ? std::nullopt : std::optional<API_Box>(cutie); }
};

// Without a story the elements of the whole database count; with one, only those on that story.
std::optional<API_Box> ElementeleBazei(const Model& model, IdBaza baza, std::optional<short> etaj) {
    CutieDeschisa cutie;
    for (const Element& element : model.elemente) {
        if (element.baza != baza || (etaj && element.etaj != *etaj)) continue;
        // Markers are not content: counting them would stretch the box beyond what the view shows.
        if (element.tip == TipElement::Sectiune || element.tip == TipElement::Fatada) continue;
        const API_Box3D c = CutiaElementului(model, element);
        cutie.Adauga(c.xMin, c.yMin, c.xMax, c.yMax);
    }
    return cutie.Rezultat();
}

}  // namespace

std::optional<API_NavigatorItem> ItemulSursei(const Model& model, const GS::Guid& guid) {
    for (const API_NavigatorItem& item : ItemiiHartiiProiectului(model))
        if (item.guid == guid) return item;
    if (const ItemViewMap* vedere = CautaInViewMap(model.documentatie.view_map, guid)) {
        API_NavigatorItem item = ItemDinViewMap(model, *vedere);
        // Set after the conversion, so that a caller can tell a view from a Project Map item.
        item.mapId = API_PublicViewMap;
        return item;
    }
    return std::nullopt;
}

std::optional<API_Box> ContinutulSursei(const Model& model, const API_NavigatorItem& item) {
    switch (item.itemType) {
        case API_StoryNavItem:
            return ElementeleBazei(model, IdBaza::Plan, item.floorNum);
        case API_SectionNavItem:
        case API_ElevationNavItem:
        case API_InteriorElevationNavItem: {
            const Element* marcaj = MarcajulBazei(model, item.db.databaseUnId);
            if (marcaj == nullptr) return std::nullopt;
            CutieDeschisa cutie;
            // These boxes are already in the view's coordinates, so x runs along the marker line
            // and y is height; the depth is dropped.
            for (const ElementInSectiune& vazut : ElementeleVazute(model, *marcaj))
                cutie.Adauga(vazut.cutie.xMin, vazut.cutie.yMin, vazut.cutie.xMax, vazut.cutie.yMax);
            return cutie.Rezultat();
        }
        case API_WorksheetDrawingNavItem: {
            const BazaDocumentatie* baza = CautaBaza(model.documentatie, item.db.databaseUnId);
            if (baza == nullptr) return std::nullopt;
            // The database's number doubles as the `IdBaza` its elements carry.
            return ElementeleBazei(model, static_cast<IdBaza>(baza->numar), std::nullopt);
        }
        case API_DetailDrawingNavItem:
        case API_DocumentFrom3DNavItem:
            return API_Box{0.0, 0.0, 10.0, 6.0};
        default:
            return std::nullopt;
    }
}

double ScaraSursei(const Model& model, const API_NavigatorItem& item) {
    double scara = 0.0;
    if (const ItemViewMap* vedere = CautaInViewMap(model.documentatie.view_map, item.guid))
        scara = vedere->setari.scara;
    // A missing view and a saved scale of zero or less both fall through to the database's scale;
    // for a story that is the plan's.
    if (scara <= 0.0) {
        std::optional<double> a_bazei;
        if (item.itemType == API_StoryNavItem) a_bazei = model.documentatie.scara_plan;
        else if (const BazaDocumentatie* baza = CautaBaza(model.documentatie, item.db.databaseUnId)) a_bazei = baza->scara;
        scara = a_bazei.value_or(0.0);
    }
    // A fraction is turned over, so 0.02 becomes 50. The result is at least 1, which lets
    // IntindereaDesenului divide by it.
    if (scara > 0.0 && scara < 1.0) scara = 1.0 / scara;
    return scara >= 1.0 ? scara : 100.0;
}

API_Box IntindereaDesenului(const Model& model, const Element& desen) {
    const CampuriDesen& c = desen.tipizate.Ale<CampuriDesen>();
    const Punct pozitie = c.origine_citit();
    // With an unreadable GUID, an unknown source or no content, the extent stays this point of no
    // size.
    API_Box intindere{pozitie.x, pozitie.y, pozitie.x, pozitie.y};
    GS::Guid guid;
    if (guid.DinText(c.sursa_citit())) {
        if (const std::optional<API_NavigatorItem> item = ItemulSursei(model, guid)) {
            if (const std::optional<API_Box> continut = ContinutulSursei(model, *item)) {
                // Sheet metres per source metre. With ratio 1 and scale 100, k is 0.01, so a 10 ×
                // 6 m box placed at (1, 2) reaches from (1, 2) to (1.1, 2.06).
                const double k = c.raport_citit() / ScaraSursei(model, *item);
                intindere = {pozitie.x + continut->xMin * k, pozitie.y + continut->yMin * k,
                             pozitie.x + continut->xMax * k, pozitie.y + continut->yMax * k};
            }
        }
    }
    const Puncte decupaj = c.decupaj_citit();
    if (c.decupat_citit() && !decupaj.empty()) {
        CutieDeschisa cadru;
        for (const Punct& p : decupaj) cadru.Adauga(p.x, p.y, p.x, p.y);
        // The frame is compared in sheet coordinates, hence after scaling. An extent wholly
        // outside it collapses onto the nearest edge instead of turning inside out.
        intindere.xMin = std::clamp(intindere.xMin, cadru.cutie.xMin, cadru.cutie.xMax);
        intindere.xMax = std::clamp(intindere.xMax, cadru.cutie.xMin, cadru.cutie.xMax);
        intindere.yMin = std::clamp(intindere.yMin, cadru.cutie.yMin, cadru.cutie.yMax);
        intindere.yMax = std::clamp(intindere.yMax, cadru.cutie.yMin, cadru.cutie.yMax);
    }
    return intindere;
}

}  // namespace simulata

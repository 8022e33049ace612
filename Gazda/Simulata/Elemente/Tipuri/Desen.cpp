// Drawings on a layout. One read from the project file keeps the place and size the file gives; one the Drawing
// tool made shows a navigator item of the project, from an anchor at a position, at a ratio to the item's own
// scale, cut or not by a frame whose polygon the memo holds (Elemente/Vederi/ContinutulVederii.hpp).
#include <cmath>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Vederi/ContinutulVederii.hpp"

namespace simulata {

namespace tipuri {
namespace {

bool DesenInPlanul(const API_Coord& c) { return Finit({c.x, c.y}) && InPlan(c.x) && InPlan(c.y); }

// The view type a drawing's link names for a navigator item of the project (0 for one no drawing shows): the
// host's numbers, as a drawing read from a project file carries them.
int TipulVederiiItemului(API_NavigatorItemTypeID tip) {
    switch (tip) {
        case API_StoryNavItem: return 1;
        case API_SectionNavItem: return 2;
        case API_DetailDrawingNavItem: return 3;
        case API_PerspectiveNavItem: return 4;
        case API_AxonometryNavItem: return 5;
        case API_ListNavItem: return 6;
        case API_ScheduleNavItem: return 7;
        case API_TocNavItem: return 8;
        case API_ElevationNavItem: return 11;
        case API_InteriorElevationNavItem: return 12;
        case API_WorksheetDrawingNavItem: return 13;
        case API_DocumentFrom3DNavItem: return 14;
        default: return 0;
    }
}

// A tool's drawing as the layout shows it: its scale (the source's own, by the ratio) and its place and size on
// the sheet, worked out from the source, kept beside the fields it was made with, as a drawing read from a file
// has them.
void PuneScaraSiLocul(const Model& model, Element& desen) {
    CampuriDesen& c = desen.tipizate.Ale<CampuriDesen>();
    GS::Guid guid;
    if (!c.raport || !guid.DinText(c.sursa_citit())) return;
    if (const std::optional<API_NavigatorItem> item = ItemulSursei(model, guid))
        c.scara_pune(c.raport_citit() / ScaraSursei(model, *item));
    const API_Box cutie = IntindereaDesenului(model, desen);
    c.pozitie_pune({cutie.xMin * 1000.0, cutie.yMin * 1000.0});
    c.marime_pune({(cutie.xMax - cutie.xMin) * 1000.0, (cutie.yMax - cutie.yMin) * 1000.0});
}

struct Desen : Nemapat, CuCampuri<CampuriDesen> {
    using CuCampuri<CampuriDesen>::CitesteCamp;
    using CuCampuri<CampuriDesen>::AreCampuri;
    using CuCampuri<CampuriDesen>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere& context, API_Element& e) {
        const CampuriDesen& c = element.tipizate.Ale<CampuriDesen>();
        API_DrawingElemType& d = e.drawing;
        d.drawingGuid.DinText(c.sursa_citit());
        d.anchorPoint = static_cast<short>(c.ancora_citit());
        d.pos = Coord(c.origine_citit());
        d.ratio = c.raport_citit();
        d.isCutWithFrame = c.decupat_citit();
        const std::size_t colturi = c.decupaj_citit().size();
        d.poly = colturi == 0 ? API_Polygon{} : API_Polygon{static_cast<std::int32_t>(colturi), 1, 0};
        if (c.raport) {
            d.bounds = IntindereaDesenului(context.model, element);
        } else {
            // As the file places it: from its lower left corner, its size.
            const Punct p = c.pozitie_citit(), m = c.marime_citit();
            d.bounds = {p.x / 1000.0, p.y / 1000.0, (p.x + m.x) / 1000.0, (p.y + m.y) / 1000.0};
        }
    }

    // The source must be a view of this project (a nil one leaves it); the ratio above 0; the frame's polygon one closed ring of at
    // least four coordinates.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_DrawingElemType& d = a.e.drawing;
        CampuriDesen& c = tinta.tipizate.Ale<CampuriDesen>();
        if (a.marcat(d.drawingGuid) && !d.drawingGuid.IsNull()) {
            const std::optional<API_NavigatorItem> item = ItemulSursei(a.model, d.drawingGuid);
            if (!item) return api::kIdGresit;
            c.sursa_pune(d.drawingGuid.InText());
            LegaturaDesen legatura;
            legatura.fel_pune(1);
            legatura.tip_vedere_pune(TipulVederiiItemului(item->itemType));
            legatura.vedere_pune(d.drawingGuid.InText());
            legatura.nume_pune(GS::UniString(item->uName).InUtf8());
            legatura.numar_pune(item->uiId);
            c.legatura_pune(legatura);
        }
        if (a.marcat(d.anchorPoint)) {
            if (d.anchorPoint < 0 || d.anchorPoint > 9) return api::kParametriGresiti;
            c.ancora_pune(d.anchorPoint);
        }
        if (a.marcat(d.pos)) {
            if (!DesenInPlanul(d.pos)) return api::kParametriGresiti;
            c.origine_pune(PunctDin(d.pos));
        }
        // A ratio of 0 is the record of a drawing the file placed, which has none.
        if (a.marcat(d.ratio) && (d.ratio != 0.0 || c.raport)) {
            if (!std::isfinite(d.ratio) || d.ratio <= 0.0) return api::kParametriGresiti;
            c.raport = d.ratio;  // kept even at its default: it tells a tool's drawing from the file's
        }
        if (a.marcat(d.isCutWithFrame)) c.decupat_pune(d.isCutWithFrame);
        if (a.marcat(d.poly)) {
            Puncte cadru;
            if (d.poly.nCoords > 0) {
                if (d.poly.nSubPolys != 1 || d.poly.nArcs != 0 || d.poly.nCoords < 4 || a.memo == nullptr ||
                    NumarInBloc<API_Coord>(a.blocuri, a.memo->coords) < static_cast<std::size_t>(d.poly.nCoords) + 1)
                    return api::kPoligonGresit;
                const auto* coords = reinterpret_cast<const API_Coord*>(*a.memo->coords);
                for (std::int32_t i = 1; i <= d.poly.nCoords; ++i) {
                    if (!DesenInPlanul(coords[i])) return api::kPoligonGresit;
                    cadru.push_back(PunctDin(coords[i]));
                }
                if (!(cadru.front() == cadru.back())) return api::kPoligonGresit;
            }
            c.decupaj_pune(cadru);
        }
        if (a.nou && c.sursa_citit().empty() && !c.legatura) return api::kParametriGresiti;  // it shows something
        PuneScaraSiLocul(a.model, tinta);
        return NoError;
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        const Puncte cadru = element.tipizate.Ale<CampuriDesen>().decupaj_citit();
        if ((masca & api::kMemoPoligon) == 0 || cadru.empty()) return;
        std::vector<API_Coord> coords{API_Coord{}};
        for (const Punct& p : cadru) coords.push_back(Coord(p));
        memo.coords = BlocCu(blocuri, coords);
        memo.pends = BlocCu(blocuri, std::vector<std::int32_t>{0, static_cast<std::int32_t>(cadru.size())});
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipDesen = DescriptorDin<tipuri::Desen>();

}  // namespace simulata

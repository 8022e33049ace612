// Fills and polylines, each with its outline's counts in its own part of the record; a fill shows its pattern,
// a polyline is open unless its line ends where it starts.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

// A colour of its own, as the list keeps it: red, green and blue from 0 to 1; none for the pen's.
bool UmpleCuloarea(const Numere& culoare, API_RGBColor& rgb) {
    if (culoare.size() != 3) return false;
    rgb = API_RGBColor{culoare[0], culoare[1], culoare[2]};
    return true;
}
bool CuloareBuna(const API_RGBColor& c) {
    for (const double canal : {c.f_red, c.f_green, c.f_blue})
        if (!(canal >= 0.0 && canal <= 1.0)) return false;
    return true;
}

struct Hasura : CuCampuri<CampuriHasura> {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriHasura& c = element.tipizate.Ale<CampuriHasura>();
        API_HatchType& h = e.hatch;
        h.poly = PoligonulElementului(element);
        h.fillInd = c.hasura_citit();
        h.showArea = c.arie_afisata_citit();
        h.buildingMaterialFill = c.arata_material_citit();
        h.buildMatInd = c.material_citit();
        h.fillPen = static_cast<short>(c.creion_citit());
        h.contPen = static_cast<short>(c.creion_contur_citit());
        h.bkgPen = static_cast<short>(c.creion_fundal_citit());
        h.contLtypeInd = c.tip_linie_contur_citit();
        h.useFillRGB = UmpleCuloarea(c.culoare_citit(), h.fillRGB);
        h.useBkgRGB = UmpleCuloarea(c.culoare_fundal_citit(), h.bkgRGB);
        if (const Numere o = c.orientare_citit(); o.size() == 7)
            h.orientation = API_HatchOrientation{static_cast<std::int32_t>(o[0]), {o[1], o[2]}, o[3], o[4], o[5], o[6]};
    }

    // A new fill needs its outline in the memo; the pattern must be one of the project's fills, the building
    // material one of its materials, the pens from 1 to 255 (the contour's and background's 0 too: none), the
    // contour's line type one of its line types, the colours' channels from 0 to 1 and the orientation's kind from
    // 0 to 2 with finite values.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        if (const GSErrCode cod = a.IaConturul(a.e.hatch.poly, true, tinta)) return cod;
        const API_HatchType& h = a.e.hatch;
        CampuriHasura& campuri = tinta.tipizate.Ale<CampuriHasura>();
        const auto gresit = [&](const auto& camp, bool bun) { return a.marcat(camp) && !bun; };
        const API_HatchOrientation& o = h.orientation;
        if (gresit(h.fillPen, CreionBun(h.fillPen)) || gresit(h.contPen, h.contPen == 0 || CreionBun(h.contPen)) ||
            gresit(h.bkgPen, h.bkgPen == 0 || CreionBun(h.bkgPen)) ||
            gresit(h.fillRGB, !h.useFillRGB || CuloareBuna(h.fillRGB)) ||
            gresit(h.bkgRGB, !h.useBkgRGB || CuloareBuna(h.bkgRGB)) ||
            gresit(o, o.type >= 0 && o.type <= 2 &&
                          Finit({o.origo.x, o.origo.y, o.matrix00, o.matrix10, o.matrix01, o.matrix11})))
            return api::kParametriGresiti;
        if (a.marcat(h.fillInd) && h.fillInd != 0)
            if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Hasura, h.fillInd)) return cod;
        if (a.marcat(h.buildMatInd) && h.buildMatInd != 0)
            if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Material, h.buildMatInd)) return cod;
        if (a.marcat(h.contLtypeInd) && h.contLtypeInd != 0)
            if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Linie, h.contLtypeInd)) return cod;
        // A fill that shows a building material must name one.
        const bool material = a.marcat(h.buildingMaterialFill) ? h.buildingMaterialFill : campuri.arata_material_citit();
        const int index_material = a.marcat(h.buildMatInd) ? h.buildMatInd : campuri.material_citit();
        if (material && index_material == 0) return api::kParametriGresiti;
        if (a.marcat(h.showArea)) campuri.arie_afisata_pune(h.showArea);
        if (a.marcat(h.fillInd)) campuri.hasura_pune(h.fillInd);
        if (a.marcat(h.buildingMaterialFill)) campuri.arata_material_pune(h.buildingMaterialFill);
        if (a.marcat(h.buildMatInd)) campuri.material_pune(h.buildMatInd);
        if (a.marcat(h.fillPen)) campuri.creion_pune(h.fillPen);
        if (a.marcat(h.contPen)) campuri.creion_contur_pune(h.contPen);
        if (a.marcat(h.bkgPen)) campuri.creion_fundal_pune(h.bkgPen);
        if (a.marcat(h.contLtypeInd)) campuri.tip_linie_contur_pune(h.contLtypeInd);
        const auto culoare = [](bool are, const API_RGBColor& c) {
            return are ? Numere{c.f_red, c.f_green, c.f_blue} : Numere{};
        };
        if (a.marcat(h.useFillRGB) || a.marcat(h.fillRGB)) campuri.culoare_pune(culoare(h.useFillRGB, h.fillRGB));
        if (a.marcat(h.useBkgRGB) || a.marcat(h.bkgRGB))
            campuri.culoare_fundal_pune(culoare(h.useBkgRGB, h.bkgRGB));
        if (a.marcat(o)) {
            const Numere valori{static_cast<double>(o.type), o.origo.x, o.origo.y, o.matrix00, o.matrix10, o.matrix01,
                                o.matrix11};
            campuri.orientare_pune(API_HatchOrientation{} == o ? Numere{} : valori);
        }
        return NoError;
    }

    static void UmpleMemo(const Element&, const Model&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }

    // In the plan: its outline and its holes', without its pattern.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& hasura) {
        if (desen.strat == StratPlan::Desen)
            desen.pictor.Poligon(hasura.contur, hasura.goluri, std::nullopt, desen.Culoarea(kCuloareDesen), false);
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    static void Cutie(const Model&, const Element& hasura, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(hasura, puncte);
    }

    static void Cantitati(const Masurare&, const Element&, const API_QuantitiesMask&, API_ElementQuantity&) {}

    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }

    static constexpr bool kDesen = true;

    static void Editeaza(const Editare& editare, Element& hasura) { EditeazaConturulSiBaza(editare, hasura); }

    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}
};

// A polyline: its line in the memo, counted in its own part of the record; like the kinds no tool makes, it
// does not show in 3D and is not measured.
struct Polilinie : Nemapat, CuCampuri<CampuriPolilinie> {
    using CuCampuri<CampuriPolilinie>::CitesteCamp;
    using CuCampuri<CampuriPolilinie>::AreCampuri;
    using CuCampuri<CampuriPolilinie>::ScrieCampuri;

    static constexpr FelContur kContur = FelContur::DupaCampInchisa;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        e.polyLine.poly = PoligonulElementului(element);
        UmpleTrasa(element.tipizate.Ale<CampuriPolilinie>(), e.polyLine.ltypeInd, e.polyLine.linePen);
    }

    // The memo's line, for a new polyline (which must have one) and for a change that names it; a line type of
    // the project.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_Polygon& poligon = a.e.polyLine.poly;
        if (const GSErrCode cod = AplicaTrasa(a, a.e.polyLine.ltypeInd, a.e.polyLine.linePen,
                                              tinta.tipizate.Ale<CampuriPolilinie>()))
            return cod;
        if (!a.din_memo_poligon) return a.nou ? api::kPoligonGresit : NoError;
        bool inchisa = false;
        std::vector<Punct> puncte;
        if (const GSErrCode cod = LiniaDinMemo(a.blocuri, a.memo, poligon, puncte, inchisa)) return cod;
        tinta.contur = std::move(puncte);
        tinta.goluri.clear();
        CampuriPolilinie& campuri = tinta.tipizate.Ale<CampuriPolilinie>();
        if (inchisa != campuri.inchisa_citit()) campuri.inchisa_pune(inchisa);
        tinta.tipizate.Comune().arce_pune(poligon.nArcs);
        return NoError;
    }

    // In the plan: its line, joined back to its start only when it is closed.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& polilinie) {
        if (desen.strat != StratPlan::Desen) return;
        const Culoare culoare = desen.Culoarea(kCuloareDesen);
        if (polilinie.tipizate.Ale<CampuriPolilinie>().inchisa_citit())
            desen.pictor.Poligon(polilinie.contur, std::nullopt, culoare);
        else
            desen.pictor.LiniaFranta(polilinie.contur, culoare);
    }

    static constexpr bool kDesen = true;
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipHasura = DescriptorDin<tipuri::Hasura>();
constinit const DescriptorTip kTipPolilinie = DescriptorDin<tipuri::Polilinie>();

}  // namespace simulata

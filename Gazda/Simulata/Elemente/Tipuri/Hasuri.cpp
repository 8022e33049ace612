// Fills and polylines, each with its outline's counts in its own part of the record; a fill shows its pattern,
// a polyline is open unless its line ends where it starts.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

struct Hasura : CuCampuri<CampuriHasura> {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        e.hatch.poly = PoligonulElementului(element);
        e.hatch.fillInd = element.tipizate.Ale<CampuriHasura>().hasura_citit();
        e.hatch.showArea = element.tipizate.Ale<CampuriHasura>().arie_afisata_citit();
    }

    // A new fill needs its outline in the memo; the pattern must be one of the project's fills.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        if (const GSErrCode cod = a.IaConturul(a.e.hatch.poly, true, tinta)) return cod;
        CampuriHasura& campuri = tinta.tipizate.Ale<CampuriHasura>();
        if (a.marcat(a.e.hatch.showArea)) campuri.arie_afisata_pune(a.e.hatch.showArea);
        const std::int32_t index = a.e.hatch.fillInd;
        if (!a.marcat(a.e.hatch.fillInd)) return NoError;
        if (index != 0)
            if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Hasura, index)) return cod;
        campuri.hasura_pune(index);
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
        e.polyLine.ltypeInd = element.tipizate.Ale<CampuriPolilinie>().tip_linie_citit();
    }

    // The memo's line, for a new polyline (which must have one) and for a change that names it; a line type of
    // the project.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_Polygon& poligon = a.e.polyLine.poly;
        if (a.marcat(a.e.polyLine.ltypeInd)) {
            const std::int32_t tip = a.e.polyLine.ltypeInd;
            if (tip != 0)
                if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Linie, tip)) return cod;
            tinta.tipizate.Ale<CampuriPolilinie>().tip_linie_pune(tip);
        }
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

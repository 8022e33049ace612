// Zones: an outline with holes, a name, a number and a category.
#include <algorithm>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace {

using namespace tipuri;

struct Zona : CampuriInSac {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const CampuriCitite& c, const Umplere&, API_Element& e) {
        CopiazaText(e.zone.roomName, element.nume.Unitati());
        CopiazaText(e.zone.roomNoStr, element.numar.Unitati());
        e.zone.catInd = element.categorie;
        e.zone.poly = PoligonulElementului(element, c);
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_ZoneType& z = a.e.zone;
        if (a.marcat(z.roomName)) tinta.nume = GS::UniString(z.roomName);
        if (a.marcat(z.roomNoStr)) tinta.numar = GS::UniString(z.roomNoStr);
        if (a.marcat(z.catInd)) {
            if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::CategorieZona, z.catInd)) return cod;
            tinta.categorie = z.catInd;
        }
        return a.IaConturul(z.poly, true, tinta);
    }

    static void UmpleMemo(const Element&, const CampuriCitite&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }

    // In the plan: its outline filled, then its name and number about the outline's centre, as large as the
    // plan's scale makes them.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& zona) {
        if (desen.strat == StratPlan::Zone)
            desen.pictor.Poligon(zona.contur, desen.Culoarea({0.85, 0.93, 1.0}), std::nullopt);
        if (desen.strat != StratPlan::Texte) return;
        constexpr Culoare kText{0.1, 0.1, 0.3};
        const Punct centru = CentrulConturului(zona.contur);
        const double marime = std::clamp(desen.pictor.Scara() * 0.35, 5.0, 24.0);
        desen.pictor.Text(zona.nume.InUtf8(), centru, marime, kText);
        if (!zona.numar.IsEmpty()) desen.pictor.Text(zona.numar.InUtf8(), centru, marime * 0.8, kText, marime * 1.2);
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}
};

}  // namespace

constinit const DescriptorTip kTipZona = DescriptorDin<Zona>();

}  // namespace simulata

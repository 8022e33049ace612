// Lines, arcs and circles, read as the file gives them: no tool of this host makes them.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"

namespace simulata {

namespace tipuri {
namespace {

struct Linie : Nemapat {
    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        e.line.begC = Coord(element.inceput), e.line.endC = Coord(element.capat);
    }

    // In the plan: the line between its ends.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& linie) {
        if (desen.strat == StratPlan::Desen)
            desen.pictor.Linie(linie.inceput, linie.capat, desen.Culoarea(kCuloareDesen));
    }

    static void PuncteInPlan(const Element& linie, std::vector<Punct>& puncte) {
        puncte.push_back(linie.inceput);
        puncte.push_back(linie.capat);
    }

    static constexpr bool kDesen = true;

    static void Editeaza(const Editare& editare, Element& linie) {
        EditeazaCapetele(editare, linie);
        EditeazaConturulSiBaza(editare, linie);
    }
};

// The centre at the element's position.
template <typename C>
struct ArcDeCerc : Nemapat, CuCampuri<C> {
    using CuCampuri<C>::CitesteCamp;
    using CuCampuri<C>::AreCampuri;
    using CuCampuri<C>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const C& c = element.tipizate.Ale<C>();
        e.arc.origC = Coord(element.pozitie), e.arc.r = c.raza_citit();
        e.arc.begAng = c.unghi_inceput_citit();
        e.arc.endAng = c.unghi_capat_citit();
        e.arc.ratio = c.raport_elipsa_citit();
    }

    static constexpr bool kDesen = true;

    // Its centre moves and its angles turn with it; an angle it does not have stays so.
    static void Editeaza(const Editare& editare, Element& arc) {
        arc.pozitie = editare.Aplica(arc.pozitie);
        EditeazaConturulSiBaza(editare, arc);
        if (editare.unghi == 0.0) return;
        C& campuri = arc.tipizate.Ale<C>();
        for (std::optional<double>* unghi : {&campuri.unghi_inceput, &campuri.unghi_capat})
            if (*unghi) **unghi += editare.unghi;
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipLinie = DescriptorDin<tipuri::Linie>();
constinit const DescriptorTip kTipArc = DescriptorDin<tipuri::ArcDeCerc<CampuriArc>>();
constinit const DescriptorTip kTipCerc = DescriptorDin<tipuri::ArcDeCerc<CampuriCerc>>();

}  // namespace simulata

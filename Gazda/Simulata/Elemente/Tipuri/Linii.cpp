// Lines, arcs and circles, read as the file gives them: no tool of this host makes them.
#include <numbers>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace {

using namespace tipuri;

struct Linie : Nemapat {
    static void Umple(const Element& element, const CampuriCitite&, const Umplere&, API_Element& e) {
        e.line.begC = Coord(element.inceput), e.line.endC = Coord(element.capat);
    }
};

// The centre at the element's position; a circle ends where it starts, a full turn on.
template <TipElement kTip>
struct ArcDeCerc : Nemapat {
    static void Umple(const Element& element, const CampuriCitite& c, const Umplere&, API_Element& e) {
        e.arc.origC = Coord(element.pozitie), e.arc.r = c.Numar("raza_m", 0.0);
        e.arc.begAng = c.Numar("unghi_inceput_rad", 0.0);
        e.arc.endAng = c.Numar("unghi_capat_rad", kTip == TipElement::Cerc ? 2.0 * std::numbers::pi : 0.0);
        e.arc.ratio = c.Numar("raport_elipsa", 1.0);
    }
};

}  // namespace

constinit const DescriptorTip kTipLinie = DescriptorDin<Linie>();
constinit const DescriptorTip kTipArc = DescriptorDin<ArcDeCerc<TipElement::Arc>>();
constinit const DescriptorTip kTipCerc = DescriptorDin<ArcDeCerc<TipElement::Cerc>>();

}  // namespace simulata

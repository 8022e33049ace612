// Lines, arcs and circles, each with its pen and line type, which their tools make.
#include <cmath>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"

namespace simulata {

namespace tipuri {
namespace {

// A line: its two ends and its line type, which the Line tool makes too.
struct Linie : Nemapat, CuCampuri<CampuriLinie> {
    using CuCampuri<CampuriLinie>::CitesteCamp;
    using CuCampuri<CampuriLinie>::AreCampuri;
    using CuCampuri<CampuriLinie>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        e.line.begC = Coord(element.inceput), e.line.endC = Coord(element.capat);
        UmpleTrasa(element.tipizate.Ale<CampuriLinie>(), e.line.ltypeInd, e.line.linePen);
    }

    // What the mask marks: ends in the plan, a pen and a line type of the project.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_LineType& l = a.e.line;
        for (const API_Coord* capat : {&l.begC, &l.endC})
            if (a.marcat(*capat) && !CoordInPlan(*capat)) return api::kParametriGresiti;
        if (const GSErrCode cod = AplicaTrasa(a, l.ltypeInd, l.linePen, tinta.tipizate.Ale<CampuriLinie>()))
            return cod;
        if (a.marcat(l.begC)) tinta.inceput = PunctDin(l.begC);
        if (a.marcat(l.endC)) tinta.capat = PunctDin(l.endC);
        return NoError;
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

// The centre at the element's position; the record's part of its kind (`Parte`: an arc's or a circle's) holds
// the centre, the radius, the angles, the ratio and direction of the axes, whether it is mirrored, its pen and
// line type, and only that part. Like the kinds no tool makes,
// they do not show in the plan or in 3D and are not measured.
template <typename C, auto Parte>
struct ArcDeCerc : Nemapat, CuCampuri<C> {
    using CuCampuri<C>::CitesteCamp;
    using CuCampuri<C>::AreCampuri;
    using CuCampuri<C>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const C& c = element.tipizate.Ale<C>();
        auto& parte = e.*Parte;
        parte.origC = Coord(element.pozitie), parte.r = c.raza_citit();
        parte.begAng = c.unghi_inceput_citit();
        parte.endAng = c.unghi_capat_citit();
        parte.ratio = c.raport_elipsa_citit();
        parte.angle = c.axa_citit();
        parte.reflected = c.oglindit_citit();
        UmpleTrasa(c, parte.ltypeInd, parte.linePen);
    }

    // What the mask marks; a number that is not finite, a centre off the plan, a radius not above 0 or reaching past
    // the plan's edge, or a ratio of the axes not above 0, is refused.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const auto& parte = a.e.*Parte;
        const Marcate& marcat = a.marcat;
        const auto gresit = [&](const auto& camp, bool bun) { return marcat(camp) && !bun; };
        const auto pozitiv = [](double x) { return std::isfinite(x) && x > 0.0; };
        if (gresit(parte.origC, CoordInPlan(parte.origC)) ||
            gresit(parte.r, pozitiv(parte.r) && parte.r <= kMargineaPlanului) ||
            gresit(parte.begAng, std::isfinite(parte.begAng)) || gresit(parte.endAng, std::isfinite(parte.endAng)) ||
            gresit(parte.ratio, pozitiv(parte.ratio)) || gresit(parte.angle, std::isfinite(parte.angle)))
            return api::kParametriGresiti;
        if (const GSErrCode cod = AplicaTrasa(a, parte.ltypeInd, parte.linePen, tinta.tipizate.Ale<C>())) return cod;
        if (marcat(parte.origC)) tinta.pozitie = PunctDin(parte.origC);
        // A field the record leaves as it was stays as the file gave it.
        C& campuri = tinta.tipizate.Ale<C>();
        if (marcat(parte.r) && parte.r != campuri.raza_citit()) campuri.raza_pune(parte.r);
        if (marcat(parte.begAng) && parte.begAng != campuri.unghi_inceput_citit())
            campuri.unghi_inceput_pune(parte.begAng);
        if (marcat(parte.endAng) && parte.endAng != campuri.unghi_capat_citit()) campuri.unghi_capat_pune(parte.endAng);
        if (marcat(parte.ratio) && parte.ratio != campuri.raport_elipsa_citit())
            campuri.raport_elipsa_pune(parte.ratio);
        if (marcat(parte.angle)) campuri.axa_pune(parte.angle);
        if (marcat(parte.reflected)) campuri.oglindit_pune(parte.reflected);
        return NoError;
    }

    static constexpr bool kDesen = true;

    // Its centre moves and its angles turn with it; an angle it does not have stays so.
    static void Editeaza(const Editare& editare, Element& arc) {
        arc.pozitie = editare.Aplica(arc.pozitie);
        EditeazaConturulSiBaza(editare, arc);
        C& campuri = arc.tipizate.Ale<C>();
        if (editare.oglinda) {
            // Mirrored, it runs the other way: its end becomes its start.
            const double inceput = campuri.unghi_inceput_citit(), capat = campuri.unghi_capat_citit();
            campuri.unghi_inceput_pune(editare.Directia(capat));
            campuri.unghi_capat_pune(editare.Directia(inceput));
            return;
        }
        if (editare.unghi == 0.0) return;
        for (std::optional<double>* unghi : {&campuri.unghi_inceput, &campuri.unghi_capat})
            if (*unghi) **unghi += editare.unghi;
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipLinie = DescriptorDin<tipuri::Linie>();
constinit const DescriptorTip kTipArc = DescriptorDin<tipuri::ArcDeCerc<CampuriArc, &API_Element::arc>>();
constinit const DescriptorTip kTipCerc = DescriptorDin<tipuri::ArcDeCerc<CampuriCerc, &API_Element::circle>>();

}  // namespace simulata

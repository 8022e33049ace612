/*
 * Finds which floor plan elements a section or elevation marker sees, and gives each a box in the
 * view's own axes. MarcajulBazei leads from a view's database to its marker, which
 * ElementeleVazute then takes. There the marker line becomes a pair of unit vectors, one along it
 * and one across, plus a depth; elements are tested against that band and projected on the same
 * vectors. The list is built anew on each call.
 */
#include "Simulata/Elemente/Vederi/ElementeInSectiune.hpp"

#include <algorithm>
#include <cmath>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

namespace {

// How far a view without a far line sees.
constexpr double kFaraLimita = 1e7;

// The building's elements: what stands in 3D, not the drawing's own, the zones, the markers or the modules.
bool SeVedeInSectiune(const Element& element) {
    switch (element.tip) {
        case TipElement::Zona:
        case TipElement::Sectiune:
        case TipElement::Fatada:
        case TipElement::Modul:
        case TipElement::Desen:
            return false;
        default:
            return !Descriptorul(element.tip).desen;
    }
}

struct Interval {
    double jos, sus;
};

// Touching counts as meeting. This matters at depth zero, where the band across the line is the
// interval 0..0 and a strict test would find nothing.
bool SeSuprapun(Interval a, Interval b) { return a.jos <= b.sus && b.jos <= a.sus; }

// The corners may come in any order, since only the smallest and largest projections are kept.
template <typename Proiectie>
Interval Proiecteaza(const Punct (&colturi)[4], Proiectie proiectie) {
    Interval interval{proiectie(colturi[0]), proiectie(colturi[0])};
    for (const Punct& p : colturi) interval.jos = std::min(interval.jos, proiectie(p)), interval.sus = std::max(interval.sus, proiectie(p));
    return interval;
}

}  // namespace

// The marker stores its database's GUID as text, so the comparison is made on text; the first
// match in model order wins.
const Element* MarcajulBazei(const Model& model, const GS::Guid& baza) {
    const std::string text = baza.InText();
    for (const Element& element : model.elemente)
        if ((element.tip == TipElement::Sectiune || element.tip == TipElement::Fatada) &&
            element.tipizate.Ale<CampuriMarcaj>().baza_citit() == text)
            return &element;
    return nullptr;
}

std::vector<ElementInSectiune> ElementeleVazute(const Model& model, const Element& marcaj) {
    std::vector<ElementInSectiune> vazute;
    const CampuriMarcaj& c = marcaj.tipizate.Ale<CampuriMarcaj>();
    const Puncte linie = c.linie_citit();
    if (linie.size() != 2) return vazute;
    const Punct a = linie[0], b = linie[1];
    const double lungime = std::hypot(b.x - a.x, b.y - a.y);
    // A line of no length has no direction, and the division below would fail.
    if (lungime <= 0.0) return vazute;
    const Punct u{(b.x - a.x) / lungime, (b.y - a.y) / lungime};
    const Punct n{-u.y, u.x};  // the view looks to the left of its line
    // Depth is zero, or the distance to the first far point, or practically unlimited, also when a
    // limited view has no far line. For a line along y = 0 running to the right, a far point (4,
    // 3) gives 3; one behind the line gives 0.
    double adancime = kFaraLimita;
    const Puncte departe = c.departe_citit();
    if (c.interval_citit() == APISectRange_Zero) adancime = 0.0;
    else if (c.interval_citit() == APISectRange_Limited && !departe.empty())
        adancime = std::max(0.0, (departe[0].x - a.x) * n.x + (departe[0].y - a.y) * n.y);
    const auto DeLaLinie = [&](const Punct& p) { return (p.x - a.x) * u.x + (p.y - a.y) * u.y; };
    const auto Peste = [&](const Punct& p) { return (p.x - a.x) * n.x + (p.y - a.y) * n.y; };
    const Punct banda[4] = {a, b, {a.x + adancime * n.x, a.y + adancime * n.y}, {b.x + adancime * n.x, b.y + adancime * n.y}};
    const Interval banda_x = Proiecteaza(banda, [](const Punct& p) { return p.x; });
    const Interval banda_y = Proiecteaza(banda, [](const Punct& p) { return p.y; });
    const auto& octeti_marcaj = marcaj.guid.Octeti();
    for (const Element& element : model.elemente) {
        if (element.baza != IdBaza::Plan || !SeVedeInSectiune(element)) continue;
        const API_Box3D cutie = CutiaElementului(model, element);
        if (!std::isfinite(cutie.xMin + cutie.xMax + cutie.yMin + cutie.yMax + cutie.zMin + cutie.zMax)) continue;
        // Two rectangles meet unless one of their four axes parts them.
        const Punct colturi[4] = {{cutie.xMin, cutie.yMin}, {cutie.xMax, cutie.yMin}, {cutie.xMin, cutie.yMax}, {cutie.xMax, cutie.yMax}};
        const Interval de_la_linie = Proiecteaza(colturi, DeLaLinie);
        const Interval peste = Proiecteaza(colturi, Peste);
        // The last two tests matter for slanting lines. For a line from (0, 0) to (10, 10) at
        // depth zero, a plan box of x 11..12 and y -5..20 passes both marker axes, and only the x
        // test rejects it.
        if (!SeSuprapun(de_la_linie, {0.0, lungime}) || !SeSuprapun(peste, {0.0, adancime}) ||
            !SeSuprapun({cutie.xMin, cutie.xMax}, banda_x) || !SeSuprapun({cutie.yMin, cutie.yMax}, banda_y))
            continue;
        // Built from the element's and the marker's GUIDs alone, so the same pair gets the same
        // GUID at each listing.
        auto octeti = element.guid.Octeti();
        for (std::size_t i = 0; i < octeti.size(); ++i) octeti[i] ^= octeti_marcaj[i];
        octeti[6] = static_cast<std::uint8_t>((octeti[6] & 0x0F) | 0x80);  // never a GUID of the project's own
        // The box is not cut to the band: an element reaching past the line's ends keeps its full
        // extent, so x may be negative or exceed the line's length.
        vazute.push_back({GS::Guid(octeti),
                          {de_la_linie.jos, cutie.zMin, peste.jos, de_la_linie.sus, cutie.zMax, peste.sus}});
    }
    return vazute;
}

}  // namespace simulata

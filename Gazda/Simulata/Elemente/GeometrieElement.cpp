/*
 * Derives plan outlines, bounding boxes and quantities from an element's stored fields. The ring
 * helpers at the top supply the areas and perimeters used further down, and the wall shapes take
 * their faces from FetelePeretelui, so they agree on where the wall's body lies. What depends on
 * the element's kind is asked of its descriptor. Boxes, quantities and layers recorded with the
 * element take precedence over computed ones.
 */
#include "Simulata/Elemente/GeometrieElement.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

double Distanta(const Punct& a, const Punct& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Sums the cross products of neighbouring corners, the last paired with the first, so the ring is
// given without its closing point. Dropping the sign makes the result the same for either
// direction: a 2 by 3 rectangle sums to 12 or -12 and gives 6.
double AriaConturului(const std::vector<Punct>& contur) {
    double suma = 0.0;
    for (std::size_t i = 0; i < contur.size(); ++i) {
        const Punct& a = contur[i];
        const Punct& b = contur[(i + 1) % contur.size()];
        suma += a.x * b.y - b.x * a.y;
    }
    return std::fabs(suma) / 2.0;
}

double LungimeaLiniei(const std::vector<Punct>& puncte) {
    double lungime = 0.0;
    for (std::size_t i = 1; i < puncte.size(); ++i) lungime += Distanta(puncte[i - 1], puncte[i]);
    return lungime;
}

double PerimetrulConturului(const std::vector<Punct>& contur) {
    // Also keeps back() and front() from being called on an empty ring.
    if (contur.size() < 2) return 0.0;
    return LungimeaLiniei(contur) + Distanta(contur.back(), contur.front());
}

// Counts the edges crossed by a ray towards +x; an odd count means inside. An empty ring skips the
// loop, so the wrapped value of j is never used as an index.
bool InContur(const Punct& punct, const std::vector<Punct>& contur) {
    bool inauntru = false;
    for (std::size_t i = 0, j = contur.size() - 1; i < contur.size(); j = i++) {
        const Punct& a = contur[i];
        const Punct& b = contur[j];
        // An end exactly at the point's height counts as below, so a corner shared by two edges is
        // not counted twice. The first test also rules out horizontal edges, which would divide by
        // zero.
        if ((a.y > punct.y) != (b.y > punct.y) && punct.x < (b.x - a.x) * (punct.y - a.y) / (b.y - a.y) + a.x)
            inauntru = !inauntru;
    }
    return inauntru;
}

// The mean of the corners, not the centre of the area: extra corners along one side pull it that
// way.
Punct CentrulConturului(const std::vector<Punct>& contur) {
    Punct c;
    for (const Punct& p : contur) c.x += p.x, c.y += p.y;
    if (!contur.empty()) c.x /= static_cast<double>(contur.size()), c.y /= static_cast<double>(contur.size());
    return c;
}

// Each hole is subtracted whole, which holds when the holes lie inside the outline and apart from
// each other.
double AriaNeta(const Element& element) {
    double aria = AriaConturului(element.contur);
    for (const auto& gol : element.goluri) aria -= AriaConturului(gol);
    return aria;
}

double OffsetulLocului(int linie_referinta, double grosime) {
    switch (linie_referinta) {
        case 0: return 0.0;
        case 2: return grosime;
        default: return grosime / 2.0;
    }
}

double OffsetulPeretelui(const CampuriPerete& campuri, double grosime) {
    return OffsetulLocului(campuri.linie_referinta_citit(), grosime) + campuri.offset_citit();
}

// Distances of the two faces from the reference line, positive to the left of the wall's direction
// and always one thickness apart. With thickness 0.3 and offset 0 they are 0 and -0.3; flipped,
// 0.3 and 0, the same body mirrored across the line.
FetePerete FetelePeretelui(const CampuriPerete& campuri, double grosime) {
    const double offset = OffsetulPeretelui(campuri, grosime);
    if (campuri.flip_citit()) return {grosime - offset, -offset};
    return {offset, offset - grosime};
}

std::vector<Punct> ConturulPeretelui(const Element& perete) {
    const double lungime = Distanta(perete.inceput, perete.capat);
    // Written as a negation so that a NaN length is turned away too, before the divisions by it.
    if (!(lungime > 0.0)) return {};
    const CampuriPerete& campuri = perete.tipizate.Ale<CampuriPerete>();
    const Punct stanga{-(perete.capat.y - perete.inceput.y) / lungime, (perete.capat.x - perete.inceput.x) / lungime};
    // Only geometry 1 may have its own thickness at the far end, and without one it keeps the
    // starting thickness.
    const double grosime_capat =
        campuri.geometrie_citit() == 1 ? campuri.grosime_capat.value_or(perete.grosime) : perete.grosime;
    const auto la = [&](const Punct& p, double d) { return Punct{p.x + stanga.x * d, p.y + stanga.y * d}; };
    const FetePerete inceput = FetelePeretelui(campuri, perete.grosime);
    const FetePerete capat = FetelePeretelui(campuri, grosime_capat);
    return {la(perete.inceput, inceput.dreapta), la(perete.capat, capat.dreapta), la(perete.capat, capat.stanga),
            la(perete.inceput, inceput.stanga)};
}

AxaPerete AxaPeretelui(const Element& perete) {
    AxaPerete axa;
    const double dx = perete.capat.x - perete.inceput.x, dy = perete.capat.y - perete.inceput.y;
    axa.lungime = std::hypot(dx, dy);
    // A wall without length returns the axis before its directions are set, which avoids dividing
    // by zero.
    if (axa.lungime <= 0.0) return axa;
    axa.d = {dx / axa.lungime, dy / axa.lungime};
    axa.n = {-axa.d.y, axa.d.x};
    return axa;
}

// The rectangle is centred between the wall's faces, not on its reference line, and has its own
// thickness. The distances run from the wall's start and are not clamped to its length. With faces
// at 0 and -0.3 the middle is -0.15, so a thickness of 0.1 spans -0.1 to -0.2.
std::vector<Punct> DreptunghiPePerete(const Element& perete, double de_la, double pana_la, double grosime) {
    const AxaPerete a = AxaPeretelui(perete);
    const FetePerete fete = FetelePeretelui(perete.tipizate.Ale<CampuriPerete>(), perete.grosime);
    const double mijloc = (fete.stanga + fete.dreapta) / 2.0;
    const Punct p0{perete.inceput.x + a.d.x * de_la + a.n.x * mijloc,
                   perete.inceput.y + a.d.y * de_la + a.n.y * mijloc};
    const Punct p1{perete.inceput.x + a.d.x * pana_la + a.n.x * mijloc,
                   perete.inceput.y + a.d.y * pana_la + a.n.y * mijloc};
    const double g = grosime / 2.0;
    return {{p0.x + a.n.x * g, p0.y + a.n.y * g},
            {p1.x + a.n.x * g, p1.y + a.n.y * g},
            {p1.x - a.n.x * g, p1.y - a.n.y * g},
            {p0.x - a.n.x * g, p0.y - a.n.y * g}};
}

std::vector<Punct> ColturileObiectului(const Model& model, const Element& obiect) {
    // Its sizes, else its part's; the part's origin may lie away from its corner.
    const PiesaBiblioteca* piesa = nullptr;
    // Library parts are numbered from 1, and the first with a matching name ends the search.
    for (std::size_t i = 1; i <= model.biblioteca.Numar() && piesa == nullptr; ++i)
        if (const PiesaBiblioteca* p = model.biblioteca.Piesa(static_cast<std::int64_t>(i)); p->nume == obiect.obiect)
            piesa = p;
    const CampuriObiect& proprii = obiect.tipizate.Ale<CampuriObiect>();
    double latime = proprii.a_citit(), adancime = proprii.b_citit();
    // Each size falls back to the part's on its own, so an object may set only one of them. Zero,
    // negative and NaN all count as unset.
    if (!(latime > 0.0)) latime = piesa != nullptr ? piesa->a : 0.0;
    if (!(adancime > 0.0)) adancime = piesa != nullptr ? piesa->b : 0.0;
    const double ox = piesa != nullptr ? piesa->origine_x : 0.0, oy = piesa != nullptr ? piesa->origine_y : 0.0;
    const double c = std::cos(obiect.rotire), s = std::sin(obiect.rotire);
    std::vector<Punct> colturi;
    // Corners are taken relative to the part's origin, then turned about it and moved to the
    // object's position. A 2 by 1 part with its origin at (1, 0) and no turn reaches from -1 to 1
    // in x and from 0 to 1 in y around that position.
    for (const Punct& p : {Punct{-ox, -oy}, Punct{latime - ox, -oy}, Punct{latime - ox, adancime - oy},
                           Punct{-ox, adancime - oy}})
        colturi.push_back({obiect.pozitie.x + p.x * c - p.y * s, obiect.pozitie.y + p.x * s + p.y * c});
    return colturi;
}

void CapeteleInCutie(const Element& element, std::vector<Punct>& puncte) {
    // Two ends at the default point mean the element has none; adding them would stretch its box
    // to the plan's origin.
    if (element.inceput == Punct{} && element.capat == Punct{}) return;
    puncte.push_back(element.inceput);
    puncte.push_back(element.capat);
}

API_Box3D CutiaElementului(const Model& model, const Element& element) {
    API_Box3D cutie;
    // A recorded box is used as it is, but only with exactly six numbers: the three minima, then
    // the three maxima.
    if (const auto& data = element.tipizate.Comune().cutie; data && data->size() == 6) {
        double* campuri_cutie[] = {&cutie.xMin, &cutie.yMin, &cutie.zMin, &cutie.xMax, &cutie.yMax, &cutie.zMax};
        for (std::size_t i = 0; i < 6; ++i) *campuri_cutie[i] = (*data)[i];
        return cutie;
    }
    // From its base up by its height (its thickness when it has none), unless its kind says otherwise.
    const Etaj* etaj = CautaEtajul(model, element.etaj);
    // An element whose story is not found is measured from level 0. A story at 3.0 with a base
    // raised by 0.2, no sill and a height of 2.7 gives a box from 3.2 to 5.9.
    const double baza = (etaj != nullptr ? etaj->nivel : 0.0) + element.cota + element.parapet;
    const double inaltime = element.inaltime > 0.0 ? element.inaltime : element.grosime;
    cutie.zMin = baza;
    cutie.zMax = baza + inaltime;
    std::vector<Punct> puncte = element.contur;
    // Must come after the default heights are set, so that the kind can replace them, and before
    // the extents are taken, since it may change the points.
    Descriptorul(element.tip).cutie(model, element, baza, puncte, cutie);
    // Without at least one point the extents below would keep their extreme starting values.
    if (puncte.empty()) puncte.push_back(element.pozitie);
    cutie.xMin = cutie.yMin = std::numeric_limits<double>::max();
    cutie.xMax = cutie.yMax = std::numeric_limits<double>::lowest();
    for (const Punct& p : puncte) {
        cutie.xMin = std::min(cutie.xMin, p.x), cutie.xMax = std::max(cutie.xMax, p.x);
        cutie.yMin = std::min(cutie.yMin, p.y), cutie.yMax = std::max(cutie.yMax, p.y);
    }
    return cutie;
}

// Fills only the quantities the mask asks for and leaves the other fields untouched. A value
// recorded under the same key wins over the computed one, which is calculated by the caller either
// way.
void PuneCantitatile(const Element& element, const API_QuantitiesMask& masca, std::initializer_list<Cantitate> lista) {
    const Numite<double>& date = element.tipizate.Comune().cantitati_citit();
    for (const Cantitate& c : lista) {
        if (masca.bytes[c.id] == 0) continue;
        const auto gasit = std::find_if(date.begin(), date.end(), [&](const auto& d) { return d.first == c.cheie; });
        *c.camp = gasit != date.end() ? gasit->second : c.valoare;
    }
}

void CantitatilePlacii(const Element& element, const API_QuantitiesMask& masca, API_PlateQuantity& placa,
                       double inclinare) {
    const double perimetru = PerimetrulConturului(element.contur);
    // Dividing the plan area by inclinare gives the sloped area, so it must not be zero; 1 leaves
    // the area flat. A net 10 m2 at 0.8 gives 12.5 m2, and with a thickness of 0.2 a volume of 2.5
    // m3. Holes reduce these, but not the perimeter, edge surface or gross area.
    const double sus = AriaNeta(element) / inclinare;
    PuneCantitatile(element, masca,
                    {{APIQ_TopSurface, "sus_m2", sus, &placa.topSurface},
                     {APIQ_BottomSurface, "jos_m2", sus, &placa.bottomSurface},
                     {APIQ_EdgeSurface, "margini_m2", perimetru * element.grosime, &placa.edgeSurface},
                     {APIQ_Perimeter, "perimetru_m", perimetru, &placa.perimeter},
                     {APIQ_Volume, "volum_m3", sus * element.grosime, &placa.volume},
                     {APIQ_GrossArea, "arie_bruta_m2", AriaConturului(element.contur), &placa.grossArea}});
}

void CantitatileElementului(const Masurare& masurare, const Element& element, const API_QuantitiesMask& masca,
                            API_ElementQuantity& q) {
    Descriptorul(element.tip).cantitati(masurare, element, masca, q);
}

std::vector<API_CWallComponent> StraturileCompozitului(const Atribut& compozit) {
    std::vector<API_CWallComponent> straturi;
    for (const atribute::Piele& strat : compozit.tipizate.Ale<atribute::CampuriCompozit>().straturi_citit()) {
        API_CWallComponent piele;
        piele.buildingMaterial = strat.material_citit();
        piele.framePen = static_cast<std::int16_t>(strat.creion_citit());
        // Negative flags become 0 before the cast, which would otherwise turn them into a large
        // number with many bits set. The core and finish bits are then added to whatever the flags
        // hold.
        const unsigned alte = strat.fanioane_citit() > 0 ? static_cast<unsigned>(strat.fanioane_citit()) : 0u;
        piele.flagBits = static_cast<std::uint16_t>(alte | (strat.miez_citit() ? APICWallComp_Core : 0u) |
                                                    (strat.finisaj_citit() ? APICWallComp_Finish : 0u));
        piele.fillThick = strat.grosime_citit();
        straturi.push_back(piele);
    }
    return straturi;
}

double GrosimeaCompozitului(const Atribut& compozit) {
    double grosime = 0.0;
    for (const auto& strat : StraturileCompozitului(compozit)) grosime += strat.fillThick;
    // Rounding to nine decimals removes the noise of adding doubles: 0.1 + 0.2 becomes 0.3 again.
    return std::round(grosime * 1e9) / 1e9;
}

std::vector<API_CompositeQuantity> StraturileElementului(const Masurare& masurare, const Element& element) {
    std::vector<API_CompositeQuantity> straturi;
    if (const auto& date = element.tipizate.Comune().straturi_cantitati) {
        for (const StratCantitati& strat : *date)
            straturi.push_back({strat.material_citit(), strat.volum_citit(), strat.arie_proiectata_citit()});
        return straturi;
    }
    // The kind's descriptor derives the body's volume and area from the computed quantities, so
    // all of them are asked for here, whatever the caller wanted.
    API_QuantitiesMask toate;
    std::fill(std::begin(toate.bytes), std::end(toate.bytes), std::uint8_t{255});
    API_ElementQuantity q;
    CantitatileElementului(masurare, element, toate, q);
    const std::optional<VolumSiArie> corp = Descriptorul(element.tip).straturi(element, q);
    // A kind that reports no body for layers gives an empty list.
    if (!corp) return straturi;
    const double volum = corp->volum, arie = corp->arie;
    if (element.structura == Structura::Compozit) {
        const Atribut* compozit = CautaAtributul(masurare.model, TipAtribut::Compozit, element.compozit);
        const auto piele = compozit != nullptr ? StraturileCompozitului(*compozit) : std::vector<API_CWallComponent>{};
        // The volume is shared out by thickness while each layer keeps the full area. Layers of
        // 0.1 and 0.3 in a volume of 4 get 1 and 3. A total of zero gives zero volumes instead of
        // a division by zero, and a composite that is not found gives no layers.
        double total = 0.0;
        for (const auto& strat : piele) total += strat.fillThick;
        for (const auto& strat : piele)
            straturi.push_back({strat.buildingMaterial, total > 0.0 ? volum * strat.fillThick / total : 0.0, arie});
        return straturi;
    }
    // Any other structure counts as a single layer of the element's own material.
    straturi.push_back({element.material, volum, arie});
    return straturi;
}

}  // namespace simulata

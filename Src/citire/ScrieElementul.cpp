/*
 * Writes one model element as a JSON object: first what every kind has, then the members of its
 * own kind, then the box, the classifications and, on request, the properties. The type ID in the
 * header decides which part of the element record is read, so each case must use the part that
 * belongs to its type. Drawing elements go through ScrieGeometria2D and building elements through
 * ScrieMembriiTipului; a type that a switch does not list adds nothing there. Outlines and walking
 * lines are not in the record but in memos fetched from the host, whose coordinates are read from
 * index 1.
 */
#include "citire/ScrieElementul.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "citire/NumeleAtributului.hpp"
#include "citire/ElementCitit.hpp"
#include "citire/ScriePunct.hpp"
#include "citire/Vocabular.hpp"

namespace citire {

namespace {

// Degrees in one radian: an angle of pi/2 comes out as 90.
constexpr double kGrade = 180.0 / std::numbers::pi;

void Punct(comenzi::Raspuns& obiect, std::string_view cheie, const API_Coord& p) {
    obiect.Lista(cheie, [&](comenzi::Raspuns& lista) { lista.Rotunjit(p.x, 3).Rotunjit(p.y, 3); });
}

double Distanta(const API_Coord& a, const API_Coord& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Any other state gives null, and the caller then leaves "renovare" out.
const char* Renovarea(short stare) {
    switch (stare) {
        case 1: return "existent";
        case 2: return "nou";
        case 3: return "demolat";
        default: return nullptr;
    }
}

// A fill's or polyline's outline, read from its memo with the counts of its own part of the record; nothing (and
// false) when the host refuses the memo.
bool ScrieConturul2D(comenzi::Raspuns& obiect, const API_Guid& guid, const API_Polygon& poligon) {
    const MemoElement memo(guid, api::kMemoPoligon);
    if (!memo.Citit()) return false;
    bool inchis = false;
    double aria = 0.0;
    ScrieContururile(obiect, *memo, poligon.nCoords, poligon.nSubPolys, inchis, aria);
    obiect.Bool("inchis", inchis);
    // An open outline encloses nothing, so it gets no area.
    if (inchis) obiect.Rotunjit("arie_m2", aria, 3);
    // The points and the area treat each side as straight; this count tells the reader that some
    // sides are curved.
    if (poligon.nArcs > 0) obiect.Intreg("arce_in_contur", poligon.nArcs);
    return true;
}

// An arc's or a circle's part: its centre and radius; a circle, or an arc whose angles close it, says so, another
// arc gives its angles.
template <typename Parte>
void ScrieArcul(comenzi::Raspuns& obiect, const Parte& arc, bool cerc) {
    Punct(obiect, "centru", arc.origC);
    obiect.Rotunjit("raza_m", arc.r, 3);
    // The remainder drops whole turns: angles 0 and 2*pi leave 0 and count as a circle, while 0
    // and pi/2 leave pi/2 and are written as 0 and 90 degrees.
    const double deschidere = std::fmod(std::fabs(arc.endAng - arc.begAng), 2.0 * std::numbers::pi);
    if (cerc || deschidere < 1e-9) {
        obiect.Bool("cerc", true);
    } else {
        obiect.Rotunjit("unghi_inceput_grade", arc.begAng * kGrade, 2)
            .Rotunjit("unghi_capat_grade", arc.endAng * kGrade, 2);
    }
    // A ratio of 1 is a true circle and needs no mention.
    if (std::fabs(arc.ratio - 1.0) > 1e-6) obiect.Rotunjit("raport_elipsa", arc.ratio, 3);
}

void ScrieScara(comenzi::Raspuns& obiect, const API_Element& element) {
    const API_StairType& scara = element.stair;
    obiect.Rotunjit("inaltime_treapta_m", scara.riserHeight, 3);
    double adancime = scara.treadDepth;
    // A depth of practically zero means the record has none; the test on the number of treads
    // guards the division below.
    if (adancime <= 1e-6 && scara.treadNum > 0) {
        // No depth of its own: the walking line shared among the treads.
        const MemoElement memo(element.header.guid, api::kMemoPoligon);
        double lungime = memo.Citit() ? LungimeaPoliliniei(memo->walkingLineCount, memo->walkingLine) : 0.0;
        // The second line is tried only when the first has no length. The negated test also
        // catches a NaN.
        if (memo.Citit() && !(lungime > 0.0)) lungime = LungimeaPoliliniei(memo->otherLineCount, memo->otherLine);
        if (lungime > 0.0) {
            obiect.Text("latime_treapta_din", "linia pasului / numarul de trepte");
            // A line of 4.5 m over 15 treads gives 0.3 m. "latime_treapta_din" is written only in
            // this case, so a reader can tell a derived width from a stored one.
            adancime = lungime / scara.treadNum;
        }
    }
    // If neither line had a length, the record's own depth is written as it is, even when it is 0.
    obiect.Rotunjit("latime_treapta_m", adancime, 3)
        .Intreg("trepte", scara.stepNum)
        .Rotunjit("latime_m", scara.flightWidth, 3)
        .Rotunjit("inaltime_totala_m", scara.totalHeight, 3);
}

void ScrieMembriiTipului(comenzi::Raspuns& obiect, const API_Element& e, bool tamplarie) {
    switch (e.header.typeID) {
        case API_WallID:
            // The distance between the end points, so a curved wall gets its chord rather than the
            // length of its arc.
            obiect.Rotunjit("lungime_m", Distanta(e.wall.begC, e.wall.endC), 3)
                .Rotunjit("grosime_m", e.wall.thickness, 3)
                .Rotunjit("inaltime_m", e.wall.height, 3);
            ScrieStructura(obiect, e.wall.modelElemStructureType, e.wall.buildingMaterial, e.wall.composite);
            ScrieAxaPeretelui(obiect, e.wall);
            break;
        case API_ColumnID:
            obiect.Rotunjit("inaltime_m", e.column.height, 3);
            // The structure of columns and beams lies in their segments, so it takes a memo
            // instead of the element record.
            ScrieStructuraSegmentului(obiect, e, true);
            break;
        case API_BeamID:
            obiect.Rotunjit("lungime_m", Distanta(e.beam.begC, e.beam.endC), 3);
            ScrieStructuraSegmentului(obiect, e, false);
            break;
        case API_WindowID:
        case API_DoorID:
            obiect.Rotunjit("latime_m", e.opening.width, 3)
                .Rotunjit("inaltime_m", e.opening.height, 3)
                .Rotunjit("parapet_m", e.opening.lower, 3);
            ScriePozitiaTamplariei(obiect, e);
            if (tamplarie) ScrieDetaliileTamplariei(obiect, e);
            break;
        case API_ObjectID:
        case API_LampID: ScrieObiectul(obiect, e.object); break;
        case API_SlabID:
            obiect.Rotunjit("grosime_m", e.slab.thickness, 3);
            ScrieStructura(obiect, e.slab.modelElemStructureType, e.slab.buildingMaterial, e.slab.composite);
            break;
        case API_RoofID:
        case API_ShellID:
            ScrieStructura(obiect, e.shellBase.modelElemStructureType, e.shellBase.buildingMaterial,
                           e.shellBase.composite);
            break;
        case API_ZoneID: ScrieZona(obiect, e); break;
        case API_StairID: ScrieScara(obiect, e); break;
        default: break;
    }
}

}  // namespace

void ScrieElementul(comenzi::Raspuns& lista, const API_Element& e, bool proprietati, bool tamplarie) {
    lista.Obiect([&](comenzi::Raspuns& obiect) {
        obiect.Text("guid", e.header.guid.InText())
            .Text("tip", CheiaTipului(e.header.typeID))
            .Intreg("etaj", e.header.floorInd);
        if (const std::string strat = NumeleAtributului(kAtributStrat, e.header.layer); !strat.empty())
            obiect.Text("strat", strat);
        if (const char* renovare = Renovarea(e.headExtra.renovationStatus)) obiect.Text("renovare", renovare);
        // Relies on the host numbering the drawing types without a gap between hatch and circle; a
        // type in that range that the switch below lacks would write nothing.
        if (e.header.typeID >= API_HatchID && e.header.typeID <= API_CircleID) ScrieGeometria2D(obiect, e);
        ScrieMembriiTipului(obiect, e, tamplarie);
        ScrieCutia(obiect, e.header.typeID, e.header.guid);
        ScrieClasificarile(obiect, e.header.guid);
        if (proprietati) ScrieProprietatile(obiect, e.header.guid);
    });
}

void ScrieGeometria2D(comenzi::Raspuns& obiect, const API_Element& e) {
    switch (e.header.typeID) {
        case API_HatchID:
            // The fill's name is written only after its outline could be read.
            if (ScrieConturul2D(obiect, e.header.guid, e.hatch.poly))
                obiect.Text("hasura", NumeleAtributului(kAtributHasura, e.hatch.fillInd));
            break;
        case API_PolyLineID: ScrieConturul2D(obiect, e.header.guid, e.polyLine.poly); break;
        case API_LineID:
            Punct(obiect, "inceput", e.line.begC);
            Punct(obiect, "capat", e.line.endC);
            obiect.Rotunjit("lungime_m", Distanta(e.line.begC, e.line.endC), 3);
            break;
        case API_ArcID: ScrieArcul(obiect, e.arc, false); break;
        case API_CircleID: ScrieArcul(obiect, e.circle, true); break;
        default: break;
    }
}

// Writes the outlines as lists of points and reports through `inchis` and `aria` whether the first
// one is closed and the net area. `c` and `s` are the record's counts of coordinates and outlines.
// With fewer than two coordinates, or an empty memo, no list is written and the results stay false
// and 0.
void ScrieContururile(comenzi::Raspuns& obiect, const API_ElementMemo& memo, std::int32_t c, std::int32_t s,
                      bool& inchis, double& aria) {
    inchis = false;
    aria = 0.0;
    const std::size_t tinute = PuncteInBloc(memo.coords);
    if (tinute == 0 || c < 2) return;
    // The record may count more coordinates than the memo holds: the smaller of the two.
    const std::int32_t n = static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(c), tinute));
    const auto* coord = Inregistrari<API_Coord>(memo.coords);
    std::vector<std::pair<std::int32_t, std::int32_t>> contururi;
    const std::size_t capete = NumarInBloc(memo.pends, sizeof(std::int32_t));
    if (capete > 0 && s > 0) {
        const auto* e = Inregistrari<std::int32_t>(memo.pends);
        // The first entry of the ends only marks where outline 1 begins, so there is one outline
        // fewer than entries.
        const std::size_t k_max = std::min(static_cast<std::size_t>(s), capete - 1);
        // Each outline starts just after the end of the one before: ends 0, 5, 9 give 1 to 5 and 6
        // to 9. Capping the end at `n` keeps the indexes within the coordinates held.
        for (std::size_t k = 1; k <= k_max; ++k) contururi.emplace_back(e[k - 1] + 1, std::min(e[k], n));
    } else {
        contururi.emplace_back(1, n);
    }
    bool primul = true;
    obiect.Lista("contururi", [&](comenzi::Raspuns& lista) {
        for (auto [prim, ultim] : contururi) {
            // A range with fewer than two points is skipped without using up `primul`, so the next
            // one written counts as the outer outline.
            if (prim < 1 || ultim <= prim) continue;
            const bool inchis_aici = std::fabs(coord[prim].x - coord[ultim].x) <= 1e-6 &&
                                     std::fabs(coord[prim].y - coord[ultim].y) <= 1e-6;
            // A closed outline repeats its first point at the end; the copy is left out, so a
            // square stored as five points is written as four.
            const std::int32_t capat = inchis_aici ? ultim - 1 : ultim;
            lista.Lista([&, prim = prim](comenzi::Raspuns& puncte) {
                for (std::int32_t i = prim; i <= capat; ++i) ScriePunct(puncte, coord[i].x, coord[i].y);
            });
            if (inchis_aici) {
                // The shoelace sum, twice the signed area: a rectangle of 2 by 3 gives 12 or -12
                // by its direction, and half the absolute value is 6.
                double suma = 0.0;
                for (std::int32_t i = prim; i <= capat; ++i) {
                    const API_Coord& a = coord[i];
                    const API_Coord& b = coord[i == capat ? prim : i + 1];
                    suma += a.x * b.y - b.x * a.y;
                }
                // The first outline adds its area and later ones are holes that take theirs away:
                // 6 with a hole of 1 leaves 5.
                aria += (primul ? 0.5 : -0.5) * std::fabs(suma);
            }
            // Only the outer outline decides; an open hole does not change the answer.
            if (primul) inchis = inchis_aici;
            primul = false;
        }
    });
}

// Writes the reference line's ends and, for a straight wall, its two long faces as lines parallel
// to it.
void ScrieAxaPeretelui(comenzi::Raspuns& obiect, const API_WallType& perete) {
    Punct(obiect, "inceput", perete.begC);
    Punct(obiect, "capat", perete.endC);
    const double lungime = Distanta(perete.begC, perete.endC);
    // Such walls get their end points only. The limit of 5 cm also keeps the division by the
    // length below away from zero.
    if (perete.type == 2 || std::fabs(perete.angle) > 1e-6 || lungime < 0.05) return;
    const API_Coord d{(perete.endC.x - perete.begC.x) / lungime, (perete.endC.y - perete.begC.y) / lungime};
    const double semn = perete.flipped ? -1.0 : 1.0;
    // The unit normal to the left of the line, or to the right when flipped: direction (1, 0)
    // gives (0, 1), flipped (0, -1). Positive distances therefore lead to the outside.
    const API_Coord m{-d.y * semn, d.x * semn};
    auto linia = [&](comenzi::Raspuns& lista, double departe) {
        lista.Lista([&](comenzi::Raspuns& linie) {
            ScriePunct(linie, perete.begC.x + m.x * departe, perete.begC.y + m.y * departe);
            ScriePunct(linie, perete.endC.x + m.x * departe, perete.endC.y + m.y * departe);
        });
    };
    // The outside face lies on the reference line (location 0), the axis on it (1) or the inside face (2), each
    // moved further by the offset; the body lies right of the line's direction, left when flipped.
    const double exterior = (perete.referenceLineLocation == 2   ? perete.thickness
                             : perete.referenceLineLocation == 1 ? perete.thickness / 2.0
                                                                 : 0.0) +
                            perete.offset;
    // The outside face comes first. A wall 0.3 thick with location 1 and no offset has its faces
    // at 0.15 and -0.15; with location 0 they lie at 0 and -0.3.
    obiect.Lista("fete_m", [&](comenzi::Raspuns& lista) {
        linia(lista, exterior);
        linia(lista, exterior - perete.thickness);
    });
}

// Adds up the straight pieces between neighbouring points. A null handle or fewer than two points
// gives 0, which ScrieScara takes as no usable line.
double LungimeaPoliliniei(std::int32_t n, GSHandle coordonate) {
    if (n < 2 || coordonate == nullptr) return 0.0;
    const std::size_t numar = std::min(static_cast<std::size_t>(n), PuncteInBloc(coordonate));
    const auto* p = Inregistrari<API_Coord>(coordonate);
    double lungime = 0.0;
    // The points begin at index 1, so the first piece runs from 1 to 2, and three points give two
    // pieces.
    for (std::size_t i = 2; i <= numar; ++i) lungime += Distanta(p[i - 1], p[i]);
    return lungime;
}

}  // namespace citire

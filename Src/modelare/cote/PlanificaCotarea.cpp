// The plan of one story's dimensions: the façade chains side by side (openings, walls, overall), the rooms' chains
// and level marks, the interior chains through the walls and along the interior walls with openings; then what
// the story has drawn already is left out.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "model/ListeazaElementele.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/cote/PlanCotare.hpp"
#include "modelare/incaperi/IncaperileEtajului.hpp"

namespace modelare {

namespace {

constexpr double kColt = 0.02;            // m: a corner wall that reaches a façade wall's end widens it
constexpr double kAriaMinimaIncapere = 2.0;       // m²: a smaller room is not dimensioned
constexpr double kPesteContur = 0.05;     // m: a room this close to the outline both ways spans the story
constexpr double kPeretePrinLinie = 0.001;  // m: a wall this close to an interior chain's line is crossed by it
constexpr double kPereteVecin = 0.01;     // m: a wall this close across to an interior wall bounds its span
constexpr double kDeasupraPeretelui = 0.35;  // m from an interior wall's face to its chain
constexpr std::size_t kPuncteInterioare = 4;  // an interior chain through fewer points is not drawn

constexpr Latura kLaturi[] = {kSud, kNord, kVest, kEst};

// The story's outline: the extent of its walls' boxes.
struct ConturEtaj {
    double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
};

// A room's bounding box.
struct CutieIncapere {
    double x0, x1, y0, y1;
};

// The extent of a wall along an axis: x (`pe_x`) or y.
std::pair<double, double> Intinderea(const PereteOrtogonal& p, bool pe_x) {
    return pe_x ? std::pair{p.xmin, p.xmax} : std::pair{p.ymin, p.ymax};
}

// The coordinate of a wall on the outer side of `latura`.
double Exterior(const PereteOrtogonal& p, Latura latura) {
    switch (latura) {
        case kSud: return p.ymin;
        case kNord: return p.ymax;
        case kVest: return p.xmin;
        default: return p.xmax;
    }
}

const char* NumeleLaturii(Latura latura) {
    static constexpr const char* kNume[] = {"sud", "nord", "vest", "est"};
    return kNume[latura];
}

// The point at `c` on the side's outer line and `a` along it.
API_Coord PeLatura(Latura latura, double c, double a) {
    return latura == kSud || latura == kNord ? API_Coord{a, c} : API_Coord{c, a};
}

// The openings chain of a side: every façade wall of it, from corner to corner (widened over the corner walls
// that stop it short) with both ends of each of its openings.
LantDeCote LantulGolurilor(const std::vector<PereteOrtogonal>& pereti, Latura latura) {
    const bool orizontala = latura == kSud || latura == kNord;
    LantDeCote lant;
    for (const PereteOrtogonal& perete : pereti) {
        if (!EstePeFatada(perete, pereti, latura)) continue;
        const double e = Exterior(perete, latura);
        auto [a, b] = Intinderea(perete, orizontala);
        const auto [c0, c1] = Intinderea(perete, !orizontala);
        for (const PereteOrtogonal& colt : pereti) {
            if (colt.orizontal == orizontala) continue;
            const auto [k0, k1] = Intinderea(colt, !orizontala);  // across the façade wall
            if (k1 < c0 - kColt || k0 > c1 + kColt) continue;
            const auto [l0, l1] = Intinderea(colt, orizontala);  // along it
            if (std::abs(l1 - a) <= kColt) a = std::min(a, l0);
            if (std::abs(l0 - b) <= kColt) b = std::max(b, l1);
        }
        lant.puncte.push_back(PeLatura(latura, e, a));
        lant.puncte.push_back(PeLatura(latura, e, b));
        for (const auto& [g0, g1] : perete.goluri) {
            lant.puncte.push_back(PeLatura(latura, e, g0));
            lant.puncte.push_back(PeLatura(latura, e, g1));
        }
    }
    return lant;
}

// The walls chain of a side: both faces of every wall across it, each at its own outer coordinate.
LantDeCote LantulPeretilor(const std::vector<PereteOrtogonal>& pereti, Latura latura) {
    const bool orizontala = latura == kSud || latura == kNord;
    LantDeCote lant;
    for (const PereteOrtogonal& perete : pereti) {
        if (perete.orizontal == orizontala) continue;
        const double e = Exterior(perete, latura);
        const auto [a, b] = Intinderea(perete, orizontala);
        lant.puncte.push_back(PeLatura(latura, e, a));
        lant.puncte.push_back(PeLatura(latura, e, b));
    }
    return lant;
}

void PlanificaFatadele(const ParametriCotarePlan& p, const std::vector<PereteOrtogonal>& pereti, const ConturEtaj& c,
                       std::vector<LantDeCote>& lanturi) {
    const bool laturi[] = {p.sud, p.nord, p.vest, p.est};
    for (const Latura latura : kLaturi) {
        if (!laturi[latura]) continue;
        const bool orizontala = latura == kSud || latura == kNord;
        const API_Coord directie = orizontala ? API_Coord{1.0, 0.0} : API_Coord{0.0, 1.0};
        const std::string nume = NumeleLaturii(latura);
        int k = 0;
        auto pune = [&](LantDeCote lant, const std::string& eticheta) {
            const double o = p.distanta + k * p.pas;
            lant.referinta = latura == kSud    ? API_Coord{c.x0, c.y0 - o}
                             : latura == kNord ? API_Coord{c.x0, c.y1 + o}
                             : latura == kVest ? API_Coord{c.x0 - o, c.y0}
                                               : API_Coord{c.x1 + o, c.y0};
            lant.directie = directie;
            lant.eticheta = eticheta + " " + nume;
            lant.fel = kLantFatada;
            if (lant.puncte.size() >= 2) lanturi.push_back(std::move(lant));
        };
        if (p.goluri) {
            pune(LantulGolurilor(pereti, latura), "goluri");
            k = 1;
        }
        if (p.pereti) {
            pune(LantulPeretilor(pereti, latura), "pereți");
            ++k;
        }
        if (p.gabarit) {
            LantDeCote gabarit;
            gabarit.puncte = latura == kSud    ? std::vector<API_Coord>{{c.x0, c.y0}, {c.x1, c.y0}}
                             : latura == kNord ? std::vector<API_Coord>{{c.x0, c.y1}, {c.x1, c.y1}}
                             : latura == kVest ? std::vector<API_Coord>{{c.x0, c.y0}, {c.x0, c.y1}}
                                               : std::vector<API_Coord>{{c.x1, c.y0}, {c.x1, c.y1}};
            pune(std::move(gabarit), "gabarit");
        }
    }
}

// The rooms taken: outer contour of three corners or more, 2 m² or more, not spanning the whole outline. Each
// gives its box, its level mark and its two chains.
void PlanificaIncaperile(const ParametriCotarePlan& p, const ConturEtaj& c, PlanCotare& plan,
                         std::vector<CutieIncapere>& cutii) {
    for (const IncapereCitita& incapere : ListeazaIncaperileEtajului(p.etaj)) {
        if (incapere.contur.size() < 3 || incapere.arie < kAriaMinimaIncapere) continue;
        CutieIncapere b{incapere.contur[0].x, incapere.contur[0].x, incapere.contur[0].y, incapere.contur[0].y};
        for (const API_Coord& v : incapere.contur)
            b = {std::min(b.x0, v.x), std::max(b.x1, v.x), std::min(b.y0, v.y), std::max(b.y1, v.y)};
        const double w = b.x1 - b.x0, h = b.y1 - b.y0;
        if (w > c.x1 - c.x0 - kPesteContur && h > c.y1 - c.y0 - kPesteContur) continue;
        cutii.push_back(b);
        if (p.nivel) plan.niveluri.push_back({b.x1 - std::min(0.25 * w, 0.8), b.y1 - std::min(0.25 * h, 0.6)});
        if (!p.interior) continue;
        const std::string eticheta = "încăpere " + incapere.nume;
        const double yl = b.y0 + std::min(0.25 * h, 0.6), xl = b.x0 + std::min(0.25 * w, 0.6);
        plan.lanturi.push_back({{{b.x0, yl}, {b.x1, yl}}, {b.x0, yl}, {1.0, 0.0}, eticheta, kLantIncapere});
        plan.lanturi.push_back({{{xl, b.y0}, {xl, b.y1}}, {xl, b.y0}, {0.0, 1.0}, eticheta, kLantIncapere});
    }
}

// The interior chains through the walls, along x then along y: each at a third (at most 0,9 m) into the first
// room not yet crossed by one, taking the rooms by their lower edge (in their order where the edges are equal).
void PlanificaInterioarele(const std::vector<PereteOrtogonal>& pereti, const std::vector<CutieIncapere>& cutii,
                           const ConturEtaj& c, std::vector<LantDeCote>& lanturi) {
    for (const bool pe_x : {true, false}) {
        const auto jos = [&](const CutieIncapere& b) { return pe_x ? b.y0 : b.x0; };
        const auto sus = [&](const CutieIncapere& b) { return pe_x ? b.y1 : b.x1; };
        std::vector<std::size_t> ordine(cutii.size());
        std::iota(ordine.begin(), ordine.end(), std::size_t{0});
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&](std::size_t a, std::size_t b) { return jos(cutii[a]) < jos(cutii[b]); });
        std::vector<bool> acoperite(cutii.size(), false);
        for (const std::size_t i : ordine) {
            if (acoperite[i]) continue;
            const double a0 = jos(cutii[i]), a1 = sus(cutii[i]);
            const double u = a0 + std::min((a1 - a0) / 3.0, 0.9);
            for (std::size_t j = 0; j < cutii.size(); ++j)
                if (jos(cutii[j]) < u && u < sus(cutii[j])) acoperite[j] = true;
            LantDeCote lant;
            lant.fel = kLantPrinPereti;
            lant.directie = pe_x ? API_Coord{1.0, 0.0} : API_Coord{0.0, 1.0};
            lant.referinta = pe_x ? API_Coord{c.x0, u} : API_Coord{u, c.y0};
            lant.eticheta = (pe_x ? "interior pe x la y = " : "interior pe y la x = ") + FormateazaNumar(u);
            for (const PereteOrtogonal& perete : pereti) {
                if (perete.orizontal == pe_x) continue;  // only the walls across the chain
                const auto [p0, p1] = Intinderea(perete, !pe_x);
                if (u < p0 - kPeretePrinLinie || u > p1 + kPeretePrinLinie) continue;
                const auto [q0, q1] = Intinderea(perete, pe_x);
                lant.puncte.push_back(pe_x ? API_Coord{q0, u} : API_Coord{u, q0});
                lant.puncte.push_back(pe_x ? API_Coord{q1, u} : API_Coord{u, q1});
            }
            if (lant.puncte.size() >= kPuncteInterioare) lanturi.push_back(std::move(lant));
        }
    }
}

// A chain along every interior wall that has openings: its span between the walls that meet it, and its
// openings' ends, on a line 35 cm off its face.
void PlanificaPeretiiInteriori(const std::vector<PereteOrtogonal>& pereti, std::vector<LantDeCote>& lanturi) {
    for (const PereteOrtogonal& perete : pereti) {
        if (perete.goluri.empty()) continue;
        if (std::any_of(std::begin(kLaturi), std::end(kLaturi),
                        [&](Latura l) { return EstePeFatada(perete, pereti, l); }))
            continue;
        const double c = perete.orizontal ? perete.ymax : perete.xmax;
        auto [o, t] = Intinderea(perete, perete.orizontal);
        const auto [w0, w1] = Intinderea(perete, !perete.orizontal);
        for (const PereteOrtogonal& vecin : pereti) {
            if (vecin.orizontal == perete.orizontal) continue;
            const auto [v0, v1] = Intinderea(vecin, !perete.orizontal);  // across the wall
            if (v1 < w0 - kPereteVecin || v0 > w1 + kPereteVecin) continue;
            const auto [l0, l1] = Intinderea(vecin, perete.orizontal);  // along it
            if (l0 <= o + kPereteVecin && o < l1 && l1 < t) o = l1;
            if (l1 >= t - kPereteVecin && o < l0 && l0 < t) t = l0;
        }
        LantDeCote lant;
        lant.fel = kLantPereteInterior;
        lant.eticheta = "goluri perete interior";
        lant.directie = perete.orizontal ? API_Coord{1.0, 0.0} : API_Coord{0.0, 1.0};
        lant.referinta = perete.orizontal ? API_Coord{perete.xmin, c + kDeasupraPeretelui}
                                          : API_Coord{c + kDeasupraPeretelui, perete.ymin};
        lant.puncte = {PunctPePerete(perete, c, o), PunctPePerete(perete, c, t)};
        for (const auto& [g0, g1] : perete.goluri) {
            lant.puncte.push_back(PunctPePerete(perete, c, g0));
            lant.puncte.push_back(PunctPePerete(perete, c, g1));
        }
        lanturi.push_back(std::move(lant));
    }
}

// The places of the story's level dimensions.
std::vector<API_Coord> ListeazaNivelurileExistente(short etaj) {
    std::vector<API_Coord> niveluri;
    std::vector<API_Guid> guiduri;
    citire::ListeazaElementeleDeTip(API_LevelDimensionID, false, {}, guiduri);
    for (const API_Guid& guid : guiduri) {
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) != NoError || antet.floorInd != etaj) continue;
        API_Element cota;
        cota.header.guid = guid;
        if (api::CitesteElementul(&cota) == NoError) niveluri.push_back(cota.levelDimension.loc);
    }
    return niveluri;
}

// Leaves out the chains and marks the story has already, and those planned twice; counts the rest by kind.
void LasaDeoparteCeExista(short etaj, PlanCotare& plan) {
    std::vector<SemnaturaLant> semnaturi = ListeazaCoteleExistente(etaj);
    const std::size_t existente = semnaturi.size();
    std::vector<LantDeCote> acceptate;
    int incaperi = 0;
    for (LantDeCote& lant : plan.lanturi) {
        const int la_fel = GasesteLantulLaFel(lant, semnaturi);
        if (la_fel >= 0) {
            if (static_cast<std::size_t>(la_fel) < existente) ++plan.existente;
            continue;
        }
        semnaturi.push_back(CalculeazaSemnatura(lant));
        switch (lant.fel) {
            case kLantFatada: ++plan.exterioare; break;
            case kLantIncapere: ++incaperi; break;
            case kLantPrinPereti: ++plan.prin_pereti; break;
            default: ++plan.spaleti; break;
        }
        acceptate.push_back(std::move(lant));
    }
    plan.lanturi = std::move(acceptate);
    plan.incaperi = (incaperi + 1) / 2;
    if (plan.niveluri.empty()) return;
    const std::vector<API_Coord> niveluri = ListeazaNivelurileExistente(etaj);
    std::vector<API_Coord> noi;
    for (const API_Coord& punct : plan.niveluri) {
        if (ArePunctAproape(niveluri, punct))
            ++plan.existente;
        else
            noi.push_back(punct);
    }
    plan.niveluri = std::move(noi);
}

}  // namespace

PlanCotare PlanificaCotarea(const ParametriCotarePlan& p) {
    PlanCotare plan;
    const std::vector<PereteOrtogonal> pereti = ListeazaPeretiiOrtogonali(p.etaj, plan.sarite);
    if (pereti.empty()) return plan;
    ConturEtaj c{pereti[0].xmin, pereti[0].xmax, pereti[0].ymin, pereti[0].ymax};
    for (const PereteOrtogonal& perete : pereti)
        c = {std::min(c.x0, perete.xmin), std::max(c.x1, perete.xmax), std::min(c.y0, perete.ymin),
             std::max(c.y1, perete.ymax)};
    PlanificaFatadele(p, pereti, c, plan.lanturi);
    std::vector<CutieIncapere> cutii;
    if (p.interior || p.nivel || p.interioare) PlanificaIncaperile(p, c, plan, cutii);
    if (p.nivel && cutii.empty() && !plan.lanturi.empty())
        plan.niveluri.push_back({c.x0 + std::min(0.25 * (c.x1 - c.x0), 1.0), c.y0 + std::min(0.25 * (c.y1 - c.y0), 1.0)});
    if (p.interioare) PlanificaInterioarele(pereti, cutii, c, plan.lanturi);
    if (p.goluri_interioare) PlanificaPeretiiInteriori(pereti, plan.lanturi);
    LasaDeoparteCeExista(p.etaj, plan);
    return plan;
}

}  // namespace modelare

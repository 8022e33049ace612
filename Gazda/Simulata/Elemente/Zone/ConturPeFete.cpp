/*
 * Turns a closed walk of half-edges on wall reference lines into an outline on the wall faces.
 * ConturPeFete first joins half-edges into runs, each lying on one face, then computes the
 * handover points between neighbouring runs, drops runs that come out reversed, and tidies the
 * points left. EsteSimplu is a separate test that ConturPeFete does not call, so a caller that
 * needs an outline free of self-contact must ask for it.
 */
#include "Simulata/Elemente/Zone/ConturPeFete.hpp"
#include "Simulata/Elemente/Zone/Vectori.hpp"

#include <cmath>

namespace simulata::zone_automate {

namespace {


// A run of the walk along one wall piece, one way: the line of the wall's face on the walk's left.
struct Latura {
    int perete;
    int sens;  // +1 along the wall, -1 against it
    // The origin lies on the face, but the direction is the wall's own, whichever way the walk
    // goes; multiply it by `sens` to get the walk's.
    Punct origine, directie;
    int varf_final;
};

// The foot of the perpendicular from v; it relies on the direction being a unit vector.
Punct Proiectie(const Latura& l, const Punct& v) {
    const double t = Scalar(Minus(v, l.origine), l.directie);
    return {l.origine.x + l.directie.x * t, l.origine.y + l.directie.y * t};
}

// Where run l1 hands over to run l2: where their faces meet, or, in line, a step across at the point they share.
std::vector<Punct> Trecerea(const Latura& l1, const Latura& l2, const std::vector<Punct>& varfuri) {
    const double numitor = Cruce(l1.directie, l2.directie);
    // Parallel covers the turn round a wall's free end too. With faces at 0.15 either side of the
    // line and an end at (5, 0), the two points are (5, 0.15) and (5, -0.15), which close the end
    // squarely.
    if (std::abs(numitor) < 1e-9) {
        const Punct& v = varfuri[static_cast<std::size_t>(l1.varf_final)];
        return {Proiectie(l1, v), Proiectie(l2, v)};
    }
    // The distance along l1 to the crossing. A face through (0, 0.1) going right and one through
    // (4, 0) going up give t = 4, hence (4, 0.1).
    const double t = Cruce(Minus(l2.origine, l1.origine), l2.directie) / numitor;
    return {{l1.origine.x + l1.directie.x * t, l1.origine.y + l1.directie.y * t}};
}

bool SeAtingSegmentele(const Punct& a, const Punct& b, const Punct& c, const Punct& d) {
    constexpr double kEps = 1e-9;
    const double d1 = Cruce(Minus(b, a), Minus(c, a)), d2 = Cruce(Minus(b, a), Minus(d, a));
    const double d3 = Cruce(Minus(d, c), Minus(a, c)), d4 = Cruce(Minus(d, c), Minus(b, c));
    // A proper crossing: each segment has the other's ends strictly on opposite sides. Touching
    // and overlapping are left to the test below.
    if (((d1 > kEps && d2 < -kEps) || (d1 < -kEps && d2 > kEps)) && ((d3 > kEps && d4 < -kEps) || (d3 < -kEps && d4 > kEps)))
        return true;
    // Whether r lies on segment pq. The cross product grows with the segment's length, so the
    // tolerance grows with it.
    const auto pe = [&](const Punct& p, const Punct& q, const Punct& r, double cruce) {
        return std::abs(cruce) <= kEps * std::max(1.0, Distanta(p, q)) && std::min(p.x, q.x) - kEps <= r.x &&
               r.x <= std::max(p.x, q.x) + kEps && std::min(p.y, q.y) - kEps <= r.y && r.y <= std::max(p.y, q.y) + kEps;
    };
    return pe(a, b, c, d1) || pe(a, b, d, d2) || pe(c, d, a, d3) || pe(c, d, b, d4);
}

}  // namespace

std::optional<std::vector<Punct>> ConturPeFete(const HartaPeretilor& harta, const std::vector<int>& drum) {
    const std::vector<Punct>& p = harta.Varfuri();
    std::vector<Latura> laturi;
    for (const int h : drum) {
        // Half-edges 2k and 2k + 1 are the two ways along edge k.
        const int perete = harta.Muchii()[static_cast<std::size_t>(h / 2)].perete;
        const PeretePlan& w = harta.Pereti()[static_cast<std::size_t>(perete)];
        const Punct d = Minus(p[static_cast<std::size_t>(harta.La(h))], p[static_cast<std::size_t>(harta.De(h))]);
        const int sens = Scalar(d, w.axa.d) >= 0.0 ? 1 : -1;
        // Still the same wall, the same way: only the end of the run moves on, so a wall split by
        // junctions gives one side, not several.
        if (!laturi.empty() && laturi.back().perete == perete && laturi.back().sens == sens) {
            laturi.back().varf_final = harta.La(h);
            continue;
        }
        // Walking against the wall puts its right face on the walk's left. The value is an offset
        // along the wall's left normal.
        const double fata = sens > 0 ? w.fete.stanga : w.fete.dreapta;
        laturi.push_back({perete, sens, {w.a.x + w.axa.n.x * fata, w.a.y + w.axa.n.y * fata}, w.axa.d, harta.La(h)});
    }
    // The walk is closed and may start in the middle of a run. The first entry already holds that
    // run's end, so the last one is the spare.
    if (laturi.size() > 1 && laturi.front().perete == laturi.back().perete && laturi.front().sens == laturi.back().sens)
        laturi.pop_back();

    // Runs whose own side comes out reversed, cut away between their neighbours' faces, go, one at a time.
    std::vector<std::vector<Punct>> treceri;
    // The handovers are rebuilt after each removal because the neighbours have changed. The loop
    // ends on a pass that removes nothing, so `treceri` then matches `laturi`.
    for (bool schimbat = true; schimbat && laturi.size() >= 2;) {
        schimbat = false;
        treceri.clear();
        for (std::size_t i = 0; i < laturi.size(); ++i) treceri.push_back(Trecerea(laturi[i], laturi[(i + 1) % laturi.size()], p));
        // Two runs are never reduced further: out and back along a single wall needs both.
        for (std::size_t i = 0; i < laturi.size() && laturi.size() > 2; ++i) {
            const Punct& de = treceri[(i + laturi.size() - 1) % laturi.size()].back();
            const Punct& la = treceri[i].front();
            const Punct inainte{laturi[i].directie.x * laturi[i].sens, laturi[i].directie.y * laturi[i].sens};
            // A side walked to the right that starts at x = 0.3 and ends at x = 0.1 gives -0.2, so
            // its run goes.
            if (Scalar(Minus(la, de), inainte) < -1e-9) {
                laturi.erase(laturi.begin() + static_cast<std::ptrdiff_t>(i));
                schimbat = true;
                break;
            }
        }
    }
    if (laturi.size() < 2) return std::nullopt;
    std::vector<Punct> contur;
    for (const auto& trecere : treceri) contur.insert(contur.end(), trecere.begin(), trecere.end());

    // To the micrometre, without points repeated or lying on a line between their neighbours.
    for (Punct& c : contur) c = {std::round(c.x * 1e6) / 1e6, std::round(c.y * 1e6) / 1e6};
    bool schimbat = true;
    while (schimbat && contur.size() >= 3) {
        schimbat = false;
        for (std::size_t i = 0; i < contur.size() && contur.size() >= 3; ++i) {
            const Punct& a = contur[(i + contur.size() - 1) % contur.size()];
            const Punct& b = contur[i];
            const Punct& c = contur[(i + 1) % contur.size()];
            // The cross product vanishes for a point on a straight side and also for the tip of a
            // spike that folds back, so both go. The search restarts after each removal, as a
            // neighbour may have become redundant.
            if (Distanta(a, b) < 1e-6 || std::abs(Cruce(Minus(b, a), Minus(c, b))) < 1e-9) {
                contur.erase(contur.begin() + static_cast<std::ptrdiff_t>(i));
                schimbat = true;
                break;
            }
        }
    }
    // Written as a negated "greater than" so that a NaN area gives no outline either.
    if (contur.size() < 3 || !(AriaConturului(contur) > 1e-6)) return std::nullopt;
    return contur;
}

bool EsteSimplu(const std::vector<Punct>& contur) {
    const std::size_t n = contur.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // The outline is closed, so its first and last sides are neighbours too.
            const bool vecine = j == i + 1 || (i == 0 && j == n - 1);
            const Punct &a = contur[i], &b = contur[(i + 1) % n], &c = contur[j], &d = contur[(j + 1) % n];
            if (!vecine) {
                if (SeAtingSegmentele(a, b, c, d)) return false;
                continue;
            }
            // Neighbours share a corner; they must not fold back along each other.
            const Punct& comun = j == i + 1 ? b : a;
            // u and v are the far ends of the two sides, seen from the shared corner. With the
            // corner at (0, 0), u = (3, 0) and v = (1, 0), the cross product is 0 and the scalar
            // product 3: the sides overlap, and the outline is not simple.
            const Punct& u = j == i + 1 ? a : b;
            const Punct& v = j == i + 1 ? d : c;
            if (std::abs(Cruce(Minus(u, comun), Minus(v, comun))) < 1e-12 && Scalar(Minus(u, comun), Minus(v, comun)) > 0.0)
                return false;
        }
    return true;
}

}  // namespace simulata::zone_automate

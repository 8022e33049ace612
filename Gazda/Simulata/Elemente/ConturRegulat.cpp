#include "Simulata/Elemente/ConturRegulat.hpp"

#include <algorithm>
#include <numeric>

#include "Simulata/Elemente/GeometrieElement.hpp"

namespace simulata {

namespace {

// An edge of a ring: from its corner `index` to the next; `inel` 0 is the outline, the others its holes.
struct Latura {
    Punct a, b;
    std::size_t inel = 0, index = 0;
};

double DistantaLaSegment(const Punct& p, const Punct& a, const Punct& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double patrat = dx * dx + dy * dy;
    const double t = patrat > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / patrat, 0.0, 1.0) : 0.0;
    return Distanta(p, {a.x + t * dx, a.y + t * dy});
}

// Twice the signed area of a, b, c: positive when c lies to the left of a towards b.
double Orientarea(const Punct& a, const Punct& b, const Punct& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool DeParti(double u, double v) { return (u > 0.0 && v < 0.0) || (u < 0.0 && v > 0.0); }

// Two edges cross, or an end of one lies on the other (to the host's length).
bool SeAting(const Latura& p, const Latura& q) {
    if (DeParti(Orientarea(p.a, p.b, q.a), Orientarea(p.a, p.b, q.b)) &&
        DeParti(Orientarea(q.a, q.b, p.a), Orientarea(q.a, q.b, p.b)))
        return true;
    return std::min({DistantaLaSegment(q.a, p.a, p.b), DistantaLaSegment(q.b, p.a, p.b),
                     DistantaLaSegment(p.a, q.a, q.b), DistantaLaSegment(p.b, q.a, q.b)}) < kLungimeNula;
}

// `dupa` follows `inainte` in their ring: they share a corner, and the far end of either lying on the other
// folds the ring back onto itself.
bool SeIntoarce(const Latura& inainte, const Latura& dupa) {
    return DistantaLaSegment(dupa.b, inainte.a, inainte.b) < kLungimeNula ||
           DistantaLaSegment(inainte.a, dupa.a, dupa.b) < kLungimeNula;
}

// A box of the plan, widened by the host's length so that boxes that nearly touch count as overlapping.
struct Intindere {
    double x0, y0, x1, y1;
};

Intindere IntindereaDin(const Punct& a, const Punct& b) {
    return {std::min(a.x, b.x) - kLungimeNula, std::min(a.y, b.y) - kLungimeNula,
            std::max(a.x, b.x) + kLungimeNula, std::max(a.y, b.y) + kLungimeNula};
}

// The sweep: calls `pereche(i, j)` for every two boxes that overlap, taken in the order of their left sides, and
// stops at the first pair for which it answers false. False then.
template <typename Pereche>
bool FiecarePerecheSuprapusa(const std::vector<Intindere>& intinderi, Pereche pereche) {
    std::vector<std::size_t> ordine(intinderi.size());
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::sort(ordine.begin(), ordine.end(), [&](std::size_t i, std::size_t j) { return intinderi[i].x0 < intinderi[j].x0; });
    for (std::size_t k = 0; k < ordine.size(); ++k) {
        const Intindere& c = intinderi[ordine[k]];
        for (std::size_t l = k + 1; l < ordine.size() && intinderi[ordine[l]].x0 <= c.x1; ++l) {
            const Intindere& d = intinderi[ordine[l]];
            if (d.y0 > c.y1 || c.y0 > d.y1) continue;
            if (!pereche(ordine[k], ordine[l])) return false;
        }
    }
    return true;
}

Intindere IntindereaInelului(const std::vector<Punct>& inel) {
    Intindere intindere = IntindereaDin(inel.front(), inel.front());
    for (const Punct& p : inel) {
        const Intindere c = IntindereaDin(p, p);
        intindere = {std::min(intindere.x0, c.x0), std::min(intindere.y0, c.y0), std::max(intindere.x1, c.x1), std::max(intindere.y1, c.y1)};
    }
    return intindere;
}

// Which of the points lie inside the ring: a ray from each towards +x crosses its edges an odd number of times (the
// rule of InContur). The points are taken in the order of their heights, each against only the edges that span
// its height, so that many holes in a long outline cost little more than the sorting.
std::vector<bool> InInel(const std::vector<Punct>& puncte, const std::vector<Punct>& inel) {
    const std::size_t n = inel.size();
    auto jos = [&](std::size_t i) { return std::min(inel[i].y, inel[(i + 1) % n].y); };
    auto sus = [&](std::size_t i) { return std::max(inel[i].y, inel[(i + 1) % n].y); };
    std::vector<std::size_t> laturi(n), ordine(puncte.size());
    std::iota(laturi.begin(), laturi.end(), std::size_t{0});
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::sort(laturi.begin(), laturi.end(), [&](std::size_t i, std::size_t j) { return jos(i) < jos(j); });
    std::sort(ordine.begin(), ordine.end(), [&](std::size_t i, std::size_t j) { return puncte[i].y < puncte[j].y; });
    std::vector<bool> inauntru(puncte.size(), false);
    std::vector<std::size_t> la_inaltime;
    std::size_t urmatoarea = 0;
    for (const std::size_t k : ordine) {
        const Punct& p = puncte[k];
        while (urmatoarea < n && jos(laturi[urmatoarea]) <= p.y) la_inaltime.push_back(laturi[urmatoarea++]);
        std::erase_if(la_inaltime, [&](std::size_t i) { return sus(i) <= p.y; });
        for (const std::size_t i : la_inaltime) {
            const Punct& a = inel[i];
            const Punct& b = inel[(i + 1) % n];
            if (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inauntru[k] = !inauntru[k];
        }
    }
    return inauntru;
}

}  // namespace

bool ConturRegulat(const std::vector<Punct>& contur, const std::vector<std::vector<Punct>>& goluri) {
    std::vector<const std::vector<Punct>*> inele{&contur};
    for (const auto& gol : goluri) inele.push_back(&gol);
    std::vector<Latura> laturi;
    std::vector<Intindere> intinderi;
    for (std::size_t inel = 0; inel < inele.size(); ++inel) {
        const std::vector<Punct>& puncte = *inele[inel];
        if (puncte.size() < 3) return false;
        for (std::size_t i = 0; i < puncte.size(); ++i) {
            const Latura latura{puncte[i], puncte[(i + 1) % puncte.size()], inel, i};
            if (Distanta(latura.a, latura.b) < kLungimeNula) return false;
            laturi.push_back(latura);
            intinderi.push_back(IntindereaDin(latura.a, latura.b));
        }
    }
    const bool fara_atingeri = FiecarePerecheSuprapusa(intinderi, [&](std::size_t i, std::size_t j) {
        const Latura& p = laturi[i];
        const Latura& q = laturi[j];
        if (p.inel == q.inel) {
            const std::size_t n = inele[p.inel]->size();
            if (q.index == (p.index + 1) % n) return !SeIntoarce(p, q);
            if (p.index == (q.index + 1) % n) return !SeIntoarce(q, p);
        }
        return !SeAting(p, q);
    });
    if (!fara_atingeri) return false;
    // No edges meet, so each hole lies wholly inside or wholly outside the outline and every other hole, as its
    // first corner does; a hole can lie in another only where its box does.
    std::vector<Punct> primele;
    for (const auto& gol : goluri) primele.push_back(gol.front());
    const std::vector<bool> in_contur = InInel(primele, contur);
    if (std::find(in_contur.begin(), in_contur.end(), false) != in_contur.end()) return false;
    std::vector<Intindere> intinderi_goluri;
    for (const auto& gol : goluri) intinderi_goluri.push_back(IntindereaInelului(gol));
    return FiecarePerecheSuprapusa(intinderi_goluri, [&](std::size_t i, std::size_t j) {
        return !InContur(goluri[i].front(), goluri[j]) && !InContur(goluri[j].front(), goluri[i]);
    });
}

}  // namespace simulata

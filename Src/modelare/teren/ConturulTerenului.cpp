// The terrain's outline: the convex hull of the survey (monotone chain), or a given outline whose corners take
// their heights from the nearest survey points.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "modelare/incaperi/IncaperileEtajului.hpp"
#include "modelare/teren/Teren.hpp"

namespace modelare {

namespace {

// At most this many nearest points weigh in a corner's height.
constexpr std::size_t kVeciniPentruCota = 6;
// A corner this close to a survey point takes its height.
constexpr double kPePunct = 1e-6;
// A turn this small counts as straight: its middle point is no corner of the hull.
constexpr double kDrept = 1e-9;

double Intoarcerea(const API_Coord3D& o, const API_Coord3D& a, const API_Coord3D& p) {
    return (a.x - o.x) * (p.y - o.y) - (a.y - o.y) * (p.x - o.x);
}

// The corner's height: the survey's z where a point stands on the corner, else weighted by 1/d² over the nearest
// points, the nearer (the lower, at equal distance) first.
double CotaColtului(const API_Coord& colt, const std::vector<API_Coord3D>& puncte) {
    std::vector<std::pair<double, double>> departari;  // (distance in plan, z)
    departari.reserve(puncte.size());
    for (const API_Coord3D& p : puncte) departari.emplace_back(std::hypot(p.x - colt.x, p.y - colt.y), p.z);
    const std::size_t vecini = std::min(kVeciniPentruCota, departari.size());
    std::partial_sort(departari.begin(), departari.begin() + static_cast<std::ptrdiff_t>(vecini), departari.end());
    if (departari.front().first < kPePunct) return departari.front().second;
    double suma = 0.0, ponderi = 0.0;
    for (std::size_t k = 0; k < vecini; ++k) {
        const double pondere = 1.0 / (departari[k].first * departari[k].first);
        suma += departari[k].second * pondere;
        ponderi += pondere;
    }
    return suma / ponderi;
}

}  // namespace

std::vector<std::size_t> InfasuratoareaConvexa(const std::vector<API_Coord3D>& puncte) {
    std::vector<std::size_t> ordine(puncte.size());
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
        return puncte[a].x != puncte[b].x ? puncte[a].x < puncte[b].x : puncte[a].y < puncte[b].y;
    });
    std::vector<std::size_t> lant;
    auto adauga = [&](std::size_t i, std::size_t minim) {
        while (lant.size() >= minim &&
               Intoarcerea(puncte[lant[lant.size() - 2]], puncte[lant.back()], puncte[i]) <= kDrept)
            lant.pop_back();
        lant.push_back(i);
    };
    for (std::size_t i : ordine) adauga(i, 2);  // the lower chain
    const std::size_t sus = lant.size() + 1;
    for (std::size_t k = ordine.size(); k-- > 1;) adauga(ordine[k - 1], sus);  // the upper chain, back to the first
    if (!lant.empty()) lant.pop_back();  // the first again
    return lant;
}

ConturTeren ConturulTerenului(const ParametriTeren& p) {
    ConturTeren rezultat;
    if (p.contur.empty()) {
        const std::vector<std::size_t> colturi = InfasuratoareaConvexa(p.puncte);
        std::vector<bool> pe_contur(p.puncte.size(), false);
        for (std::size_t i : colturi) {
            rezultat.colturi.push_back(p.puncte[i]);
            pe_contur[i] = true;
        }
        for (std::size_t i = 0; i < p.puncte.size(); ++i)
            if (!pe_contur[i]) rezultat.interioare.push_back(p.puncte[i]);
        return rezultat;
    }
    for (const API_Coord& colt : p.contur) rezultat.colturi.push_back({colt.x, colt.y, CotaColtului(colt, p.puncte)});
    for (const API_Coord3D& punct : p.puncte)
        if (EstePunctulInContur({punct.x, punct.y}, p.contur)) rezultat.interioare.push_back(punct);
    return rezultat;
}

}  // namespace modelare

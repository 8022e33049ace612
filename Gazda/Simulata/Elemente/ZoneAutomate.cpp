#include "Simulata/Elemente/ZoneAutomate.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "Simulata/Elemente/GeometrieElement.hpp"

namespace simulata {

namespace detectie_zone {

constexpr double kToleranta = 1e-3;  // ends and crossings join within 1 mm
constexpr double kCelula = 2.0;      // the side of a cell of the search grid, metres

struct PereteZona {
    Punct a, b;      // the reference line
    AxaPerete axa;
    FetePerete fete;  // across the line, to its left
    std::vector<Punct> corp;
};

// A piece of line that belongs to one wall: the wall's own line, or its reach across another's body.
struct Segment {
    Punct a, b;
    int perete = 0;
    std::vector<double> taieturi;  // where it is split, 0..1 along it
};

double Cruce(const Punct& u, const Punct& v) { return u.x * v.y - u.y * v.x; }
Punct Minus(const Punct& a, const Punct& b) { return {a.x - b.x, a.y - b.y}; }
double Scalar(const Punct& u, const Punct& v) { return u.x * v.x + u.y * v.y; }

// A grid of cells over the plan: what lies in or across each cell, by index.
class Grila {
public:
    void Adauga(int index, double x0, double y0, double x1, double y1) {
        for (long long i = Celula(x0); i <= Celula(x1); ++i)
            for (long long j = Celula(y0); j <= Celula(y1); ++j) celule_[Cheie(i, j)].push_back(index);
    }
    template <typename F>
    void Fiecare(double x0, double y0, double x1, double y1, F&& f) const {
        for (long long i = Celula(x0); i <= Celula(x1); ++i)
            for (long long j = Celula(y0); j <= Celula(y1); ++j)
                if (const auto gasit = celule_.find(Cheie(i, j)); gasit != celule_.end())
                    for (const int index : gasit->second) f(index);
    }

private:
    static long long Celula(double v) { return static_cast<long long>(std::floor(v / kCelula)); }
    static long long Cheie(long long i, long long j) { return i * 2000003LL + j; }
    std::unordered_map<long long, std::vector<int>> celule_;
};

// The points of the graph, those within 1 mm of each other taken as one.
class Varfuri {
public:
    int Gaseste(const Punct& p) {
        const long long ci = Celula(p.x), cj = Celula(p.y);
        for (long long i = ci - 1; i <= ci + 1; ++i)
            for (long long j = cj - 1; j <= cj + 1; ++j)
                if (const auto gasit = celule_.find(i * 2000003LL + j); gasit != celule_.end())
                    for (const int v : gasit->second)
                        if (Distanta(puncte[static_cast<std::size_t>(v)], p) <= kToleranta) return v;
        const int nou = static_cast<int>(puncte.size());
        puncte.push_back(p);
        celule_[ci * 2000003LL + cj].push_back(nou);
        return nou;
    }
    std::vector<Punct> puncte;

private:
    static long long Celula(double v) { return static_cast<long long>(std::floor(v / kToleranta)); }
    std::unordered_map<long long, std::vector<int>> celule_;
};

std::vector<PereteZona> PeretiiEtajului(const Model& model, short etaj) {
    std::vector<PereteZona> pereti;
    for (const Element& e : model.elemente) {
        if (e.tip != TipElement::Perete || e.baza != IdBaza::Plan || e.etaj != etaj) continue;
        PereteZona p{e.inceput, e.capat, AxaPeretelui(e), FetelePeretelui(e.tipizate.Ale<CampuriPerete>(), e.grosime),
                     ConturulPeretelui(e)};
        if (p.axa.lungime > 1e-6 && p.corp.size() == 4) pereti.push_back(std::move(p));
    }
    return pereti;
}

// Where the line of segment s meets that of t, as fractions along each; none when they are parallel.
void Intersecteaza(Segment& s, Segment& t) {
    const Punct r = Minus(s.b, s.a), q = Minus(t.b, t.a);
    const double ls = std::hypot(r.x, r.y), lt = std::hypot(q.x, q.y);
    const double numitor = Cruce(r, q);
    if (std::abs(numitor) <= 1e-12 * ls * lt) {
        // In line: each one's ends that lie on the other split it.
        const auto pe = [](Segment& de_taiat, const Punct& p, double lungime) {
            const Punct d = Minus(de_taiat.b, de_taiat.a);
            const double u = Scalar(Minus(p, de_taiat.a), d) / (lungime * lungime);
            const double abatere = std::abs(Cruce(d, Minus(p, de_taiat.a))) / lungime;
            if (abatere <= kToleranta && u > 0.0 && u < 1.0) de_taiat.taieturi.push_back(u);
        };
        pe(s, t.a, ls), pe(s, t.b, ls), pe(t, s.a, lt), pe(t, s.b, lt);
        return;
    }
    const Punct w = Minus(t.a, s.a);
    const double u = Cruce(w, q) / numitor, v = Cruce(w, r) / numitor;
    if (u < -kToleranta / ls || u > 1.0 + kToleranta / ls || v < -kToleranta / lt || v > 1.0 + kToleranta / lt) return;
    s.taieturi.push_back(std::clamp(u, 0.0, 1.0));
    t.taieturi.push_back(std::clamp(v, 0.0, 1.0));
}

struct Muchie {
    int de, la, perete;
};

std::optional<std::vector<Punct>> Contur(const Model& model, short etaj, const Punct& punct) {
    const std::vector<PereteZona> pereti = PeretiiEtajului(model, etaj);
    for (const PereteZona& p : pereti)
        if (InContur(punct, p.corp)) return std::nullopt;

    Grila corpuri;
    for (std::size_t i = 0; i < pereti.size(); ++i) {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const Punct& c : pereti[i].corp)
            x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
        corpuri.Adauga(static_cast<int>(i), x0 - kToleranta, y0 - kToleranta, x1 + kToleranta, y1 + kToleranta);
    }

    // The walls' lines, and the reach of each end that stops inside another wall's body.
    std::vector<Segment> segmente;
    for (std::size_t i = 0; i < pereti.size(); ++i) {
        segmente.push_back({pereti[i].a, pereti[i].b, static_cast<int>(i), {}});
        for (const Punct& capat : {pereti[i].a, pereti[i].b}) {
            corpuri.Fiecare(capat.x, capat.y, capat.x, capat.y, [&](int j) {
                if (static_cast<std::size_t>(j) == i) return;
                const PereteZona& alt = pereti[static_cast<std::size_t>(j)];
                const double dealungul = Scalar(Minus(capat, alt.a), alt.axa.d);
                const double peste = Scalar(Minus(capat, alt.a), alt.axa.n);
                if (dealungul < -kToleranta || dealungul > alt.axa.lungime + kToleranta) return;
                if (peste < alt.fete.dreapta - kToleranta || peste > alt.fete.stanga + kToleranta) return;
                if (std::abs(peste) <= kToleranta) return;  // already on its line
                const double t = std::clamp(dealungul, 0.0, alt.axa.lungime);
                const Punct pe_linie{alt.a.x + alt.axa.d.x * t, alt.a.y + alt.axa.d.y * t};
                segmente.push_back({capat, pe_linie, static_cast<int>(i), {}});
            });
        }
    }

    // Split where they cross or touch.
    Grila linii;
    for (std::size_t i = 0; i < segmente.size(); ++i) {
        const Segment& s = segmente[i];
        linii.Adauga(static_cast<int>(i), std::min(s.a.x, s.b.x) - kToleranta, std::min(s.a.y, s.b.y) - kToleranta,
                     std::max(s.a.x, s.b.x) + kToleranta, std::max(s.a.y, s.b.y) + kToleranta);
    }
    std::vector<int> vazut(segmente.size(), -1);
    for (std::size_t i = 0; i < segmente.size(); ++i) {
        const Segment s = segmente[i];
        linii.Fiecare(std::min(s.a.x, s.b.x) - kToleranta, std::min(s.a.y, s.b.y) - kToleranta,
                      std::max(s.a.x, s.b.x) + kToleranta, std::max(s.a.y, s.b.y) + kToleranta, [&](int j) {
                          if (static_cast<std::size_t>(j) <= i || vazut[static_cast<std::size_t>(j)] == static_cast<int>(i))
                              return;
                          vazut[static_cast<std::size_t>(j)] = static_cast<int>(i);
                          Intersecteaza(segmente[i], segmente[static_cast<std::size_t>(j)]);
                      });
    }

    // The graph: its points, and one edge per piece between two of them (a piece two walls share, once).
    Varfuri varfuri;
    std::vector<Muchie> muchii;
    std::unordered_map<long long, int> perechi;
    for (Segment& s : segmente) {
        s.taieturi.push_back(0.0), s.taieturi.push_back(1.0);
        std::sort(s.taieturi.begin(), s.taieturi.end());
        int anterior = -1;
        for (const double u : s.taieturi) {
            const int v = varfuri.Gaseste({s.a.x + (s.b.x - s.a.x) * u, s.a.y + (s.b.y - s.a.y) * u});
            if (anterior >= 0 && v != anterior) {
                const long long cheie = static_cast<long long>(std::min(v, anterior)) * 4000000007LL + std::max(v, anterior);
                if (perechi.emplace(cheie, static_cast<int>(muchii.size())).second)
                    muchii.push_back({anterior, v, s.perete});
            }
            anterior = v;
        }
    }
    const std::vector<Punct>& p = varfuri.puncte;

    // Half-edges 2k (along edge k) and 2k+1 (against it); each point's outgoing ones sorted by angle.
    const auto de = [&](int h) { return h % 2 == 0 ? muchii[static_cast<std::size_t>(h / 2)].de : muchii[static_cast<std::size_t>(h / 2)].la; };
    const auto la = [&](int h) { return h % 2 == 0 ? muchii[static_cast<std::size_t>(h / 2)].la : muchii[static_cast<std::size_t>(h / 2)].de; };
    std::vector<std::vector<int>> iesiri(p.size());
    for (int h = 0; h < static_cast<int>(muchii.size()) * 2; ++h) iesiri[static_cast<std::size_t>(de(h))].push_back(h);
    const auto unghi = [&](int h) {
        const Punct d = Minus(p[static_cast<std::size_t>(la(h))], p[static_cast<std::size_t>(de(h))]);
        return std::atan2(d.y, d.x);
    };
    std::vector<std::size_t> loc(muchii.size() * 2);
    for (auto& lista : iesiri) {
        std::sort(lista.begin(), lista.end(), [&](int x, int y) { return unghi(x) < unghi(y); });
        for (std::size_t k = 0; k < lista.size(); ++k) loc[static_cast<std::size_t>(lista[k])] = k;
    }
    // The face on the left: at the end point, the outgoing half-edge just clockwise of the way back.
    const auto urmatoarea = [&](int h) {
        const int inapoi = h ^ 1;
        const auto& lista = iesiri[static_cast<std::size_t>(la(h))];
        const std::size_t k = loc[static_cast<std::size_t>(inapoi)];
        return lista[(k + lista.size() - 1) % lista.size()];
    };

    // A ray from the point along +x: the edges it meets, nearest first.
    std::vector<std::pair<double, int>> atinse;
    for (int k = 0; k < static_cast<int>(muchii.size()); ++k) {
        const Punct& a = p[static_cast<std::size_t>(muchii[static_cast<std::size_t>(k)].de)];
        const Punct& b = p[static_cast<std::size_t>(muchii[static_cast<std::size_t>(k)].la)];
        if ((a.y > punct.y) == (b.y > punct.y)) continue;
        const double x = a.x + (punct.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x > punct.x) atinse.emplace_back(x, k);
    }
    std::sort(atinse.begin(), atinse.end());
    for (const auto& [x, k] : atinse) {
        int start = 2 * k;
        if (Cruce(Minus(p[static_cast<std::size_t>(la(start))], p[static_cast<std::size_t>(de(start))]),
                  Minus(punct, p[static_cast<std::size_t>(de(start))])) < 0.0)
            start ^= 1;
        // The face's half-edges, the way out and back along a loose end dropped.
        std::vector<int> fata;
        int h = start;
        for (std::size_t pas = 0; pas <= muchii.size() * 2; ++pas) {
            if (!fata.empty() && fata.back() == (h ^ 1))
                fata.pop_back();
            else
                fata.push_back(h);
            h = urmatoarea(h);
            if (h == start) break;
        }
        if (h != start) continue;
        while (fata.size() >= 2 && fata.front() == (fata.back() ^ 1)) fata.pop_back(), fata.erase(fata.begin());
        if (fata.size() < 3) continue;
        std::vector<Punct> bucla;
        for (const int f : fata) bucla.push_back(p[static_cast<std::size_t>(de(f))]);
        double arie = 0.0;
        for (std::size_t i = 0, j = bucla.size() - 1; i < bucla.size(); j = i++) arie += Cruce(bucla[j], bucla[i]);
        if (!(arie > 0.0) || !InContur(punct, bucla)) continue;  // the outside of a group of walls, not a room

        // Runs of the face along one wall, each moved to that wall's face on the room's side.
        struct Latura {
            int perete;
            Punct origine, directie;
            int varf_final;
        };
        std::vector<Latura> laturi;
        for (const int f : fata) {
            const int perete = muchii[static_cast<std::size_t>(f / 2)].perete;
            if (!laturi.empty() && laturi.back().perete == perete) {
                laturi.back().varf_final = la(f);
                continue;
            }
            const PereteZona& w = pereti[static_cast<std::size_t>(perete)];
            const Punct d = Minus(p[static_cast<std::size_t>(la(f))], p[static_cast<std::size_t>(de(f))]);
            const double fata_peretelui = Scalar(d, w.axa.d) >= 0.0 ? w.fete.stanga : w.fete.dreapta;
            laturi.push_back({perete,
                              {w.a.x + w.axa.n.x * fata_peretelui, w.a.y + w.axa.n.y * fata_peretelui},
                              w.axa.d,
                              la(f)});
        }
        if (laturi.size() > 1 && laturi.front().perete == laturi.back().perete) laturi.pop_back();
        if (laturi.size() < 3) continue;
        std::vector<Punct> contur;
        const auto proiectie = [](const Latura& l, const Punct& v) {
            const double t = Scalar(Minus(v, l.origine), l.directie);
            return Punct{l.origine.x + l.directie.x * t, l.origine.y + l.directie.y * t};
        };
        for (std::size_t i = 0; i < laturi.size(); ++i) {
            const Latura& l1 = laturi[i];
            const Latura& l2 = laturi[(i + 1) % laturi.size()];
            const double numitor = Cruce(l1.directie, l2.directie);
            if (std::abs(numitor) < 1e-9) {
                // Walls in line: a step from one face to the other at the point they meet.
                const Punct& v = p[static_cast<std::size_t>(l1.varf_final)];
                contur.push_back(proiectie(l1, v));
                contur.push_back(proiectie(l2, v));
            } else {
                const double t = Cruce(Minus(l2.origine, l1.origine), l2.directie) / numitor;
                contur.push_back({l1.origine.x + l1.directie.x * t, l1.origine.y + l1.directie.y * t});
            }
        }
        // To the micrometre, without points repeated or lying on a line between their neighbours.
        for (Punct& c : contur) c = {std::round(c.x * 1e6) / 1e6, std::round(c.y * 1e6) / 1e6};
        bool schimbat = true;
        while (schimbat && contur.size() >= 3) {
            schimbat = false;
            for (std::size_t i = 0; i < contur.size() && contur.size() >= 3; ++i) {
                const Punct& a = contur[(i + contur.size() - 1) % contur.size()];
                const Punct& b = contur[i];
                const Punct& c = contur[(i + 1) % contur.size()];
                if (Distanta(a, b) < 1e-6 || std::abs(Cruce(Minus(b, a), Minus(c, b))) < 1e-9) {
                    contur.erase(contur.begin() + static_cast<std::ptrdiff_t>(i));
                    schimbat = true;
                    break;
                }
            }
        }
        if (contur.size() < 3 || !(AriaConturului(contur) > 1e-6)) return std::nullopt;
        return contur;
    }
    return std::nullopt;
}

}  // namespace detectie_zone

std::optional<std::vector<Punct>> ConturulZoneiAutomate(const Model& model, short etaj, const Punct& punct) {
    return detectie_zone::Contur(model, etaj, punct);
}

}  // namespace simulata

#include "Simulata/Elemente/Zone/HartaPeretilor.hpp"
#include "Simulata/Elemente/Zone/Vectori.hpp"

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace simulata::zone_automate {

namespace {

constexpr double kCelula = 2.0;                      // the side of a cell of the search grids, metres
constexpr double kPasArc = std::numbers::pi / 36.0;  // an arc wall's chords, 5° of its arc each

// A point within the plan's reach (so finite); a wall with an end beyond it, which only a record made through the
// host's calls can hold, bounds no zone.
bool InPlanul(const Punct& p) { return InPlan(p.x) && InPlan(p.y); }

// A straight piece from a to b whose body lies between the faces across it.
PeretePlan Bucata(const Punct& a, const Punct& b, const FetePerete& fete) {
    PeretePlan bucata{a, b, {}, fete, {}};
    const double lungime = Distanta(a, b);
    bucata.axa = {{(b.x - a.x) / lungime, (b.y - a.y) / lungime}, {-(b.y - a.y) / lungime, (b.x - a.x) / lungime}, lungime};
    const auto la = [&](const Punct& p, double d) { return Punct{p.x + bucata.axa.n.x * d, p.y + bucata.axa.n.y * d}; };
    bucata.corp = {la(a, fete.dreapta), la(b, fete.dreapta), la(b, fete.stanga), la(a, fete.stanga)};
    return bucata;
}

// The straight pieces the zones see of a wall: its own line, or its arc's chords, each with the wall's faces
// across it (at its start thickness). A wall of no length, or beyond the plan, has none.
void PieseleZidului(const Element& perete, std::vector<PeretePlan>& piese) {
    if (!InPlanul(perete.inceput) || !InPlanul(perete.capat) || !InPlan(perete.grosime)) return;
    const CampuriPerete& campuri = perete.tipizate.Ale<CampuriPerete>();
    const FetePerete fete = FetelePeretelui(campuri, perete.grosime);
    const AxaPerete axa = AxaPeretelui(perete);
    if (!(axa.lungime > 1e-6) || !InPlan(fete.stanga) || !InPlan(fete.dreapta)) return;
    const double unghi = campuri.arc_citit();
    if (!(std::abs(unghi) > 1e-6 && std::abs(unghi) < 2.0 * std::numbers::pi - 1e-6)) {
        piese.push_back({perete.inceput, perete.capat, axa, fete, ConturulPeretelui(perete)});
        return;
    }
    // The arc turns by `unghi` from start to end, counter-clockwise when positive: its centre lies left of the
    // chord for a turn under half a circle, right of it for more.
    const double departe = axa.lungime / 2.0 / std::tan(unghi / 2.0);
    const Punct centru{(perete.inceput.x + perete.capat.x) / 2.0 + axa.n.x * departe,
                       (perete.inceput.y + perete.capat.y) / 2.0 + axa.n.y * departe};
    const double raza = Distanta(centru, perete.inceput);
    const double inceput = std::atan2(perete.inceput.y - centru.y, perete.inceput.x - centru.x);
    const int pasi = std::max(2, static_cast<int>(std::ceil(std::abs(unghi) / kPasArc)));
    Punct anterior = perete.inceput;
    for (int k = 1; k <= pasi; ++k) {
        const double u = inceput + unghi * k / pasi;
        const Punct urmator = k == pasi ? perete.capat : Punct{centru.x + raza * std::cos(u), centru.y + raza * std::sin(u)};
        if (Distanta(anterior, urmator) > 1e-6) piese.push_back(Bucata(anterior, urmator, fete));
        anterior = urmator;
    }
}

// A piece of line that belongs to one wall piece: its own line, or its end's reach across another's body.
struct Segment {
    Punct a, b;
    int perete = 0;
    std::vector<double> taieturi;  // where it is split, 0..1 along it
};

// Where the line of segment s meets that of t, as fractions along each; in line, each one's ends that lie on
// the other.
void Intersecteaza(Segment& s, Segment& t) {
    const Punct r = Minus(s.b, s.a), q = Minus(t.b, t.a);
    const double ls = std::hypot(r.x, r.y), lt = std::hypot(q.x, q.y);
    const double numitor = Cruce(r, q);
    if (std::abs(numitor) <= 1e-12 * ls * lt) {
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

// The points of the graph, those within 1 mm of each other taken as one, found through cells at least 1 mm wide
// over the story's box (so a far point makes no cell number that overflows).
class PuncteUnite {
public:
    PuncteUnite(double x0, double y0, double x1, double y1)
        : x0_(x0), y0_(y0), latura_(std::max({kToleranta, (x1 - x0) / kLaturi, (y1 - y0) / kLaturi})) {}

    int Gaseste(const Punct& p) {
        const long long ci = Celula(p.x, x0_), cj = Celula(p.y, y0_);
        for (long long i = std::max(ci - 1, 0LL); i <= ci + 1; ++i)
            for (long long j = std::max(cj - 1, 0LL); j <= cj + 1; ++j)
                if (const auto gasit = celule_.find(i * (kLaturi + 2) + j); gasit != celule_.end())
                    for (const int v : gasit->second)
                        if (Distanta(puncte[static_cast<std::size_t>(v)], p) <= kToleranta) return v;
        const int nou = static_cast<int>(puncte.size());
        puncte.push_back(p);
        celule_[ci * (kLaturi + 2) + cj].push_back(nou);
        return nou;
    }
    std::vector<Punct> puncte;

private:
    static constexpr long long kLaturi = 1LL << 30;
    long long Celula(double v, double origine) const {
        const double c = std::floor((v - origine) / latura_);
        if (!(c >= 0.0)) return 0;
        return c >= static_cast<double>(kLaturi) ? kLaturi : static_cast<long long>(c);
    }
    double x0_, y0_, latura_;
    std::unordered_map<long long, std::vector<int>> celule_;
};

struct Cutie {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};

Cutie CutiaPieselor(const std::vector<PeretePlan>& pereti) {
    if (pereti.empty()) return {};
    Cutie c{1e300, 1e300, -1e300, -1e300};
    for (const PeretePlan& p : pereti)
        for (const Punct& colt : p.corp)
            c.x0 = std::min(c.x0, colt.x), c.y0 = std::min(c.y0, colt.y), c.x1 = std::max(c.x1, colt.x),
            c.y1 = std::max(c.y1, colt.y);
    c.x0 -= 1.0, c.y0 -= 1.0, c.x1 += 1.0, c.y1 += 1.0;
    return c;
}

std::vector<PeretePlan> PeretiiEtajului(const Model& model, short etaj) {
    std::vector<PeretePlan> pereti;
    for (const Element& e : model.elemente)
        if (e.tip == TipElement::Perete && e.baza == IdBaza::Plan && e.etaj == etaj) PieseleZidului(e, pereti);
    return pereti;
}

// How far a piece's body reaches from its reference line, and a little more.
double Latimea(const PeretePlan& p) {
    double departe = 0.0;
    for (const Punct& c : p.corp) {
        const Punct d = Minus(c, p.a);
        departe = std::max({departe, std::abs(Scalar(d, p.axa.n)), -Scalar(d, p.axa.d),
                            Scalar(d, p.axa.d) - p.axa.lungime});
    }
    return departe + kToleranta;
}

}  // namespace

HartaPeretilor::HartaPeretilor(const Model& model, short etaj)
    : pereti_(PeretiiEtajului(model, etaj)),
      corpuri_in_grila_(0, 0, 0, 0, kCelula),
      muchii_in_grila_(0, 0, 0, 0, kCelula) {
    const Cutie cutie = CutiaPieselor(pereti_);
    corpuri_in_grila_ = GrilaPlanului(cutie.x0, cutie.y0, cutie.x1, cutie.y1, kCelula);
    muchii_in_grila_ = GrilaPlanului(cutie.x0, cutie.y0, cutie.x1, cutie.y1, kCelula);
    for (std::size_t i = 0; i < pereti_.size(); ++i)
        corpuri_in_grila_.Adauga(static_cast<int>(i), pereti_[i].a, pereti_[i].b, Latimea(pereti_[i]));

    // The walls' lines, and the reach of each end that stops inside another wall's body.
    std::vector<Segment> segmente;
    for (std::size_t i = 0; i < pereti_.size(); ++i) {
        segmente.push_back({pereti_[i].a, pereti_[i].b, static_cast<int>(i), {}});
        for (const Punct& capat : {pereti_[i].a, pereti_[i].b}) {
            int ultimul = -1;
            corpuri_in_grila_.InCutie(capat.x, capat.y, capat.x, capat.y, [&](int j) {
                if (static_cast<std::size_t>(j) == i || j == ultimul) return;
                ultimul = j;
                const PeretePlan& alt = pereti_[static_cast<std::size_t>(j)];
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
    GrilaPlanului linii(cutie.x0, cutie.y0, cutie.x1, cutie.y1, kCelula);
    for (std::size_t i = 0; i < segmente.size(); ++i)
        linii.Adauga(static_cast<int>(i), segmente[i].a, segmente[i].b, kToleranta);
    std::vector<int> vazut(segmente.size(), -1);
    for (std::size_t i = 0; i < segmente.size(); ++i) {
        const Segment s = segmente[i];
        linii.LangaSegment(s.a, s.b, kToleranta, [&](int j) {
            if (static_cast<std::size_t>(j) <= i || vazut[static_cast<std::size_t>(j)] == static_cast<int>(i)) return;
            vazut[static_cast<std::size_t>(j)] = static_cast<int>(i);
            Intersecteaza(segmente[i], segmente[static_cast<std::size_t>(j)]);
        });
    }

    // The graph: its points, and one edge per piece between two of them (a piece two walls share, once).
    PuncteUnite unite(cutie.x0, cutie.y0, cutie.x1, cutie.y1);
    std::unordered_map<long long, int> perechi;
    for (Segment& s : segmente) {
        s.taieturi.push_back(0.0), s.taieturi.push_back(1.0);
        std::sort(s.taieturi.begin(), s.taieturi.end());
        int anterior = -1;
        for (const double u : s.taieturi) {
            const int v = unite.Gaseste({s.a.x + (s.b.x - s.a.x) * u, s.a.y + (s.b.y - s.a.y) * u});
            if (anterior >= 0 && v != anterior) {
                const long long cheie = static_cast<long long>(std::min(v, anterior)) * 4000000007LL + std::max(v, anterior);
                if (perechi.emplace(cheie, static_cast<int>(muchii_.size())).second)
                    muchii_.push_back({anterior, v, s.perete});
            }
            anterior = v;
        }
    }
    varfuri_ = std::move(unite.puncte);

    // Each point's outgoing half-edges sorted by angle.
    iesiri_.resize(varfuri_.size());
    for (int h = 0; h < static_cast<int>(muchii_.size()) * 2; ++h) iesiri_[static_cast<std::size_t>(De(h))].push_back(h);
    std::vector<double> unghiuri(muchii_.size() * 2);
    for (int h = 0; h < static_cast<int>(unghiuri.size()); ++h) {
        const Punct d = Minus(varfuri_[static_cast<std::size_t>(La(h))], varfuri_[static_cast<std::size_t>(De(h))]);
        unghiuri[static_cast<std::size_t>(h)] = std::atan2(d.y, d.x);
    }
    loc_.resize(unghiuri.size());
    for (auto& lista : iesiri_) {
        std::sort(lista.begin(), lista.end(), [&](int x, int y) {
            return unghiuri[static_cast<std::size_t>(x)] < unghiuri[static_cast<std::size_t>(y)];
        });
        for (std::size_t k = 0; k < lista.size(); ++k) loc_[static_cast<std::size_t>(lista[k])] = k;
    }

    // The groups of joined walls, each with its leftmost, then lowest, point.
    componenta_.resize(varfuri_.size());
    for (std::size_t v = 0; v < varfuri_.size(); ++v) componenta_[v] = static_cast<int>(v);
    const auto radacina = [&](int v) {
        while (componenta_[static_cast<std::size_t>(v)] != v)
            v = componenta_[static_cast<std::size_t>(v)] = componenta_[static_cast<std::size_t>(componenta_[static_cast<std::size_t>(v)])];
        return v;
    };
    for (const Muchie& m : muchii_) componenta_[static_cast<std::size_t>(radacina(m.de))] = radacina(m.la);
    std::vector<int> radacini(varfuri_.size());
    for (std::size_t v = 0; v < varfuri_.size(); ++v) radacini[v] = radacina(static_cast<int>(v));
    std::unordered_map<int, int> numar;
    for (std::size_t v = 0; v < varfuri_.size(); ++v)
        componenta_[v] = numar.emplace(radacini[v], static_cast<int>(numar.size())).first->second;
    stanga_componentei_.assign(numar.size(), -1);
    for (std::size_t v = 0; v < varfuri_.size(); ++v) {
        int& stanga = stanga_componentei_[static_cast<std::size_t>(componenta_[v])];
        const Punct& p = varfuri_[v];
        if (stanga < 0 || p.x < varfuri_[static_cast<std::size_t>(stanga)].x ||
            (p.x == varfuri_[static_cast<std::size_t>(stanga)].x && p.y < varfuri_[static_cast<std::size_t>(stanga)].y))
            stanga = static_cast<int>(v);
    }

    for (std::size_t k = 0; k < muchii_.size(); ++k)
        muchii_in_grila_.Adauga(static_cast<int>(k), varfuri_[static_cast<std::size_t>(muchii_[k].de)],
                                varfuri_[static_cast<std::size_t>(muchii_[k].la)], kToleranta);
}

bool HartaPeretilor::InPerete(const Punct& punct) const {
    bool inauntru = false;
    corpuri_in_grila_.LangaSegment(punct, punct, 0.0, [&](int i) {
        inauntru = inauntru || InContur(punct, pereti_[static_cast<std::size_t>(i)].corp);
    });
    return inauntru;
}

int HartaPeretilor::Urmatoarea(int h) const {
    const auto& lista = iesiri_[static_cast<std::size_t>(La(h))];
    const std::size_t k = loc_[static_cast<std::size_t>(h ^ 1)];
    return lista[(k + lista.size() - 1) % lista.size()];
}

int HartaPeretilor::PrimaPeContur(int componenta) const {
    // Every edge leaves that point rightwards (or straight up): the one turned furthest counter-clockwise has the
    // outside on its left.
    const auto& iesiri = iesiri_[static_cast<std::size_t>(stanga_componentei_[static_cast<std::size_t>(componenta)])];
    return iesiri.empty() ? -1 : iesiri.back();
}

}  // namespace simulata::zone_automate

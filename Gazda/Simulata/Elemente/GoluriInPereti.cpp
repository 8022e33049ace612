#include "Simulata/Elemente/GoluriInPereti.hpp"

#include <algorithm>
#include <cmath>

#include "Simulata/Elemente/GeometrieElement.hpp"

namespace simulata {

namespace {

constexpr double kAbatereGoluri = 0.02;   // an edge may lie 2 cm off the wall's band, an opening 2 cm off its edge
constexpr double kParalelGoluri = 0.02;   // the sine of the largest angle between an edge and a wall along it
constexpr double kCelulaGoluri = 2.0;     // the side of a cell of the walls' grid, metres

bool EsteGol(const Element& element) { return element.tip == TipElement::Usa || element.tip == TipElement::Fereastra; }

void Adauga(SumeGoluri& sume, const Element& gol) {
    const double arie = gol.latime * gol.inaltime;
    if (gol.tip == TipElement::Usa) {
        sume.usi_m2 += arie;
        sume.usi_latime_m += gol.latime;
    } else {
        sume.ferestre_m2 += arie;
        sume.ferestre_latime_m += gol.latime;
    }
}

}  // namespace

GoluriInPereti::GoluriInPereti(const Model& model) {
    // The walls that hold openings, each with its openings in the model's order; walls without any are of no
    // use to a zone either.
    for (const Element& gol : model.elemente) {
        if (!EsteGol(gol)) continue;
        const Element* perete = model.elemente.Gaseste(gol.proprietar);
        if (perete == nullptr || perete->tip != TipElement::Perete) continue;
        const auto [loc, nou] = dupa_guid_.try_emplace(perete->guid, static_cast<int>(pereti_.size()));
        if (nou) {
            Perete p;
            p.inceput = perete->inceput;
            pereti_.push_back(p);
        }
        pereti_[static_cast<std::size_t>(loc->second)].goluri.push_back(&gol);
    }
    // Each one's band across its line, where a zone's edge may run: its body (both its faces, a trapezoid's end
    // too), widened on either face by its thickness and the tolerance. A wall beyond the plan's reach (a record
    // made through the host's calls can hold one) lies along no zone.
    struct InGrila {
        int index;
        Punct inceput, capat;
        double margine;
    };
    struct EtajCuGrila {
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        std::vector<InGrila> pereti;
    };
    std::unordered_map<short, EtajCuGrila> etaje;
    for (const auto& [guid, index] : dupa_guid_) {
        const Element& perete = *model.elemente.Gaseste(guid);
        Perete& p = pereti_[static_cast<std::size_t>(index)];
        const AxaPerete axa = AxaPeretelui(perete);
        const std::vector<Punct> corp = ConturulPeretelui(perete);
        if (!(axa.lungime > 0.0) || corp.empty()) continue;
        p.d = axa.d, p.n = axa.n, p.lungime = axa.lungime;
        double dreapta = 0.0, stanga = 0.0;
        for (std::size_t i = 0; i < corp.size(); ++i) {
            const double s = (corp[i].x - p.inceput.x) * p.n.x + (corp[i].y - p.inceput.y) * p.n.y;
            dreapta = i == 0 ? s : std::min(dreapta, s);
            stanga = i == 0 ? s : std::max(stanga, s);
        }
        const double latime = stanga - dreapta + kAbatereGoluri;
        p.jos = dreapta - latime, p.sus = stanga + latime;
        const Punct capat{p.inceput.x + p.d.x * p.lungime, p.inceput.y + p.d.y * p.lungime};
        const double margine = std::max(std::fabs(p.jos), std::fabs(p.sus));
        if (!InPlan(p.inceput.x) || !InPlan(p.inceput.y) || !InPlan(capat.x) || !InPlan(capat.y) || !InPlan(margine))
            continue;
        EtajCuGrila& etaj = etaje[perete.etaj];
        const double x0 = std::min(p.inceput.x, capat.x) - margine, x1 = std::max(p.inceput.x, capat.x) + margine;
        const double y0 = std::min(p.inceput.y, capat.y) - margine, y1 = std::max(p.inceput.y, capat.y) + margine;
        if (etaj.pereti.empty()) etaj.x0 = x0, etaj.y0 = y0, etaj.x1 = x1, etaj.y1 = y1;
        etaj.x0 = std::min(etaj.x0, x0), etaj.y0 = std::min(etaj.y0, y0);
        etaj.x1 = std::max(etaj.x1, x1), etaj.y1 = std::max(etaj.y1, y1);
        etaj.pereti.push_back({index, p.inceput, capat, margine});
    }
    for (const auto& [numar, etaj] : etaje) {
        GrilaPlanului& grila =
            grile_.try_emplace(numar, etaj.x0, etaj.y0, etaj.x1, etaj.y1, kCelulaGoluri).first->second;
        for (const InGrila& p : etaj.pereti) grila.Adauga(p.index, p.inceput, p.capat, p.margine);
    }
}

SumeGoluri GoluriInPereti::AlePeretelui(const GS::Guid& perete) const {
    SumeGoluri sume;
    if (const auto gasit = dupa_guid_.find(perete); gasit != dupa_guid_.end())
        for (const Element* gol : pereti_[static_cast<std::size_t>(gasit->second)].goluri) Adauga(sume, *gol);
    return sume;
}

SumeGoluri GoluriInPereti::AleZonei(const Element& zona) const {
    SumeGoluri sume;
    const auto grila = grile_.find(zona.etaj);
    if (grila == grile_.end()) return sume;
    std::vector<const Element*> gasite;
    const auto latura = [&](const Punct& a, const Punct& b) {
        const double lungime = Distanta(a, b);
        if (!(lungime > kAbatereGoluri)) return;
        grila->second.LangaSegment(a, b, 0.0, [&](int index) {
            const Perete& p = pereti_[static_cast<std::size_t>(index)];
            // The edge in the wall's own terms: along its line from its start, and across it to the left.
            const double ta = (a.x - p.inceput.x) * p.d.x + (a.y - p.inceput.y) * p.d.y;
            const double tb = (b.x - p.inceput.x) * p.d.x + (b.y - p.inceput.y) * p.d.y;
            const double sa = (a.x - p.inceput.x) * p.n.x + (a.y - p.inceput.y) * p.n.y;
            const double sb = (b.x - p.inceput.x) * p.n.x + (b.y - p.inceput.y) * p.n.y;
            if (std::fabs(sb - sa) > kParalelGoluri * lungime) return;
            // The part of the edge beside the wall, which must lie within its band from end to end.
            const double de_la = std::max(std::min(ta, tb), 0.0), pana_la = std::min(std::max(ta, tb), p.lungime);
            if (!(pana_la - de_la > kAbatereGoluri)) return;
            const auto peste = [&](double t) { return sa + (sb - sa) * (t - ta) / (tb - ta); };
            for (const double t : {de_la, pana_la})
                if (const double s = peste(t); s < p.jos || s > p.sus) return;
            for (const Element* gol : p.goluri)
                if (gol->distanta >= de_la - kAbatereGoluri && gol->distanta <= pana_la + kAbatereGoluri)
                    gasite.push_back(gol);
        });
    };
    const auto inel = [&](const std::vector<Punct>& puncte) {
        for (std::size_t i = 0; puncte.size() >= 2 && i < puncte.size(); ++i)
            latura(puncte[i], puncte[(i + 1) % puncte.size()]);
    };
    inel(zona.contur);
    for (const auto& gol : zona.goluri) inel(gol);
    // An opening found by two edges, or by the grid twice, counts once.
    std::sort(gasite.begin(), gasite.end());
    gasite.erase(std::unique(gasite.begin(), gasite.end()), gasite.end());
    for (const Element* gol : gasite) Adauga(sume, *gol);
    return sume;
}

}  // namespace simulata

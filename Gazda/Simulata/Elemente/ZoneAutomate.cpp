#include "Simulata/Elemente/ZoneAutomate.hpp"

#include <cmath>
#include <cstdint>
#include <memory>

#include "Simulata/Elemente/Zone/ConturPeFete.hpp"
#include "Simulata/Elemente/Zone/HartaPeretilor.hpp"
#include "Simulata/Elemente/Zone/Vectori.hpp"

namespace simulata {

namespace zone_automate {
namespace {


// The graph of the story last asked for, while its walls stay the same (only the main thread finds zones, but each
// thread that does keeps its own).
const HartaPeretilor& HartaEtajului(const Model& model, short etaj) {
    struct Pastrata {
        std::uint64_t revizie = 0;
        short etaj = 0;
        std::unique_ptr<HartaPeretilor> harta;
    };
    thread_local Pastrata pastrata;
    const std::uint64_t revizie = model.elemente.Revizia(TipElement::Perete);
    if (pastrata.harta == nullptr || pastrata.revizie != revizie || pastrata.etaj != etaj)
        pastrata = {revizie, etaj, std::make_unique<HartaPeretilor>(model, etaj)};
    return *pastrata.harta;
}

// The half-edges of the face on the left of `start`, the way out and back along a loose end dropped; empty when
// the walk does not come back.
std::vector<int> FataDinStanga(const HartaPeretilor& harta, int start) {
    std::vector<int> fata;
    int h = start;
    for (std::size_t pas = 0; pas <= harta.Muchii().size() * 2; ++pas) {
        if (!fata.empty() && fata.back() == (h ^ 1))
            fata.pop_back();
        else
            fata.push_back(h);
        h = harta.Urmatoarea(h);
        if (h == start) break;
    }
    if (h != start) return {};
    while (fata.size() >= 2 && fata.front() == (fata.back() ^ 1)) fata.pop_back(), fata.erase(fata.begin());
    return fata;
}

// The walls standing free inside the face `bucla` (groups joined to none of its own walls): the outline of each
// group's bodies, where it lies inside the room's outline and a group inside another's loop is left to that one.
std::vector<std::vector<Punct>> Golurile(const HartaPeretilor& harta, const std::vector<Punct>& bucla, int grupul_fetei,
                                         const std::vector<Punct>& contur, const Punct& punct) {
    double x0 = bucla[0].x, y0 = bucla[0].y, x1 = x0, y1 = y0;
    for (const Punct& p : bucla) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    std::vector<int> grupuri;
    std::vector<bool> vazut;
    harta.MuchiiInCutie(x0, y0, x1, y1, [&](int k) {
        const int varf = harta.Muchii()[static_cast<std::size_t>(k)].de;
        const int grup = harta.Componenta(varf);
        if (static_cast<std::size_t>(grup) >= vazut.size()) vazut.resize(static_cast<std::size_t>(grup) + 1, false);
        if (grup == grupul_fetei || vazut[static_cast<std::size_t>(grup)]) return;
        vazut[static_cast<std::size_t>(grup)] = true;
        if (InContur(harta.Varfuri()[static_cast<std::size_t>(varf)], bucla)) grupuri.push_back(grup);
    });
    std::vector<std::vector<Punct>> goluri;
    std::vector<int> ale_cui;
    for (const int grup : grupuri) {
        const int start = harta.PrimaPeContur(grup);
        if (start < 0) continue;
        std::vector<int> ocol;
        int h = start;
        for (std::size_t pas = 0; pas <= harta.Muchii().size() * 2; ++pas) {
            ocol.push_back(h);
            h = harta.Urmatoarea(h);
            if (h == start) break;
        }
        if (h != start) continue;
        std::optional<std::vector<Punct>> gol = ConturPeFete(harta, ocol);
        if (!gol || !EsteSimplu(*gol) || InContur(punct, *gol)) continue;
        bool inauntru = true;
        for (const Punct& p : *gol) inauntru = inauntru && InContur(p, contur);
        if (!inauntru) continue;
        goluri.push_back(std::move(*gol));
        ale_cui.push_back(grup);
    }
    // A group inside another one's outline (a wall inside a closet that stands free in the room) is not this room's.
    std::vector<std::vector<Punct>> ale_camerei;
    for (std::size_t i = 0; i < goluri.size(); ++i) {
        bool in_altul = false;
        for (std::size_t j = 0; j < goluri.size() && !in_altul; ++j)
            in_altul = j != i && InContur(goluri[i][0], goluri[j]);
        if (!in_altul) ale_camerei.push_back(goluri[i]);
    }
    return ale_camerei;
}

std::optional<ConturZona> Contur(const HartaPeretilor& harta, const Punct& punct) {
    if (harta.InPerete(punct)) return std::nullopt;
    const std::vector<Punct>& p = harta.Varfuri();
    std::optional<ConturZona> gasit;
    harta.PeRaza(punct, [&](int k) {
        int start = 2 * k;
        if (Cruce(Minus(p[static_cast<std::size_t>(harta.La(start))], p[static_cast<std::size_t>(harta.De(start))]),
                  Minus(punct, p[static_cast<std::size_t>(harta.De(start))])) < 0.0)
            start ^= 1;
        const std::vector<int> fata = FataDinStanga(harta, start);
        if (fata.size() < 3) return false;
        std::vector<Punct> bucla;
        for (const int f : fata) bucla.push_back(p[static_cast<std::size_t>(harta.De(f))]);
        double arie = 0.0;
        for (std::size_t i = 0, j = bucla.size() - 1; i < bucla.size(); j = i++) arie += Cruce(bucla[j], bucla[i]);
        if (!(arie > 0.0) || !InContur(punct, bucla)) return false;  // the outside of a group of walls, not a room
        // The room's face: its outline is found here, or there is none.
        std::optional<std::vector<Punct>> contur = ConturPeFete(harta, fata);
        if (contur && EsteSimplu(*contur) && InContur(punct, *contur))
            gasit = ConturZona{*contur, Golurile(harta, bucla, harta.Componenta(harta.De(start)), *contur, punct)};
        return true;
    });
    return gasit;
}

}  // namespace
}  // namespace zone_automate

std::optional<ConturZona> ConturulZoneiAutomate(const Model& model, short etaj, const Punct& punct) {
    if (!InPlan(punct.x) || !InPlan(punct.y)) return std::nullopt;
    return zone_automate::Contur(zone_automate::HartaEtajului(model, etaj), punct);
}

}  // namespace simulata

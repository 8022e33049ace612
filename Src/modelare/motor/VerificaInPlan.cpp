/*
 * Decides whether a batch may run under the approved plan. The checks go from expiry to the plan's
 * id, the types, the stories and last the element budget, and the first that fails gives the
 * reason. Nothing is spent from the budget here.
 */
#include "modelare/motor/VerificaInPlan.hpp"

#include <cstdint>
#include <optional>

#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"

namespace modelare {

std::set<short> IndiciiEtajelorAprobate(const std::vector<EtajAprobat>& etaje) {
    std::set<short> indici;
    // Spares the host read when the plan names no story.
    if (etaje.empty()) return indici;
    const std::vector<setari::EtajCitit> proiect = setari::EtajeleProiectului();
    for (const EtajAprobat& etaj : etaje)
        if (const std::optional<short> index = setari::IndexulEtajului(proiect, etaj.id, etaj.nume))
            indici.insert(*index);
    return indici;
}

bool VerificaInPlan(const std::string& id, const std::vector<std::string>& tipuri, const std::vector<short>& etaje,
                    std::string& motiv) {
    if (VerificaExpirareaPlanului()) {
        motiv = "planul aprobat a expirat";
        return false;
    }
    const PlanAprobat& plan = PlanulAprobat();
    // The id must match too, so a batch tied to another plan can't use the active one.
    if (!plan.activ || id != plan.id) {
        motiv = "planul nu mai e activ";
        return false;
    }
    for (const std::string& tip : tipuri) {
        // Tested before the plan's own list, so even a plan that lists `sterge` can't let a
        // deletion through.
        if (tip == "sterge") {
            motiv = "ștergerea cere mereu confirmarea ta";
            return false;
        }
        if (plan.tipuri.count(tip) == 0) {
            motiv = NumesteTipulPentruOm(tip) + " nu erau în plan";
            return false;
        }
    }
    // An empty list in the plan sets no limit on stories.
    if (!plan.etaje.empty()) {
        // Where the approved stories stand now: a story inserted or deleted below one moves its index.
        const std::set<short> permise = IndiciiEtajelorAprobate(plan.etaje);
        for (const short etaj : etaje) {
            if (permise.count(etaj) == 0) {
                motiv = "etajul " + NumesteEtajulCuNume(etaj) + " nu era în plan";
                return false;
            }
        }
    }
    // In 64 bits: the sum of the budget used and a batch's size must not wrap.
    if (static_cast<std::int64_t>(plan.elemente_folosite) + static_cast<std::int64_t>(tipuri.size()) >
        plan.max_elemente) {
        // Reaching the limit exactly is allowed: with 8 of 10 used, two operations pass and three
        // are refused.
        motiv = "s-ar depăși cele " + std::to_string(plan.max_elemente) + " elemente aprobate";
        return false;
    }
    return true;
}

std::string NumesteEtajulCuNume(short numar, std::string_view nume) {
    return nume.empty() ? std::to_string(numar) : std::to_string(numar) + " (" + setari::CiteazaNumele(nume) + ")";
}

std::string NumesteEtajulCuNume(short numar) {
    for (const setari::EtajCitit& etaj : setari::EtajeleProiectului())
        if (etaj.index == numar) return NumesteEtajulCuNume(numar, etaj.nume);
    // A number the host doesn't list is given bare, without a name.
    return std::to_string(numar);
}

}  // namespace modelare

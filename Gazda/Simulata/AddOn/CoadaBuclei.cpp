/*
 * Holds service calls with a due time and a running number, all under one mutex. Pune stamps each
 * call according to the delivery mode set beforehand, IaScadent takes out the earliest one due,
 * and Asteapta sleeps until there may be something to take. Calls are only handed back to the
 * caller, not run here.
 */
#include "Simulata/AddOn/CoadaBuclei.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace simulata {

void CoadaBuclei::UrmatorulApel(Livrare livrare, std::chrono::milliseconds intarziere) {
    std::lock_guard<std::mutex> blocare(mutex_);
    livrare_ = livrare;
    intarziere_ = intarziere;
}

void CoadaBuclei::Pune(const ApelDeServiciu& apel) {
    {
        std::lock_guard<std::mutex> blocare(mutex_);
        // Taking the mode resets it, so even a lost call uses it up and the next one is normal.
        const Livrare livrare = std::exchange(livrare_, Livrare::Normala);
        const auto acum = std::chrono::steady_clock::now();
        switch (livrare) {
            case Livrare::Pierduta:
                return;
            case Livrare::Dubla:
                apeluri_.push_back({apel, acum, urmatoarea_ordine_++});
                apeluri_.push_back({apel, acum, urmatoarea_ordine_++});
                break;
            case Livrare::Intarziata:
                apeluri_.push_back({apel, acum + intarziere_, urmatoarea_ordine_++});
                break;
            case Livrare::Normala:
                apeluri_.push_back({apel, acum, urmatoarea_ordine_++});
                break;
        }
    }
    semnal_.notify_all();
}

std::optional<ApelDeServiciu> CoadaBuclei::IaScadent() {
    std::lock_guard<std::mutex> blocare(mutex_);
    const auto acum = std::chrono::steady_clock::now();
    auto primul = apeluri_.end();
    for (auto it = apeluri_.begin(); it != apeluri_.end(); ++it) {
        if (it->scadent > acum) continue;
        // A call put at 0 ms with a 50 ms delay is due at 50; one put at 10 is due at 10 and goes
        // first. Equal times, as for a doubled call, fall back on the order number.
        if (primul == apeluri_.end() || std::tie(it->scadent, it->ordine) < std::tie(primul->scadent, primul->ordine))
            primul = it;
    }
    if (primul == apeluri_.end()) return std::nullopt;
    ApelDeServiciu apel = primul->apel;
    apeluri_.erase(primul);
    return apel;
}

void CoadaBuclei::Asteapta(Clipa pana_la, bool si_scadente) {
    std::unique_lock<std::mutex> blocare(mutex_);
    const std::size_t numar = apeluri_.size();
    Clipa trezire = pana_la;
    if (si_scadente) {
        // A call already overdue puts trezire in the past, so the wait ends at once.
        for (const auto& asteptat : apeluri_) trezire = std::min(trezire, asteptat.scadent);
    }
    // The count is compared so that a spurious wake-up does not end the wait.
    semnal_.wait_until(blocare, trezire, [&] { return apeluri_.size() != numar; });
}

std::size_t CoadaBuclei::Numar() const {
    std::lock_guard<std::mutex> blocare(mutex_);
    return apeluri_.size();
}

void CoadaBuclei::Goleste() {
    std::lock_guard<std::mutex> blocare(mutex_);
    apeluri_.clear();
    // Otherwise a mode set but not yet used would strike the first call put after the emptying.
    livrare_ = Livrare::Normala;
}

}  // namespace simulata

#include "Simulata/Ferestre/Alerte.hpp"

#include <thread>

namespace simulata {

void Alerte::AdaugaRaspuns(short buton, std::chrono::milliseconds dupa, std::function<bool()> cand) {
    raspunsuri_.push_back({buton, dupa, std::move(cand)});
}

void Alerte::AsteaptaRaspunsul() const {
    if (bucla_modala_) bucla_modala_();
    if (raspunsuri_.empty()) return;
    // The answer is looked at again after each turn of the loop: a call run meanwhile may have queued answers.
    const auto inceput = std::chrono::steady_clock::now();
    const auto termen = inceput + kAsteptareMaximaLaAlerta;
    while (std::chrono::steady_clock::now() < termen) {
        if (raspunsuri_.empty()) return;
        const Raspuns& raspuns = raspunsuri_.front();
        const bool a_trecut = std::chrono::steady_clock::now() - inceput >= raspuns.dupa;
        if (a_trecut && (!raspuns.cand || raspuns.cand())) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (bucla_modala_) bucla_modala_();
    }
}

const AlertaInregistrata& Alerte::Raspunde(AlertaInregistrata alerta) {
    alerta.raspuns = 1;
    if (!raspunsuri_.empty()) {
        const short buton = raspunsuri_.front().buton;
        raspunsuri_.pop_front();
        // A script that names a missing button is a script fault: the alert still closes with its first
        // button, and the record says the answer went unused.
        if (alerta.AreButonul(buton)) {
            alerta.raspuns = buton;
        } else {
            alerta.raspuns_nefolosit = true;
        }
    } else if (intrebare_) {
        const short buton = intrebare_(alerta, bucla_modala_ ? bucla_modala_ : std::function<void()>([] {}));
        if (alerta.AreButonul(buton)) alerta.raspuns = buton;
    }
    inregistrate_.Adauga(std::move(alerta));
    if (observator_) observator_(inregistrate_.back());
    return inregistrate_.back();
}

}  // namespace simulata

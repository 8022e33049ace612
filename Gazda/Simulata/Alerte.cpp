#include "Simulata/Alerte.hpp"

namespace simulata {

void Alerte::AdaugaRaspuns(short buton) { raspunsuri_.push_back(buton); }

const AlertaInregistrata& Alerte::Raspunde(AlertaInregistrata alerta) {
    alerta.raspuns = 1;
    if (!raspunsuri_.empty()) {
        const short buton = raspunsuri_.front();
        raspunsuri_.pop_front();
        // A script that names a missing button is a script fault: the alert still closes with its first
        // button, and the record says the answer went unused.
        if (buton >= 1 && static_cast<std::size_t>(buton) <= alerta.butoane.size() &&
            !alerta.butoane[static_cast<std::size_t>(buton) - 1].IsEmpty()) {
            alerta.raspuns = buton;
        } else {
            alerta.raspuns_nefolosit = true;
        }
    }
    inregistrate_.push_back(std::move(alerta));
    return inregistrate_.back();
}

}  // namespace simulata

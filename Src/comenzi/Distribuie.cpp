#include "comenzi/Distribuie.hpp"

#include "json/Eroare.hpp"

namespace comenzi {

std::string RuleazaDinTabel(std::span<const IntrareComanda> tabel, const std::string& nume,
                            const std::string& parametri) {
    for (const auto& rand : tabel) {
        if (rand.nume != nume) continue;
        // A name without its handler yet, or one the connection thread carries itself, is not a command here.
        if (rand.comanda != nullptr && rand.fir == Fir::Principal) return rand.comanda(parametri);
        break;
    }
    throw Eroare("comanda necunoscuta: " + nume);
}

std::string Dispecer(const std::string& nume, const std::string& parametri) {
    return comenzi::RuleazaDinTabel(comenzi::TabelulComenzilor(), nume, parametri);
}

}  // namespace comenzi

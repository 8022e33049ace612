#include "comenzi/Distribuie.hpp"

#include "baza/Eroare.hpp"

namespace comenzi {

std::string RuleazaDinTabel(std::span<const IntrareComanda> tabel, const std::string& nume,
                            const std::string& parametri) {
    for (const auto& comanda : tabel) {
        if (comanda.nume != nume) continue;
        if (comanda.functie != nullptr) return comanda.functie(parametri);
        break;  // a name without its handler yet is not a command
    }
    throw Eroare("comanda necunoscuta: " + nume);
}

}  // namespace comenzi

std::string Dispecer(const std::string& nume, const std::string& parametri) {
    return comenzi::RuleazaDinTabel(comenzi::TabelulComenzilor(), nume, parametri);
}

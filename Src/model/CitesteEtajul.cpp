/*
 * Settles which story an operation works on, checking a requested number against the project's
 * stories as they are now.
 */
#include "model/CitesteEtajul.hpp"

#include "model/Etaje.hpp"

namespace modelare {

std::string CitesteEtajul(const citire::NumarDeEtaj& cerut, short& etaj) {
    if (cerut.dat) {
        // Refuz comes before the index is read; on a refusal `etaj` keeps the caller's value.
        if (std::string refuz = cerut.Refuz(ListeazaEtajele()); !refuz.empty()) return refuz;
        etaj = *cerut.index;
        return {};
    }
    std::vector<citire::Etaj> etaje;
    // The list is discarded here; the call is made for the current story's index.
    citire::CitesteEtajele(etaje, &etaj);
    return {};
}

std::vector<short> ListeazaEtajele() {
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje);
    std::vector<short> indici;
    indici.reserve(etaje.size());
    for (const citire::Etaj& e : etaje) indici.push_back(e.index);
    return indici;
}

}  // namespace modelare

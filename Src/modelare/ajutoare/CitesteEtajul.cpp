/*
 * Settles which story an operation works on: a requested integer is checked against the project's
 * stories, and without one the host's current story is taken.
 */
#include "modelare/ajutoare/CitesteEtajul.hpp"

#include <algorithm>
#include <cstdint>

#include "json/MembriJson.hpp"
#include "citire/Etaje.hpp"

namespace modelare {

std::string CitesteEtajul(const rapidjson::Value& obiect, short& etaj) {
    std::int32_t cerut = 0;
    if (comenzi::IaIntreg(obiect, "etaj", cerut)) {
        const std::vector<short> etaje = ListeazaEtajele();
        // When the host gives no stories the list is empty, so any requested number is refused
        // here.
        if (std::find(etaje.begin(), etaje.end(), cerut) == etaje.end())
            return "etajul " + std::to_string(cerut) + " nu există în model";
        // The narrowing loses nothing, as the number has just been found among short values.
        etaj = static_cast<short>(cerut);
        return {};
    }
    std::vector<citire::Etaj> etaje;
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

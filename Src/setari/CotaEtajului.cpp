/*
 * Looks for the story with the index just below and measures the gap the new level would leave;
 * the lowest story has none below and passes at any level.
 */
#include "setari/CotaEtajului.hpp"

#include "setari/CiteazaText.hpp"
#include "setari/LimiteEtaj.hpp"

namespace setari {

std::string RefuzulCoteiEtajului(const std::vector<EtajCitit>& etaje, short index, double cota) {
    for (const EtajCitit& dedesubt : etaje)
        if (dedesubt.index == index - 1 && !CoteleLasaEtajul(dedesubt.cota, cota))
            return "`cota` ar lăsa etajul " + std::to_string(dedesubt.index) + " " + CiteazaNumele(dedesubt.nume) +
                   " mai jos de 0,01 m";
    return "";
}

}  // namespace setari

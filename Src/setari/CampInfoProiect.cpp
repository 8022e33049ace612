/*
 * Looks up a project information row by its exact key or by its label in any letter case. The
 * first row that fits either way wins, and gasit is left untouched when none does.
 */
#include "setari/CampInfoProiect.hpp"

#include "json/Utf8DinUniString.hpp"
#include "text/Text.hpp"

namespace setari {

bool GasesteCampulInfoProiect(const API_RanduriInfo& randuri, std::string_view nume, API_RindInfo& gasit) {
    const GS::UniString cautat = comenzi::UniStringDinUtf8(nume);
    const platforma::TextLat mic = platforma::TransformaInLitereMici(cautat.Unitati());
    for (const API_RindInfo& rand : randuri) {
        if (rand.cheie == cautat || platforma::TransformaInLitereMici(rand.eticheta.Unitati()) == mic) {
            gasit = rand;
            return true;
        }
    }
    return false;
}

}  // namespace setari

/*
 * Reads the host's working-unit preferences in a single call and writes them as one nested object,
 * with the length unit turned into a word by `NumesteUnitatea`.
 */
#include "citire/ComandaPreferinte.hpp"

#include "Api/ApelPreferinte.hpp"
#include "json/Eroare.hpp"
#include "json/Raspuns.hpp"
#include "citire/UnitatiLungime.hpp"

namespace citire {

std::string ComandaPreferinte(const std::string&) {
    API_WorkingUnitPrefs unitati{};
    const GSErrCode cod = api::CitestePreferintele(APIPrefs_WorkingUnitsID, &unitati);
    // Checked before the reply is begun, so zeroed settings are never reported as real ones; the
    // host's code goes into the message.
    if (cod != NoError) throw comenzi::Eroare("Archicad n-a dat preferințele (cod " + std::to_string(cod) + ")");
    return comenzi::Raspuns()
        .Obiect("unitati_de_lucru",
                [&](comenzi::Raspuns& u) {
                    u.Text("lungime", NumesteUnitatea(unitati.lengthUnit))
                        .Intreg("zecimale_lungime", unitati.lenDecimals)
                        .Intreg("zecimale_arie", unitati.areaDecimals)
                        .Intreg("zecimale_unghi", unitati.angleDecimals);
                })
        .Bool("se_pot_schimba", true)
        .Gata();
}

}  // namespace citire

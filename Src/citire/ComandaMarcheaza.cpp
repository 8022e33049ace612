/*
 * Builds a map of coloured marks from the `elemente` list, puts it in the shared store, has the
 * marks shown again and answers with counts per colour. The map grows aside in `noua` and replaces
 * the store after the loop, so the old marks stand until the new set is complete. The counts are
 * taken from the store and must follow that move.
 */
#include <array>

#include "Api/ApelElemente.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"
#include "citire/AduInVedere.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Marcaje.hpp"

namespace citire {

std::string ComandaMarcheaza(const std::string& parametri) {
    const auto citite = comenzi::Parametri::OriceText(parametri);
    const comenzi::ListaJson elemente = citite.CereLista("elemente", "parametri invalizi: lipseste lista `elemente`");
    // With `adauga` true the new map starts as a copy of the current marks; otherwise it starts
    // empty.
    HartaMarcaje noua = citite.Bool("adauga").value_or(false) ? DepozitMarcaje() : HartaMarcaje();
    std::int32_t negasite = 0;
    for (std::size_t i = 0; i < elemente.Marime(); ++i) {
        const auto intrare = elemente.Obiect(i);
        const auto guid = intrare ? intrare->Text("guid") : std::nullopt;
        if (!guid) continue;
        // Marks kept through `adauga` count towards the limit too.
        if (noua.size() >= kMaximMarcaje) break;
        std::string cheie = CheieMarcaj(*guid);
        API_Elem_Head antet;
        antet.guid = GuidDinText(cheie);
        if (api::AntetElement(&antet) != NoError) {
            ++negasite;
            continue;
        }
        Marcaj marcaj;
        marcaj.culoare = IndiceCuloare(intrare->Text("nivel").value_or(""));
        marcaj.motiv = intrare->Text("motiv", kMaximMotiv).value_or("");
        // A guid listed twice keeps the colour and reason of its last entry.
        noua.insert_or_assign(std::move(cheie), std::move(marcaj));
    }
    DepozitMarcaje() = std::move(noua);
    ReafiseazaMarcajele();

    std::array<std::int32_t, CuloriMarcaje.size()> pe_culori{};
    for (const auto& [cheie, marcaj] : DepozitMarcaje()) ++pe_culori[static_cast<std::size_t>(marcaj.culoare)];
    // Colour indexes 3 and 4 share one total: counts of 1 and 3 give `fosforescente` 4.
    const std::string raspuns = comenzi::Raspuns()
                                    .Intreg("marcate", static_cast<std::int32_t>(DepozitMarcaje().size()))
                                    .Intreg("rosii", pe_culori[0])
                                    .Intreg("galbene", pe_culori[1])
                                    .Intreg("verzi", pe_culori[2])
                                    .Intreg("fosforescente", pe_culori[3] + pe_culori[4])
                                    .Intreg("negasite", negasite)
                                    .Gata();
    legatura::ScrieInJurnal("marcaje: " + raspuns);
    return raspuns;
}

}  // namespace citire

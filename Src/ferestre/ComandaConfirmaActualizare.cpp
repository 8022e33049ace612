/*
 * Asks the user whether the add-on may be updated and returns the answer as the reply's "permis"
 * member; nothing is downloaded or replaced here.
 */
#include "Resources/Identitate.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"
#include "ferestre/Acord.hpp"
#include "ferestre/ComenziAcord.hpp"

namespace ferestre {

std::string ComandaConfirmaActualizare(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    // A missing version does not stop the question: the dialog then shows "?" where the number
    // would stand.
    const std::string versiune = citite.Text("versiune").value_or("?");
    const bool permis = ferestre::CereAcordulOmului(
        "E disponibilă versiunea nouă KERVO " + versiune,
        "Add-on-ul KERVO are o versiune nouă (" + versiune + "; acum ai " + kVersiuneAddOn +
            "). O descarc de la Kervo-ai, îi verific semnătura și o pun în locul celei de acum; intră în lucru la "
            "următoarea pornire a lui Archicad.\n\nDacă add-on-ul stă într-un dosar protejat, Windows îți cere "
            "confirmarea de administrator.",
        "Actualizează");
    return comenzi::Raspuns().Bool("permis", permis).Gata();
}

}  // namespace ferestre

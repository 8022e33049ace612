#include "Resources/Identitate.hpp"
#include "ferestre/Acord.hpp"
#include "ferestre/ComenziAcord.hpp"
#include "ferestre/Parametri.hpp"
#include "ferestre/TextulMembrului.hpp"

std::string ComandaConfirmaActualizare(const std::string& parametri) {
    rapidjson::Document document;
    ferestre::ParseazaParametrii(parametri, document);
    const std::string versiune = ferestre::TextulMembrului(document, "versiune", "?");
    const bool permis = ferestre::CereAcordulOmului(
        "E disponibilă versiunea nouă KERVO " + versiune,
        "Add-on-ul KERVO are o versiune nouă (" + versiune + "; acum ai " + kVersiuneAddOn +
            "). O descarc de la Kervo-ai, îi verific semnătura și o pun în locul celei de acum; intră în lucru la "
            "următoarea pornire a lui Archicad.\n\nDacă add-on-ul stă într-un dosar protejat, Windows îți cere "
            "confirmarea de administrator.",
        "Actualizează");
    return ferestre::RaspunsCuSteag({}, permis, "permis");
}

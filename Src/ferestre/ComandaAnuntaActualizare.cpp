#include "DG/Alerta.hpp"
#include "ferestre/ComenziAcord.hpp"
#include "ferestre/Parametri.hpp"
#include "ferestre/TextulMembrului.hpp"

std::string ComandaAnuntaActualizare(const std::string& parametri) {
    rapidjson::Document document;
    ferestre::ParseazaParametrii(parametri, document);
    // It only informs: however the alert closes, and however late, the answer is the same.
    DG::Alerta(DG::kAlertaInformare, GS::UniString::DinUtf8("KERVO"), GS::UniString::DinUtf8("Actualizarea KERVO"),
               GS::UniString::DinUtf8(ferestre::TextulMembrului(document, "text", "")), GS::UniString::DinUtf8("OK"));
    return ferestre::RaspunsCuSteag({}, true, "anuntat");
}

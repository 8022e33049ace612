#include "Api/DG/Alerta.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"
#include "ferestre/ComenziAcord.hpp"

namespace ferestre {

std::string ComandaAnuntaActualizare(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    // It only informs: however the alert closes, and however late, the answer is the same.
    DG::Alerta(DG::kAlertaInformare, GS::UniString::DinUtf8("KERVO"), GS::UniString::DinUtf8("Actualizarea KERVO"),
               GS::UniString::DinUtf8(citite.Text("text").value_or("")), GS::UniString::DinUtf8("OK"));
    return comenzi::Raspuns().Bool("anuntat", true).Gata();
}

}  // namespace ferestre

/*
 * Asks the user a yes or no question in an alert and accepts a yes only while the relayed command
 * is still awaited.
 */
#include "ferestre/Acord.hpp"

#include "Api/DG/Alerta.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/StareaLegaturii.hpp"

namespace ferestre {

namespace {
constexpr short kAlertaAcord = DG::kAlertaAvertizare;
// The accept text is passed as the second button, so this number depends on the order of the
// arguments below.
constexpr short kButonulAcord = 2;
}  // namespace

bool CereAcordulOmului(const std::string& titlu, const std::string& detalii, const std::string& accepta) {
    const short raspuns = DG::Alerta(kAlertaAcord, GS::UniString::DinUtf8("KERVO"), GS::UniString::DinUtf8(titlu),
                                     GS::UniString::DinUtf8(detalii), GS::UniString::DinUtf8("Renunță"),
                                     GS::UniString::DinUtf8(accepta));
    legatura::ScrieInJurnal("dialog: raspuns " + std::to_string(raspuns));
    // Checked before the wait, so a late refusal returns false and does not throw.
    if (raspuns != kButonulAcord) return false;
    // The user may answer long after the connection thread stopped waiting and told the service so.
    if (!legatura::RaspunsulEsteAsteptat())
        throw comenzi::Eroare("omul a raspuns dupa ce AI-ul nu mai astepta; nu s-a facut nimic");
    return true;
}

}  // namespace ferestre

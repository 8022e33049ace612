#include "modelare/TabelOperatii.hpp"

#include <exception>
#include <vector>

#include "jurnal/Jurnal.hpp"
#include "json/MembriJson.hpp"
#include "citire/Etaje.hpp"
#include "modelare/PazaEtajelor.hpp"
#include "modelare/OperatiiNedisponibile.hpp"
#include "modelare/Pereti.hpp"

namespace modelare {

const std::array<FelOperatie, kNumarOperatiiDinTabel>& TabelOperatii() {
    // An operation still to be built answers through OperatieNedisponibila, so that a batch naming it fails
    // while it is prepared, before anything changes.
#define KERVO_NEDISPONIBILA(nume) FelOperatie{nume, OperatieNedisponibila, OperatieNedisponibila}
    static const std::array<FelOperatie, kNumarOperatiiDinTabel> tabel = {{
        FelOperatie{"pereti", DescriePereti, ExecutaPereti},
        KERVO_NEDISPONIBILA("gol_placa"),
        KERVO_NEDISPONIBILA("acoperis_pante"),
        KERVO_NEDISPONIBILA("copiaza"),
        KERVO_NEDISPONIBILA("multiplica"),
        KERVO_NEDISPONIBILA("oglindeste"),
        KERVO_NEDISPONIBILA("roteste"),
        KERVO_NEDISPONIBILA("scara_forma"),
        KERVO_NEDISPONIBILA("scara_spirala"),
        KERVO_NEDISPONIBILA("balustrada"),
        KERVO_NEDISPONIBILA("cota"),
        KERVO_NEDISPONIBILA("cota_grosime"),
        KERVO_NEDISPONIBILA("cota_nivel"),
        KERVO_NEDISPONIBILA("text"),
        KERVO_NEDISPONIBILA("eticheta"),
        KERVO_NEDISPONIBILA("sectiune"),
        KERVO_NEDISPONIBILA("fatada"),
        KERVO_NEDISPONIBILA("fatade"),
        KERVO_NEDISPONIBILA("teren"),
        KERVO_NEDISPONIBILA("perete_cortina"),
        KERVO_NEDISPONIBILA("muta_perete"),
        KERVO_NEDISPONIBILA("uneste_incaperi"),
        KERVO_NEDISPONIBILA("desparte_incapere"),
        KERVO_NEDISPONIBILA("reface_incaperi"),
        KERVO_NEDISPONIBILA("cartus"),
        KERVO_NEDISPONIBILA("plansa"),
        KERVO_NEDISPONIBILA("desen"),
        KERVO_NEDISPONIBILA("cotare_plan"),
        KERVO_NEDISPONIBILA("cotare_vedere"),
        KERVO_NEDISPONIBILA("acoperis_modifica"),
        KERVO_NEDISPONIBILA("vedere_noua"),
        KERVO_NEDISPONIBILA("umplere"),
        KERVO_NEDISPONIBILA("foaie_lucru"),
        KERVO_NEDISPONIBILA("axe"),
    }};
#undef KERVO_NEDISPONIBILA
    return tabel;
}

const FelOperatie* CautaFelOperatie(std::string_view nume) {
    for (const FelOperatie& fel : TabelOperatii())
        if (fel.nume == nume) return &fel;
    return nullptr;
}

bool EsteOperatieDinTabel(std::string_view tip) { return CautaFelOperatie(tip) != nullptr; }

std::string DescrieOperatieDinTabel(const rapidjson::Value& operatie, Schimbare& schimbare) {
    schimbare.tip = comenzi::IaText(operatie, "tip");
    const FelOperatie* fel = CautaFelOperatie(schimbare.tip);
    if (fel == nullptr) return "operație necunoscută";
    return fel->Descrie(operatie, schimbare);
}

std::string ExecutaOperatieDinTabel(const rapidjson::Value& operatie, Schimbare& schimbare) {
    const FelOperatie* fel = CautaFelOperatie(comenzi::IaText(operatie, "tip"));
    if (fel == nullptr) return "operație necunoscută";
    // An operation on other stories than the one in view makes the host ask about stories the user does not
    // see: the guard answers that dialog while the operation runs.
    std::vector<citire::Etaj> etaje_proiect;
    short curent = 0;  // stays 0 when the host does not give its stories
    citire::CitesteEtajele(etaje_proiect, &curent);
    const auto etaje = operatie.IsObject() ? operatie.FindMember("etaje") : operatie.MemberEnd();
    const bool alte_etaje = operatie.IsObject() && etaje != operatie.MemberEnd() && etaje->value.IsArray() &&
                            !etaje->value.Empty();
    if (alte_etaje || curent != schimbare.etaj) {
        try {
            PornestePazaEtajelor();
        } catch (const std::exception& eroare) {
            // Without the guard the user answers the host's dialog: the operation still runs.
            legatura::ScrieInJurnal(std::string("etaj: paza etajelor n-a pornit: ") + eroare.what());
        }
    }
    return fel->Executa(operatie, schimbare);
}

}  // namespace modelare

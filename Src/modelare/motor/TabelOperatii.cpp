#include "modelare/motor/TabelOperatii.hpp"

#include <exception>
#include <vector>

#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"
#include "model/Etaje.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/motor/PazaEtajelor.hpp"

namespace modelare {

const std::array<FelOperatie, kNumarOperatiiDinTabel>& TabelOperatii() {
#define KERVO_RAND_Propriu(S, nume)
#define KERVO_RAND_Setare(S, nume)
#define KERVO_RAND_Tabel(S, nume) FelOperatie{nume, &Descrie##S, &Executa##S},
#define KERVO_RANDUL_DIN_TABEL(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) KERVO_RAND_##fel(S, nume)
    static const std::array<FelOperatie, kNumarOperatiiDinTabel> tabel = {
        {KERVO_TIPURI_OPERATII(KERVO_RANDUL_DIN_TABEL)}};
#undef KERVO_RANDUL_DIN_TABEL
#undef KERVO_RAND_Tabel
#undef KERVO_RAND_Setare
#undef KERVO_RAND_Propriu
    return tabel;
}

const FelOperatie* CautaFelOperatie(std::string_view nume) {
    for (const FelOperatie& fel : TabelOperatii())
        if (fel.nume == nume) return &fel;
    return nullptr;
}

namespace {

std::string Descrie(const FelOperatie& fel, const rapidjson::Value& operatie, Schimbare& schimbare) {
    schimbare.tip = comenzi::CitireOperatie(operatie).TextSauGol("tip");
    return fel.Descrie(operatie, schimbare);
}

std::string Executa(const FelOperatie& fel, const rapidjson::Value& operatie, Schimbare& schimbare) {
    // An operation on other stories than the one in view makes the host ask about stories the user does not
    // see: the guard answers that dialog while the operation runs.
    std::vector<citire::Etaj> etaje_proiect;
    short curent = 0;  // stays 0 when the host does not give its stories
    citire::CitesteEtajele(etaje_proiect, &curent);
    const bool alte_etaje = comenzi::CitireOperatie(operatie).AreLista("etaje", 1);
    if (alte_etaje || curent != schimbare.etaj) {
        try {
            PornestePazaEtajelor();
        } catch (const std::exception& eroare) {
            // Without the guard the user answers the host's dialog: the operation still runs.
            legatura::ScrieInJurnal(std::string("etaj: paza etajelor n-a pornit: ") + eroare.what());
        }
    }
    return fel.Executa(operatie, schimbare);
}

// The table row of the entry's type, as preparation found it; null for an entry no preparation saw.
const FelOperatie* RandulDinTabel(const Operatie& operatie) {
    return operatie.rand != nullptr ? operatie.rand->tabel : nullptr;
}

}  // namespace

std::string PregatesteDinTabel(const rapidjson::Value& intrare, Operatie& operatie) {
    operatie.json_operatie = ScrieJsonInText(intrare);
    const FelOperatie* fel = RandulDinTabel(operatie);
    if (fel == nullptr) return "operație necunoscută";
    const std::string eroare = Descrie(*fel, intrare, operatie.schimbare);
    operatie.descriere = operatie.schimbare.descriere;
    operatie.etaj = operatie.schimbare.etaj;
    return eroare;
}

std::string ExecutaDinTabel(Operatie& operatie) {
    // The entry's own JSON, as preparation kept it: the run repeats every check of the describe step.
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(operatie.json_operatie, document)) return "operația nu se mai poate citi";
    const FelOperatie* fel = RandulDinTabel(operatie);
    if (fel == nullptr) return "operație necunoscută";
    const std::string rezultat = Executa(*fel, document, operatie.schimbare);
    operatie.atentie = operatie.schimbare.atentie;
    if (!operatie.schimbare.noi.empty()) operatie.guid = operatie.schimbare.noi.front();
    return rezultat;
}

}  // namespace modelare

#include "modelare/incaperi/ZonaPazita.hpp"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelIndicatoriMediu.hpp"
#include "Api/ApelModificari.hpp"
#include "model/Etaje.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/SchimbaEtajulCurent.hpp"
#include "modelare/motor/PazaDialog.hpp"

namespace modelare {

void PastreazaParametriiMemoului(API_ElementMemo& memo) {
    const GSHandle parametri = memo.params;
    memo.params = nullptr;
    api::ElibereazaMemo(&memo);
    memo = API_ElementMemo{};
    memo.params = parametri;
}

GSErrCode CreeazaZonaPazita(API_Element& zona, API_ElementMemo& memo, short etaj, bool dupa_punct, bool& fara_contur) {
    fara_contur = false;
    bool indicator = false;
    if (api::CitesteIndicatorulZonelor(&indicator) != NoError) indicator = false;
    if (indicator) api::SchimbaIndicatorulZonelor(false);

    // The host finds an automatic zone from the walls of the story in view.
    short curent = etaj;
    if (dupa_punct) {
        std::vector<citire::Etaj> etaje;
        citire::CitesteEtajele(etaje, &curent);
        if (etaje.empty()) curent = etaj;
    }
    if (curent != etaj) SchimbaEtajulCurent(etaj);

    std::unique_ptr<PazaDialog> paza;
    try {
        paza = std::make_unique<PazaDialog>(u"Warning!", u"No closed polygon", u"OK");
    } catch (const std::exception& eroare) {
        // Without the guard the host's warning waits for the user: the zone is still made.
        legatura::ScrieInJurnal(std::string("modelare: paza zonei n-a pornit: ") + eroare.what());
    }
    GSErrCode cod = api::CreeazaElementul(&zona, &memo);
    fara_contur = paza != nullptr && paza->Inchis();
    paza.reset();
    if (fara_contur && cod == NoError) {
        // The host said there is no closed outline: a zone it made all the same goes within the same step.
        if (!zona.header.guid.IsNull()) {
            API_Elem_Head antet;
            antet.guid = zona.header.guid;
            if (api::AntetElement(&antet) == NoError) api::StergeElementele(&zona.header.guid, 1);
        }
        cod = api::kPoligonGresit;
    }

    if (curent != etaj) SchimbaEtajulCurent(curent);
    if (indicator) api::SchimbaIndicatorulZonelor(true);
    return cod;
}

}  // namespace modelare

// A host record (and memo) into the model's element: the way back of UmpleElementul, field by field, so that
// what the add-on reads of an element it wrote is what it wrote, and what the host works out (a composite's
// thickness, a linked top's height) is what a later read gives.
// What each kind takes of the record is its descriptor's (Elemente/Tipuri); what every kind shares is here.

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/InregistrareElement.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace {

// What the structure names must exist; a composite gives the element its thickness (the sum of its skins).
GSErrCode AplicaStructura(const Model& model, Element& element) {
    if (element.structura == Structura::Material && element.material != 0)
        return tipuri::AtributulExista(model, TipAtribut::Material, element.material);
    if (element.structura != Structura::Compozit) return NoError;
    const Atribut* compozit = CautaAtributul(model, TipAtribut::Compozit, element.compozit);
    if (compozit == nullptr) return api::kIdGresit;
    if (const double grosime = GrosimeaCompozitului(*compozit); grosime > 0.0) element.grosime = grosime;
    return NoError;
}

// A linked top reaches the level of its story; a story that does not exist is refused.
GSErrCode AplicaLegaturaSus(const Model& model, Element& element) {
    if (element.legatura_sus == 0) return NoError;
    const Etaj* propriu = CautaEtajul(model, element.etaj);
    const Etaj* sus = CautaEtajul(model, static_cast<short>(element.etaj + element.legatura_sus));
    if (propriu == nullptr || sus == nullptr || !(sus->nivel > propriu->nivel)) return api::kParametriGresiti;
    element.inaltime = sus->nivel - propriu->nivel;
    return NoError;
}

}  // namespace

GSErrCode VerificaStratul(const Model& model, int strat) {
    const Atribut* atribut = CautaAtributul(model, TipAtribut::Strat, strat);
    if (atribut == nullptr) return api::kIdGresit;
    if (atribut->flaguri.Are(FanionStrat::Blocat)) return api::kStratBlocat;
    if (atribut->flaguri.Are(FanionStrat::Ascuns)) return api::kStratAscuns;
    return NoError;
}

GSErrCode AplicaInregistrarea(const Model& model, const Blocuri& blocuri, const API_Element& e,
                              const API_Element* masca, const API_ElementMemo* memo, std::uint64_t masca_memo,
                              Element& tinta) {
    const Marcate marcat(e, masca);
    const bool nou = masca == nullptr;
    // The memo's outline counts for a new element, and for a change that names it; so do the kind's other blocks.
    const Aplicare aplicare{
        .model = model,
        .blocuri = blocuri,
        .e = e,
        .marcat = marcat,
        .memo = memo,
        .nou = nou,
        .masca_memo = masca_memo,
        .din_memo_poligon =
            (nou || (masca_memo & api::kMemoPoligon) != 0) && memo != nullptr && memo->coords != nullptr,
        .din_memo_parametri =
            (nou || (masca_memo & api::kMemoParametri) != 0) && memo != nullptr && memo->params != nullptr,
        .din_memo = (nou || (masca_memo & api::kMemoPoligon) != 0) && memo != nullptr,
    };

    // The header: a new element's story, the layer, the drawing order, the renovation status.
    if (nou) {
        if (CautaEtajul(model, e.header.floorInd) == nullptr) return api::kParametriGresiti;
        tinta.etaj = e.header.floorInd;
    }
    if (marcat(e.header.layer)) {
        if (const GSErrCode cod = VerificaStratul(model, e.header.layer)) return cod;
        tinta.strat = e.header.layer;
    }
    if (marcat(e.header.drawIndex)) tinta.tipizate.Comune().ordine_pune(e.header.drawIndex);
    if (marcat(e.headExtra.renovationStatus)) {
        if (e.headExtra.renovationStatus < 0 || e.headExtra.renovationStatus > 3) return api::kParametriGresiti;
        tinta.renovare = static_cast<Renovare>(e.headExtra.renovationStatus);
    }

    const DescriptorTip& tip = Descriptorul(tinta.tip);
    if (const GSErrCode cod = tip.aplica(aplicare, tinta)) return cod;

    // What the fields imply, and what the host refuses of the result.
    if (const GSErrCode cod = AplicaStructura(model, tinta)) return cod;
    if (const GSErrCode cod = AplicaLegaturaSus(model, tinta)) return cod;
    return tip.verifica(model, tinta);
}

}  // namespace simulata

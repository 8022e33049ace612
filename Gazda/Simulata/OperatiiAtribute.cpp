// The attributes of the open project: the list of one type and one attribute by type and index.
#include "Simulata/OperatiiAtribute.hpp"

namespace simulata {

namespace {

bool TipCunoscut(API_AttrTypeID tip) {
    return (tip >= API_LayerID && tip <= API_PenTableID) || tip == API_BuildingMaterialID;
}

void UmpleAntetul(const Atribut& atribut, API_Attr_Head& antet) {
    antet.typeID = static_cast<API_AttrTypeID>(atribut.tip);
    antet.index = atribut.index;
    antet.flags = atribut.flaguri.biti;
}

}  // namespace

GSErrCode OperatiiAtribute::ListaAtributelor(API_Token, API_AttrTypeID tip, API_ListaAtribute* lista) {
    if (lista == nullptr || !TipCunoscut(tip)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    lista->clear();
    // The model keeps the attributes ordered by type, then index: the host's order.
    for (const Atribut& atribut : proiect.Modelul().atribute) {
        if (atribut.tip != static_cast<TipAtribut>(tip)) continue;
        API_Attribute inregistrare;
        UmpleAntetul(atribut, inregistrare.header);
        lista->push_back(inregistrare);
    }
    return NoError;
}

GSErrCode OperatiiAtribute::CitesteAtributul(API_Token, API_Attribute* atribut) {
    if (atribut == nullptr || !TipCunoscut(atribut->header.typeID)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Atribut* gasit =
        CautaAtributul(proiect.Modelul(), static_cast<TipAtribut>(atribut->header.typeID), atribut->header.index);
    if (gasit == nullptr) return api::kIdGresit;
    UmpleAntetul(*gasit, atribut->header);
    if (atribut->header.uniStringNamePtr != nullptr) *atribut->header.uniStringNamePtr = gasit->nume;
    return NoError;
}

GSErrCode OperatiiAtribute::CreeazaAtributul(API_Token, API_Attribute*) { return api::kRefuzat; }

}  // namespace simulata

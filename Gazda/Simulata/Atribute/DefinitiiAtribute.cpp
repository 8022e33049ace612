// Each attribute type's own part, through its descriptor (Atribute/Tipuri).
#include "Simulata/Atribute/DefinitiiAtribute.hpp"

#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

namespace simulata {

void UmpleFelulAtributului(const Atribut& atribut, API_Attribute& inregistrare) {
    if (const DescriptorAtribut* tip = DescriptorulAtributului(atribut.tip)) tip->umple(atribut, inregistrare);
}

void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
    definitii = API_AttributeDefExt{};
    if (const DescriptorAtribut* tip = DescriptorulAtributului(atribut.tip)) tip->da_definitiile(atribut, blocuri, definitii);
}

// The caller does not say whose data it gives back: each type gives back the blocks it hands out.
bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
    bool bun = true;
#define KERVO_ELIBERARE_ATRIBUT(gazda, nume, cuvant) \
    if (!kAtribut##nume.elibereaza_definitiile(blocuri, definitii)) bun = false;
    KERVO_TIPURI_ATRIBUTE(KERVO_ELIBERARE_ATRIBUT)
#undef KERVO_ELIBERARE_ATRIBUT
    definitii = API_AttributeDefExt{};
    return bun;
}

GSErrCode IaFelulSiDefinitiile(const Model& model, Blocuri& blocuri, Atribut& atribut, const API_Attribute& inregistrare,
                               const API_AttributeDefExt* definitii) {
    const DescriptorAtribut* tip = DescriptorulAtributului(atribut.tip);
    return tip != nullptr ? tip->ia(model, blocuri, atribut, inregistrare, definitii) : NoError;
}

}  // namespace simulata

// Elements: the header by GUID and the list of one type.
#include <new>

#include "Simulata/Elemente/OperatiiElemente.hpp"

#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "Simulata/Elemente/Vederi/ElementeInSectiune.hpp"

namespace simulata {

// The caller's GUID is the key and is left as it was. Only the type, story, layer and drawing
// index are written, so the other header fields keep what the caller had in them. On an error the
// record is untouched.
GSErrCode OperatiiElemente::AntetElement(API_Token, API_Elem_Head* antet) {
    if (antet == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(antet->guid);
    if (element == nullptr) return api::kIdGresit;
    antet->typeID = static_cast<API_ElemTypeID>(element->tip);
    antet->floorInd = element->etaj;
    antet->layer = element->strat;
    // The order is an int in the model and one signed byte here. ComandaPeElemente keeps the
    // orders it sets between -128 and 127, so those pass unchanged.
    antet->drawIndex = static_cast<std::int8_t>(element->tipizate.Comune().ordine_citit());
    return NoError;
}

GSErrCode OperatiiElemente::ListaElementelor(API_Token, API_ElemTypeID tip, GSHandle* lista, std::int32_t* numar) {
    if (lista == nullptr || numar == nullptr || tip <= API_ZombieElemID) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // The elements of the current database, in the order they were made; a section's or elevation's own
    // elements worked out from the model as it is now.
    std::vector<GS::Guid> din_sectiune;
    // The boxes are cleared before the marker is looked for, so listing in a database without one
    // leaves none of an earlier section's behind.
    if (tip == API_SectElemID) {
        vedere.documentare.cutii_sectiune.clear();
        const Model& model = proiect.Modelul();
        const GS::Guid baza = GuidulBazei(model, vedere.BazaCurenta());
        if (const Element* marcaj = baza.IsNull() ? nullptr : MarcajulBazei(model, baza))
            for (const ElementInSectiune& vazut : ElementeleVazute(model, *marcaj)) {
                din_sectiune.push_back(vazut.guid);
                vedere.documentare.cutii_sectiune.emplace(vazut.guid, vazut.cutie);
            }
    }
    // May refer to din_sectiune itself, which is why that vector is declared outside the block
    // above.
    const std::vector<GS::Guid>& gasite =
        tip == API_SectElemID ? din_sectiune
                              : registre.ElementeleDeTip(proiect.Modelul(), proiect.Revizia(),
                                                         static_cast<TipElement>(tip), vedere.BazaCurenta());
    *lista = nullptr;
    *numar = static_cast<std::int32_t>(gasite.size());
    // No elements is a success: a null handle and a count of 0, with no block to give back.
    if (gasite.empty()) return NoError;
    *lista = blocuri.Aloca(gasite.size() * sizeof(API_Guid));
    auto* guiduri = reinterpret_cast<API_Guid*>(**lista);
    for (std::size_t i = 0; i < gasite.size(); ++i) new (&guiduri[i]) API_Guid(gasite[i]);
    return NoError;
}

}  // namespace simulata

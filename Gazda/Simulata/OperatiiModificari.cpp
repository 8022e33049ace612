// Changing elements: a tool's default, a new element, a change by mask and a deletion. The record goes to the
// model through one mapping (InregistrareElement.hpp), the same for a new element and a change.
#include "Simulata/OperatiiModificari.hpp"

#include <algorithm>
#include <unordered_set>

#include "Simulata/GuidNou.hpp"
#include "Simulata/Implicite.hpp"
#include "Simulata/InregistrareElement.hpp"
#include "Simulata/PoateFiSchimbat.hpp"

namespace simulata {

GSErrCode OperatiiModificari::ElementImplicit(API_Token, API_Element* element, API_ElementMemo* memo) {
    if (element == nullptr) return api::kParametriGresiti;
    if (memo != nullptr) *memo = API_ElementMemo{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const Element* implicit = ImplicitulUneltei(model, static_cast<TipElement>(element->header.typeID));
    if (implicit == nullptr) return api::kParametriGresiti;
    API_Element umplut;
    UmpleElementul(*implicit, CampuriCitite(implicit->campuri), registre, model, proiect.Revizia(), umplut);
    umplut.header.floorInd = model.etaj_curent;  // a tool draws on the story the user looks at
    if (memo != nullptr) {
        const std::uint64_t tot = api::kMemoPoligon | api::kMemoParametri | api::kMemoSegmenteStalp |
                                  api::kMemoSegmenteGrinda;
        UmpleMemo(*implicit, tot, blocuri, *memo);
    }
    *element = umplut;
    return NoError;
}

GSErrCode OperatiiModificari::CreeazaElementul(API_Token, API_Element* element, const API_ElementMemo* memo) {
    if (element == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    const Element* implicit = ImplicitulUneltei(model, static_cast<TipElement>(element->header.typeID));
    if (implicit == nullptr) return api::kParametriGresiti;
    if (const GSErrCode cod = VerificaBaza(vedere, IdBaza::Plan)) return cod;
    // What the record does not carry stays as the tool has it.
    Element nou = *implicit;
    nou.guid = GuidNou();
    nou.baza = IdBaza::Plan;
    if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, *element, nullptr, memo, ~std::uint64_t{0}, nou))
        return cod;
    if (const GSErrCode cod = proiect.Schimba([&](Model& m) { m.elemente.Adauga(nou); })) return cod;
    // The record comes back as the host made the element: its GUID, and what it worked out.
    const Element* facut = proiect.Modelul().elemente.Gaseste(nou.guid);
    *element = API_Element{};
    UmpleElementul(*facut, CampuriCitite(facut->campuri), registre, proiect.Modelul(), proiect.Revizia(), *element);
    return NoError;
}

GSErrCode OperatiiModificari::SchimbaElementul(API_Token, API_Element* element, const API_Element* masca,
                                               const API_ElementMemo* memo, std::uint64_t masca_memo, bool) {
    if (element == nullptr || masca == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    const Element* vechi = model.elemente.Gaseste(element->header.guid);
    if (vechi == nullptr) return api::kIdGresit;
    if (const GSErrCode cod = PoateFiSchimbat(model, vedere, *vechi)) return cod;
    Element schimbat = *vechi;
    if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, *element, masca, memo, masca_memo, schimbat))
        return cod;
    return proiect.Schimba([&](Model& m) { *m.elemente.Gaseste(schimbat.guid) = schimbat; });
}

GSErrCode OperatiiModificari::StergeElementele(API_Token, const API_Guid* guiduri, std::int32_t numar) {
    if (guiduri == nullptr || numar <= 0) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    // All or none: every listed element is checked before any goes.
    std::unordered_set<GS::Guid, GS::GuidHash> sterse;
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element* element = model.elemente.Gaseste(guiduri[i]);
        if (element == nullptr) return api::kIdGresit;
        if (const GSErrCode cod = PoateFiSchimbat(model, vedere, *element)) return cod;
        sterse.insert(element->guid);
    }
    // What stands in or belongs to a deleted element goes with it (a wall's doors and windows), to any depth.
    for (bool adaugat = true; adaugat;) {
        adaugat = false;
        for (const Element& element : model.elemente)
            if (!element.proprietar.IsNull() && sterse.contains(element.proprietar) && sterse.insert(element.guid).second)
                adaugat = true;
    }
    const GSErrCode cod = proiect.Schimba([&](Model& m) {
        m.elemente.StergeDaca([&](const Element& element) { return sterse.contains(element.guid); });
    });
    if (cod != NoError) return cod;
    // The host forgets deleted elements in the selection.
    std::erase_if(vedere.selectate, [&](const API_Neig& neig) { return sterse.contains(neig.guid); });
    return NoError;
}

}  // namespace simulata

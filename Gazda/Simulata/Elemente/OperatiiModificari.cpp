// Changing elements: a tool's default, a new element, a change by mask, a deletion and an edit in place. The
// record goes to the model through one mapping (InregistrareElement.hpp), the same for a new element and a change.
#include "Simulata/Elemente/OperatiiModificari.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "Simulata/Elemente/CeApartine.hpp"
#include "Simulata/Elemente/EditareElement.hpp"
#include "Simulata/GuidNou.hpp"
#include "Simulata/Elemente/Implicite.hpp"
#include "Simulata/Elemente/InregistrareElement.hpp"
#include "Simulata/Elemente/PoateFiSchimbat.hpp"
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

GSErrCode OperatiiModificari::ElementImplicit(API_Token, API_Element* element, API_ElementMemo* memo) {
    if (element == nullptr) return api::kParametriGresiti;
    if (memo != nullptr) *memo = API_ElementMemo{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const Element* implicit = ImplicitulUneltei(model, static_cast<TipElement>(element->header.typeID));
    if (implicit == nullptr) return api::kParametriGresiti;
    API_Element umplut;
    UmpleElementul(*implicit, registre, model, proiect.Revizia(), umplut);
    umplut.header.floorInd = model.etaj_curent;  // a tool draws on the story the user looks at
    if (memo != nullptr) {
        const std::uint64_t tot = api::kMemoPoligon | api::kMemoParametri | api::kMemoSegmenteStalp |
                                  api::kMemoSegmenteGrinda | api::kMemoText;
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
    nou.rezervat = model.proiect.teamwork;  // in Teamwork, what the user makes is theirs
    if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, *element, nullptr, memo, ~std::uint64_t{0}, nou))
        return cod;
    if (const GSErrCode cod = proiect.Schimba(Parti::Niciuna, [&](Model& m) { m.elemente.Adauga(nou); })) return cod;
    // The record comes back as the host made the element: its GUID, and what it worked out.
    const Element* facut = proiect.Modelul().elemente.Gaseste(nou.guid);
    *element = API_Element{};
    UmpleElementul(*facut, registre, proiect.Modelul(), proiect.Revizia(), *element);
    return NoError;
}

GSErrCode OperatiiModificari::SchimbaElementul(API_Token, API_Element* element, const API_Element* masca,
                                               const API_ElementMemo* memo, std::uint64_t masca_memo, bool) {
    if (element == nullptr || masca == nullptr) return api::kParametriGresiti;
    const Element* vechi = nullptr;
    if (const GSErrCode cod = ElementulDeSchimbat(proiect, vedere, element->header.guid, vechi)) return cod;
    const Model& model = proiect.Modelul();
    Element schimbat = *vechi;
    if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, *element, masca, memo, masca_memo, schimbat))
        return cod;
    return proiect.Schimba(Parti::Niciuna, [&](Model& m) { *m.elemente.Gaseste(schimbat.guid) = schimbat; });
}

GSErrCode OperatiiModificari::StergeElementele(API_Token, const API_Guid* guiduri, std::int32_t numar) {
    if (guiduri == nullptr || numar <= 0) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    // All or none: every listed element is checked before any goes.
    MultimeGuid sterse;
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element* element = model.elemente.Gaseste(guiduri[i]);
        if (element == nullptr) return api::kIdGresit;
        if (const GSErrCode cod = PoateFiSchimbat(model, vedere, *element)) return cod;
        sterse.insert(element->guid);
    }
    // What stands in or belongs to a deleted element goes with it (a wall's doors and windows), to any depth.
    AdaugaCeLeApartine(model, sterse);
    const GSErrCode cod = proiect.Schimba(Parti::Niciuna, [&](Model& m) {
        m.elemente.StergeDaca([&](const Element& element) { return sterse.contains(element.guid); });
    });
    if (cod != NoError) return cod;
    // The host forgets deleted elements in the selection.
    std::erase_if(vedere.selectate, [&](const API_Neig& neig) { return sterse.contains(neig.guid); });
    return NoError;
}

namespace {

// The edit the record asks for: a drag by the vector from begC to endC, or a turn about origC by the angle from
// begC to endC. False for another kind, a point that is not finite, or a turn whose points meet its centre.
bool EditareaCeruta(const API_EditPars& p, Editare& editare) {
    const double numere[] = {p.origC.x, p.origC.y, p.origC.z, p.begC.x, p.begC.y, p.begC.z, p.endC.x, p.endC.y, p.endC.z};
    for (double x : numere)
        if (!std::isfinite(x)) return false;
    if (p.typeID == APIEdit_Drag) {
        editare = Editare{{}, 0.0, p.endC.x - p.begC.x, p.endC.y - p.begC.y, p.endC.z - p.begC.z};
        return true;
    }
    if (p.typeID != APIEdit_Rotate) return false;
    const double bx = p.begC.x - p.origC.x, by = p.begC.y - p.origC.y;
    const double ex = p.endC.x - p.origC.x, ey = p.endC.y - p.origC.y;
    if (std::hypot(bx, by) < 1e-9 || std::hypot(ex, ey) < 1e-9) return false;
    editare = Editare{{p.origC.x, p.origC.y}, std::atan2(ey, ex) - std::atan2(by, bx), 0.0, 0.0, 0.0};
    return true;
}

}  // namespace

GSErrCode OperatiiModificari::EditeazaElementele(API_Token, const API_Neig* elemente, std::int32_t numar,
                                                 const API_EditPars* parametri) {
    if (elemente == nullptr || numar <= 0 || parametri == nullptr) return api::kParametriGresiti;
    Editare editare;
    // This host edits the elements themselves; it makes no copies.
    if (parametri->withDelete != 1 || !EditareaCeruta(*parametri, editare)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    // All or none: every listed element is checked before any moves. A door or a window moves only along its
    // wall, by itself; it turns only with its wall.
    std::vector<GS::Guid> ordine;
    std::unordered_set<GS::Guid, GS::GuidHash> editate;
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element* element = model.elemente.Gaseste(elemente[i].guid);
        if (element == nullptr) return api::kIdGresit;
        if (const GSErrCode cod = PoateFiSchimbat(model, vedere, *element)) return cod;
        const bool deschidere = element->tip == TipElement::Usa || element->tip == TipElement::Fereastra;
        if (deschidere && parametri->typeID == APIEdit_Rotate) return api::kRefuzat;
        if (editate.insert(element->guid).second) ordine.push_back(element->guid);
    }
    // What belongs to an edited element goes with it, to any depth; doors and windows follow their wall.
    std::unordered_set<GS::Guid, GS::GuidHash> cu_ele;
    auto editat = [&](const GS::Guid& guid) { return editate.contains(guid) || cu_ele.contains(guid); };
    for (bool adaugat = true; adaugat;) {
        adaugat = false;
        for (const Element& element : model.elemente)
            if (!element.proprietar.IsNull() && editat(element.proprietar) && !editate.contains(element.guid) &&
                cu_ele.insert(element.guid).second)
                adaugat = true;
    }
    // A door or a window moved by itself slides along its wall, which stays where it is.
    auto perete_nemutat = [&](const Model& m, const Element& element) -> const Element* {
        const bool deschidere = element.tip == TipElement::Usa || element.tip == TipElement::Fereastra;
        const Element* perete = deschidere && !element.proprietar.IsNull() ? m.elemente.Gaseste(element.proprietar) : nullptr;
        return perete != nullptr && !editate.contains(perete->guid) ? perete : nullptr;
    };
    // It must stay inside its wall, as a new one must: the rules of its kind decide.
    for (const GS::Guid& guid : ordine) {
        const Element& element = *model.elemente.Gaseste(guid);
        const Element* perete = perete_nemutat(model, element);
        if (perete == nullptr) continue;
        Element mutata = element;
        MutaDeschiderea(editare, *perete, mutata);
        if (const GSErrCode cod = Descriptorul(mutata.tip).verifica(model, mutata)) return cod;
    }
    return proiect.Schimba(Parti::Niciuna, [&](Model& m) {
        for (const GS::Guid& guid : ordine) {
            Element& element = *m.elemente.Gaseste(guid);
            if (const Element* perete = perete_nemutat(m, element))
                MutaDeschiderea(editare, *perete, element);
            else
                EditeazaElementul(editare, element);
        }
        for (const GS::Guid& guid : cu_ele) EditeazaElementul(editare, *m.elemente.Gaseste(guid));
    });
}

}  // namespace simulata

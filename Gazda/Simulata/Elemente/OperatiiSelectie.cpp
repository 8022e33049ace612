// The selection: read, clear, select; the add-on's selection-change handler.
#include <algorithm>
#include <new>

#include "Simulata/Elemente/OperatiiSelectie.hpp"

namespace simulata {

namespace {

// A layer index that finds no attribute counts as not locked, so an element whose layer is gone
// stays in a list limited to editable ones.
bool PeStratBlocat(const Model& model, const Element& element) {
    const Atribut* strat = CautaAtributul(model, TipAtribut::Strat, element.strat);
    return strat != nullptr && strat->flaguri.Are(FanionStrat::Blocat);
}

}  // namespace

GSErrCode OperatiiSelectie::CitesteSelectia(API_Token, API_SelectionInfo* info, bool doar_editabile,
                                            bool cu_marchiza) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    // The list is a copy, so the filter below leaves the view's own selection as it was; entries
    // of deleted elements stay stored there and are dropped again at the next read.
    std::vector<API_Neig> lista = vedere.selectate;
    if (cu_marchiza) lista.insert(lista.end(), vedere.in_marchiza.begin(), vedere.in_marchiza.end());
    // Elements deleted since they were picked are no longer selected; locked ones are left out on request.
    std::erase_if(lista, [&](const API_Neig& neig) {
        const Element* element = model.elemente.Gaseste(neig.guid);
        return element == nullptr || (doar_editabile && PeStratBlocat(model, *element));
    });
    // A marquee decides the type even when no element is left in the list, so a caller can get a
    // marquee type together with sel_nElem 0.
    info->typeID = vedere.marchiza != API_SelEmpty ? vedere.marchiza : lista.empty() ? API_SelEmpty : API_SelElems;
    info->sel_nElem = static_cast<std::int32_t>(lista.size());
    info->neigs = nullptr;
    if (lista.empty()) return NoError;
    info->neigs = blocuri.Aloca(lista.size() * sizeof(API_Neig));
    auto* neigs = reinterpret_cast<API_Neig*>(*info->neigs);
    // The block is obtained as a number of bytes, so the entries are constructed in place rather
    // than assigned.
    for (std::size_t i = 0; i < lista.size(); ++i) new (&neigs[i]) API_Neig(lista[i]);
    return NoError;
}

GSErrCode OperatiiSelectie::NeigDinAntet(API_Token, API_Neig* neig, const API_Elem_Head* antet) {
    if (neig == nullptr || antet == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(antet->guid);
    // Only the header's GUID is read; the type in the result comes from the stored element,
    // whatever typeID the caller filled in.
    if (element == nullptr) return api::kIdGresit;
    *neig = API_Neig{element->guid, static_cast<API_ElemTypeID>(element->tip), 0};
    return NoError;
}

GSErrCode OperatiiSelectie::DeselecteazaTot(API_Token) {
    if (!proiect.Deschis()) return api::kRefuzat;
    vedere.GolesteSelectia();
    return NoError;
}

GSErrCode OperatiiSelectie::Selecteaza(API_Token, const API_Neig* lista, std::int32_t numar, bool adauga) {
    // A count of 0 with a null list is valid; without adauga such a call empties the selection.
    if (numar < 0 || (numar > 0 && lista == nullptr)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // All or nothing: one unknown element refuses the whole list.
    for (std::int32_t i = 0; i < numar; ++i) {
        if (proiect.Modelul().elemente.Gaseste(lista[i].guid) == nullptr) return api::kIdGresit;
    }
    auto& selectate = vedere.selectate;
    // Clearing waits until the whole list has been checked, so a refused call leaves the old
    // selection in place.
    if (!adauga) selectate.clear();
    for (std::int32_t i = 0; i < numar; ++i) {
        // An entry is the same only if both GUID and inIndex match, and entries just added are
        // compared too: (A,0), (A,0), (A,1) put into an empty selection leave two entries.
        const bool deja = std::any_of(selectate.begin(), selectate.end(), [&](const API_Neig& n) {
            return n.guid == lista[i].guid && n.inIndex == lista[i].inIndex;
        });
        if (!deja) selectate.push_back(lista[i]);
    }
    return NoError;
}

GSErrCode OperatiiSelectie::PrindeSchimbareaSelectiei(API_Token, APISelectionChangeHandlerProc* tratare) {
    vedere.tratare_selectie = tratare;  // null ends the notifications
    return NoError;
}

}  // namespace simulata

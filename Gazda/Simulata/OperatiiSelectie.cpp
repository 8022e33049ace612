// The selection: read, clear, select; the add-on's selection-change handler.
#include <algorithm>
#include <new>

#include "Simulata/Gazda.hpp"
#include "Simulata/Implementari.hpp"

namespace simulata {

namespace {

// A layer that cannot be found counts as unlocked, so its elements stay in an editable-only
// selection.
bool PeStratBlocat(const Model& model, const Element& element) {
    const Atribut* strat = CautaAtributul(model, TipAtribut::Strat, element.strat);
    return strat != nullptr && (strat->flaguri & kStratBlocat) != 0;
}

}  // namespace

// Works on a copy of the selection, adds the marquee's elements on request, filters it and hands
// it over in a host memory block. Filtering leaves the view's own lists unchanged.
GSErrCode Implementari::CitesteSelectia(Gazda& gazda, API_Token, API_SelectionInfo* info, bool doar_editabile,
                                        bool cu_marchiza) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    const Vedere& vedere = gazda.vedere_;
    std::vector<API_Neig> lista = vedere.selectate;
    if (cu_marchiza) lista.insert(lista.end(), vedere.in_marchiza.begin(), vedere.in_marchiza.end());
    // Elements deleted since they were picked are no longer selected; locked ones are left out on request.
    std::erase_if(lista, [&](const API_Neig& neig) {
        const Element* element = gazda.model_.elemente.Gaseste(neig.guid);
        return element == nullptr || (doar_editabile && PeStratBlocat(gazda.model_, *element));
    });
    // A marquee's kind wins, even when its elements were not asked for or the filter left none.
    // Without a marquee the type only tells an empty list from a filled one.
    info->typeID = vedere.marchiza != API_SelEmpty ? vedere.marchiza : lista.empty() ? API_SelEmpty : API_SelElems;
    info->sel_nElem = static_cast<std::int32_t>(lista.size());
    // Set before the early return, so an empty selection gives a null handle and no block to
    // release.
    info->neigs = nullptr;
    if (lista.empty()) return NoError;
    info->neigs = gazda.blocuri_.Aloca(lista.size() * sizeof(API_Neig));
    auto* neigs = reinterpret_cast<API_Neig*>(*info->neigs);
    // The block is raw bytes, so each item is constructed in place instead of being assigned to an
    // object that does not exist yet.
    for (std::size_t i = 0; i < lista.size(); ++i) new (&neigs[i]) API_Neig(lista[i]);
    return NoError;
}

// Only the GUID is read from the header; the type comes from the model's element, so a wrong type
// in the header does no harm. Index 0 is given.
GSErrCode Implementari::NeigDinAntet(Gazda& gazda, API_Token, API_Neig* neig, const API_Elem_Head* antet) {
    if (neig == nullptr || antet == nullptr) return api::kParametriGresiti;
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    const Element* element = gazda.model_.elemente.Gaseste(antet->guid);
    if (element == nullptr) return api::kIdGresit;
    *neig = API_Neig{element->guid, static_cast<API_ElemTypeID>(element->tip), 0};
    return NoError;
}

// Clears picked elements and marquee together. The add-on's handler is not called from here, nor
// from Selecteaza; the user's actions below do call it.
GSErrCode Implementari::DeselecteazaTot(Gazda& gazda, API_Token) {
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    gazda.vedere_.selectate.clear();
    gazda.vedere_.marchiza = API_SelEmpty;
    gazda.vedere_.in_marchiza.clear();
    return NoError;
}

GSErrCode Implementari::Selecteaza(Gazda& gazda, API_Token, const API_Neig* lista, std::int32_t numar, bool adauga) {
    // A null list is fine when the count is 0; with adauga false such a call simply empties the
    // picked elements.
    if (numar < 0 || (numar > 0 && lista == nullptr)) return api::kParametriGresiti;
    if (!gazda.proiect_deschis_) return api::kRefuzat;
    // All or nothing: one unknown element refuses the whole list.
    for (std::int32_t i = 0; i < numar; ++i) {
        if (gazda.model_.elemente.Gaseste(lista[i].guid) == nullptr) return api::kIdGresit;
    }
    auto& selectate = gazda.vedere_.selectate;
    // Cleared only after the whole list has passed, so a refused call keeps the old selection. The
    // marquee is left alone.
    if (!adauga) selectate.clear();
    for (std::int32_t i = 0; i < numar; ++i) {
        // An item is the same only if both GUID and index match: (A, 0) and (A, 1) stand side by
        // side, while a second (A, 0) is dropped.
        const bool deja = std::any_of(selectate.begin(), selectate.end(), [&](const API_Neig& n) {
            return n.guid == lista[i].guid && n.inIndex == lista[i].inIndex;
        });
        if (!deja) selectate.push_back(lista[i]);
    }
    return NoError;
}

GSErrCode Implementari::PrindeSchimbareaSelectiei(Gazda& gazda, API_Token, APISelectionChangeHandlerProc* tratare) {
    gazda.vedere_.tratare_selectie = tratare;  // null ends the notifications
    return NoError;
}

// Tells the add-on's handler about one item, the last of the marquee or else the last picked, and
// passes null when nothing is selected.
void Gazda::AnuntaSchimbareaSelectiei() {
    APISelectionChangeHandlerProc* tratare = vedere_.tratare_selectie;
    if (tratare == nullptr) return;
    const API_Neig* ultimul = !vedere_.in_marchiza.empty() ? &vedere_.in_marchiza.back()
                              : !vedere_.selectate.empty() ? &vedere_.selectate.back()
                                                           : nullptr;
    // The handler may change the selection and so invalidate a pointer into its vectors; it gets
    // the address of this copy instead.
    const API_Neig copie = ultimul != nullptr ? *ultimul : API_Neig{};
    CheamaAddOnul([&] { return tratare(ultimul != nullptr ? &copie : nullptr); });
}

bool Gazda::UtilizatorulSelecteaza(const std::vector<API_Neig>& elemente, bool adauga) {
    if (!VerificaFirul("UtilizatorulSelecteaza") || !proiect_deschis_) return false;
    // Every element is checked before the view changes, so one unknown GUID leaves the selection
    // as it was and sends no notification.
    for (const auto& neig : elemente) {
        if (model_.elemente.Gaseste(neig.guid) == nullptr) return false;
    }
    if (!adauga) {
        vedere_.selectate.clear();
        vedere_.marchiza = API_SelEmpty;
        vedere_.in_marchiza.clear();
    }
    // A click names the element by its type; a wall's end point is an item of its own.
    for (auto neig : elemente) {
        neig.neigID = static_cast<API_ElemTypeID>(model_.elemente.Gaseste(neig.guid)->tip);
        vedere_.selectate.push_back(neig);
    }
    AnuntaSchimbareaSelectiei();
    return true;
}

bool Gazda::UtilizatorulTrageMarchiza(API_SelTypeID fel, const std::vector<GS::Guid>& cuprinse) {
    // Kinds ordered before API_MarqueePoly are not marquees and are refused.
    if (!VerificaFirul("UtilizatorulTrageMarchiza") || !proiect_deschis_ || fel < API_MarqueePoly) return false;
    // Built aside and moved in at the end, so an unknown element leaves the previous marquee
    // whole. An empty list is accepted and gives a marquee around nothing.
    std::vector<API_Neig> neigs;
    for (const auto& guid : cuprinse) {
        const Element* element = model_.elemente.Gaseste(guid);
        if (element == nullptr) return false;
        neigs.push_back(API_Neig{guid, static_cast<API_ElemTypeID>(element->tip), 0});
    }
    vedere_.marchiza = fel;
    vedere_.in_marchiza = std::move(neigs);
    AnuntaSchimbareaSelectiei();
    return true;
}

// The handler is called even if nothing was selected before, and it then receives null.
void Gazda::UtilizatorulDeselecteaza() {
    if (!VerificaFirul("UtilizatorulDeselecteaza") || !proiect_deschis_) return;
    vedere_.selectate.clear();
    vedere_.marchiza = API_SelEmpty;
    vedere_.in_marchiza.clear();
    AnuntaSchimbareaSelectiei();
}

}  // namespace simulata

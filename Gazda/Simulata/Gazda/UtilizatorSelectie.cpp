// The scripted user's selection: clicks, a marquee, clearing; the add-on's selection-change handler hears each.
#include "Simulata/Gazda/Gazda.hpp"

namespace simulata {

// The handler hears of one element: the last in the marquee or, when the marquee holds none, the
// last one selected. With both lists empty it gets null.
void Gazda::AnuntaSchimbareaSelectiei() {
    APISelectionChangeHandlerProc* tratare = vedere_.tratare_selectie;
    if (tratare == nullptr) return;
    const API_Neig* ultimul = !vedere_.in_marchiza.empty() ? &vedere_.in_marchiza.back()
                              : !vedere_.selectate.empty() ? &vedere_.selectate.back()
                                                           : nullptr;
    // The handler gets a copy because it may change the selection, and a pointer into the vector
    // would dangle once the vector grew or was cleared.
    const API_Neig copie = ultimul != nullptr ? *ultimul : API_Neig{};
    apeluri_.Cheama([&] { return tratare(ultimul != nullptr ? &copie : nullptr); });
}

bool Gazda::UtilizatorulSelecteaza(const std::vector<API_Neig>& elemente, bool adauga) {
    if (!VerificaFirul("UtilizatorulSelecteaza") || !proiect_.Deschis()) return false;
    // Every GUID is looked up before anything changes, so one unknown element refuses the whole
    // call and leaves the old selection standing.
    for (const auto& neig : elemente) {
        if (proiect_.Modelul().elemente.Gaseste(neig.guid) == nullptr) return false;
    }
    if (!adauga) vedere_.GolesteSelectia();
    // A click names the element by its type; a wall's end point is an item of its own.
    for (auto neig : elemente) {
        // The lookup can't be null here, as the loop above found each GUID; the caller's neigID is
        // overwritten.
        neig.neigID = static_cast<API_ElemTypeID>(proiect_.Modelul().elemente.Gaseste(neig.guid)->tip);
        vedere_.selectate.push_back(neig);
    }
    AnuntaSchimbareaSelectiei();
    return true;
}

bool Gazda::UtilizatorulTrageMarchiza(API_SelTypeID fel, const std::vector<GS::Guid>& cuprinse) {
    if (!VerificaFirul("UtilizatorulTrageMarchiza") || !proiect_.Deschis() || fel < API_MarqueePoly) return false;
    std::vector<API_Neig> neigs;
    for (const auto& guid : cuprinse) {
        const Element* element = proiect_.Modelul().elemente.Gaseste(guid);
        if (element == nullptr) return false;
        neigs.push_back(API_Neig{guid, static_cast<API_ElemTypeID>(element->tip), 0});
    }
    // Reached only when each element was found; the new marquee replaces the old one whole.
    vedere_.marchiza = fel;
    vedere_.in_marchiza = std::move(neigs);
    AnuntaSchimbareaSelectiei();
    return true;
}

void Gazda::UtilizatorulDeselecteaza() {
    if (!VerificaFirul("UtilizatorulDeselecteaza") || !proiect_.Deschis()) return;
    vedere_.GolesteSelectia();
    AnuntaSchimbareaSelectiei();
}

}  // namespace simulata

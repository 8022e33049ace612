/*
 * Builds a new project's starting model, finds stories and attributes by binary search, which
 * relies on the order the model keeps its lists in, and repairs missing or repeated attribute
 * GUIDs.
 */
#include "Simulata/Model.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "Simulata/GuidNou.hpp"

namespace simulata {

Model ProiectNou() {
    Model model;
    model.etaje.push_back(Etaj{0, 0.0, GS::UniString(u"Parter")});
    model.atribute.push_back(Atribut{TipAtribut::Strat, api::kStratulGazdei, GS::UniString(u"\u0001"), {}, {}, {}, {}});
    return model;
}

const Etaj* CautaEtajul(const Model& model, short index) {
    const auto gasit = std::lower_bound(model.etaje.begin(), model.etaje.end(), index,
                                        [](const Etaj& etaj, short i) { return etaj.index < i; });
    // The search stops at the first story not below `index`: with stories 0 and 2, asking for 1
    // stops at 2, hence the equality check.
    return gasit != model.etaje.end() && gasit->index == index ? &*gasit : nullptr;
}

const Atribut* CautaAtributul(const Model& model, TipAtribut tip, int index) {
    const auto cheie = std::pair(tip, index);
    const auto gasit = std::lower_bound(model.atribute.begin(), model.atribute.end(), cheie,
                                        [](const Atribut& a, const auto& c) { return std::pair(a.tip, a.index) < c; });
    return gasit != model.atribute.end() && gasit->tip == tip && gasit->index == index ? &*gasit : nullptr;
}

Atribut* CautaAtributul(Model& model, TipAtribut tip, int index) {
    // Casting const away is sound because the caller's model is itself not const.
    return const_cast<Atribut*>(CautaAtributul(std::as_const(model), tip, index));
}

void DaGuidAtributelor(Model& model) {
    std::unordered_set<GS::Guid, GS::GuidHash> date;
    // Clears repeats first, the earliest holder keeping its GUID, so `date` holds every kept one
    // before new ones are made.
    for (Atribut& atribut : model.atribute)
        if (atribut.guid.IsNull() || !date.insert(atribut.guid).second) atribut.guid = GS::Guid();
    for (Atribut& atribut : model.atribute)
        if (atribut.guid.IsNull()) date.insert(atribut.guid = GuidNou());
}

}  // namespace simulata

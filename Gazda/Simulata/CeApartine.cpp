/*
 * Extends a GUID set with everything its members own, and deletes elements along with zone lists
 * naming them.
 */
#include "Simulata/CeApartine.hpp"

namespace simulata {

void AdaugaCeLeApartine(const Model& model, MultimeGuid& elemente) {
    // Repeats until a pass adds nothing, because owned elements may precede their owners: from
    // {A}, order C (owned by B), B (owned by A) needs two adding passes.
    for (bool adaugat = true; adaugat;) {
        adaugat = false;
        for (const Element& element : model.elemente)
            if (!element.proprietar.IsNull() && elemente.contains(element.proprietar) &&
                elemente.insert(element.guid).second)
                adaugat = true;
    }
}

void StergeElementele(Model& model, const MultimeGuid& sterse) {
    model.elemente.StergeDaca([&](const Element& element) { return sterse.contains(element.guid); });
    std::vector<GS::Guid> cu_relatii;
    for (const Element& element : model.elemente) {
        const auto& zone = element.tipizate.Ale<CampuriGol>().zone;
        if (!zone) continue;
        for (const auto& zona : *zone) {
            GS::Guid guid;
            // One deleted zone is enough; the whole list is reset later, surviving zones included.
            if (guid.DinText(zona) && sterse.contains(guid)) {
                cu_relatii.push_back(element.guid);
                break;
            }
        }
    }
    for (const GS::Guid& guid : cu_relatii) model.elemente.Gaseste(guid)->tipizate.Ale<CampuriGol>().zone.reset();
}

}  // namespace simulata

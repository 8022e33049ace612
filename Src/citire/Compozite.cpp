/*
 * Reads the skins of a composite from its attribute definition, and tells whether an object is
 * owned by another element. The skins are copied out of the host's block before it is released, so
 * the returned list stands on its own.
 */
#include "citire/Compozite.hpp"

#include <algorithm>

#include "Api/ApelCompozite.hpp"
#include "Api/ApelMemorie.hpp"
#include "citire/ElementCitit.hpp"

namespace citire {

std::vector<StratCompozit> CitesteStraturileCompozitului(std::int32_t index) {
    std::vector<StratCompozit> straturi;
    API_AttributeDefs definitii;
    const GSErrCode cod = api::DefinitiileCompozitului(index, &definitii);
    if (cod == NoError && definitii.cwall_compItems != nullptr) {
        // As many as the composite counts, and no more than its block holds.
        const std::size_t numar =
            api::NumarCitibil(definitii.skinCount, definitii.cwall_compItems, sizeof(API_CWallComponent));
        const auto* piele = Inregistrari<API_CWallComponent>(definitii.cwall_compItems);
        for (std::size_t i = 0; i < numar; ++i) straturi.push_back({piele[i].buildingMaterial, piele[i].fillThick});
    }
    api::ElibereazaDefinitiile(&definitii);
    return straturi;
}

bool EsteObiectAtasat(const API_Guid& guid, API_ElemTypeID tip) {
    // The type is tested first: other kinds cost no host read, and `object` is meaningful only for
    // this one.
    if (tip != API_ObjectID) return false;
    API_Element element;
    return CitesteElementul(guid, element) && !element.object.owner.IsNull();
}

}  // namespace citire

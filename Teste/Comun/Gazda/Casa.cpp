/*
 * Compares the host's highlighting with the add-on's store of marks, counts highlight calls and
 * builds selection entries.
 */
#include "Comun/Gazda/Casa.hpp"

#include "citire/Marcaje.hpp"

namespace teste {

bool Casa::EvidentiereaArataDepozitul() const {
    const auto& evidentiere = gazda.Vederea().evidentiere;
    // Equal sizes, together with a match for each mark below, leave no room for an extra
    // highlighted element.
    if (evidentiere.GetSize() != citire::DepozitMarcaje().size()) return false;
    for (const auto& [cheie, marcaj] : citire::DepozitMarcaje()) {
        API_Guid guid;
        guid.DinText(cheie);
        const API_RGBAColor* culoare = evidentiere.GetPtr(guid);
        const citire::CuloareMarcaj& rand = citire::CuloriMarcaje[static_cast<std::size_t>(marcaj.culoare)];
        if (culoare == nullptr || *culoare != API_RGBAColor{rand.rosu, rand.verde, rand.albastru, 1.0}) return false;
    }
    return true;
}

// Setting and clearing both count, so one of each gives 2.
int Casa::ApeluriDeEvidentiere() const {
    return gazda.NumarApeluri(api::IdOperatie::SeteazaEvidentierea) +
           gazda.NumarApeluri(api::IdOperatie::StergeEvidentierea);
}

API_Neig Neig(const std::string& guid, std::int32_t parte) {
    API_Neig neig;
    neig.guid.DinText(guid);
    neig.inIndex = parte;
    return neig;
}

}  // namespace teste

// A composite's skins from its attribute's "straturi".
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Atribute/OperatiiCompozite.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

namespace simulata {

// The record is reset before the project and the index are checked, so after a refusal the caller
// holds no count or block from an earlier call. On success the skins sit in a block of `blocuri`,
// which stays allocated until ElibereazaDefinitiile gets the record back.
GSErrCode OperatiiCompozite::DefinitiileCompozitului(API_Token, std::int32_t index, API_AttributeDefs* definitii) {
    if (definitii == nullptr) return api::kParametriGresiti;
    *definitii = API_AttributeDefs{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Atribut* compozit = CautaAtributul(proiect.Modelul(), TipAtribut::Compozit, static_cast<int>(index));
    if (compozit == nullptr) return api::kIdGresit;
    const auto straturi = StraturileCompozitului(*compozit);
    definitii->skinCount = static_cast<std::int32_t>(straturi.size());
    definitii->cwall_compItems = BlocCu(blocuri, straturi);
    return NoError;
}

// The record is reset whether or not the store took the block back, so the caller cannot hand in
// the same handle twice through it. A record with no block counts as released.
GSErrCode OperatiiCompozite::ElibereazaDefinitiile(API_Token, API_AttributeDefs* definitii) {
    if (definitii == nullptr) return api::kParametriGresiti;
    const bool bun = definitii->cwall_compItems == nullptr || blocuri.Elibereaza(definitii->cwall_compItems);
    *definitii = API_AttributeDefs{};
    return bun ? NoError : api::kIdGresit;
}

}  // namespace simulata

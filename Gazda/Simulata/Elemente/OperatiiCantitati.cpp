// The quantities of one element and of a list of elements.
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/OperatiiCantitati.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

namespace simulata {

GSErrCode OperatiiCantitati::CantitatileElementului(API_Token, const API_Guid* guid, const API_QuantityPar* parametri,
                                                    const API_QuantitiesMask* masca, API_ElementQuantity* cantitati) {
    if (guid == nullptr || parametri == nullptr || masca == nullptr || cantitati == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const Element* element = model.elemente.Gaseste(*guid);
    if (element == nullptr) return api::kIdGresit;
    *cantitati = API_ElementQuantity{};
    simulata::CantitatileElementului({model, registre.Goluri(model, proiect.Revizia())}, *element, *masca, *cantitati);
    return NoError;
}

GSErrCode OperatiiCantitati::CantitatileListei(API_Token, const API_Guid* guiduri, std::int32_t numar,
                                               const API_QuantityPar* parametri, const API_QuantitiesMask* masca,
                                               API_ElementQuantity* cantitati, API_CompositeQuantities* straturi) {
    if (numar < 0 || (numar > 0 && (guiduri == nullptr || cantitati == nullptr)) || parametri == nullptr ||
        masca == nullptr)
        return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    // One unknown element refuses the whole list, before anything is filled.
    std::vector<const Element*> elemente;
    elemente.reserve(static_cast<std::size_t>(numar));
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element* element = model.elemente.Gaseste(guiduri[i]);
        if (element == nullptr) return api::kIdGresit;
        elemente.push_back(element);
    }
    // The doors and windows of the walls and zones are found once for the whole list (and kept while the
    // model stays as it is), not once for each element.
    const Masurare masurare{model, registre.Goluri(model, proiect.Revizia())};
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element& element = *elemente[static_cast<std::size_t>(i)];
        cantitati[i] = API_ElementQuantity{};
        simulata::CantitatileElementului(masurare, element, *masca, cantitati[i]);
        if (straturi == nullptr) continue;
        const auto lista = StraturileElementului(masurare, element);
        straturi[i].count = static_cast<std::int32_t>(lista.size());
        straturi[i].items = BlocCu(blocuri, lista);
    }
    return NoError;
}

}  // namespace simulata

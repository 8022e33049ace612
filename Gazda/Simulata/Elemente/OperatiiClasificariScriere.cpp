// The two changes of an element's data: its classification item of one system (with the definitions available on
// the item, which come with it), and one property value. Each
// runs inside an undo step, on an element the host lets change (the current database, a layer neither locked
// nor hidden), and writes the element's "clasificari" or "proprietati" rows.
#include <cmath>
#include <utility>

#include "Simulata/Elemente/OperatiiClasificari.hpp"
#include "Simulata/Elemente/PoateFiSchimbat.hpp"
#include "Simulata/Elemente/ProprietatiElement.hpp"

namespace simulata {

namespace {

// The element's rows with its row of `sistem` set to the item (the first such row; any other of that system goes:
// one item per system), or a row added at the end.
std::vector<Clasificare> CuClasa(const std::vector<Clasificare>& randuri, const std::string& sistem,
                                 const std::string& cod, const std::string& nume) {
    std::vector<Clasificare> lista;
    bool pus = false;
    for (const Clasificare& rand : randuri) {
        if (rand.sistem != sistem) {
            lista.push_back(rand);
            continue;
        }
        if (pus) continue;
        Clasificare& schimbat = lista.emplace_back(rand);
        schimbat.cod = cod;
        schimbat.nume = nume;
        pus = true;
    }
    if (!pus) lista.push_back({sistem, cod, nume});
    return lista;
}

bool VariantaPotrivita(const API_Variant& varianta, short tip) {
    if (varianta.type != tip) return false;
    return tip != API_PropertyRealValueType || std::isfinite(varianta.doubleValue);
}

// What the host accepts as the new value of `definitie`: a value set (not a return to the definition's default,
// which this host does not make), of the definition's kind and collection.
bool ValoareBuna(const API_Property& proprietate, const API_PropertyDefinition& definitie) {
    const API_PropertyValue& valoare = proprietate.value;
    if (proprietate.status != API_Property_HasValue || proprietate.isDefault ||
        valoare.variantStatus != API_VariantStatusNormal)
        return false;
    if (definitie.collectionType != API_PropertyListCollectionType)
        return VariantaPotrivita(valoare.singleVariant, definitie.valueType);
    for (const API_Variant& varianta : valoare.listVariant)
        if (!VariantaPotrivita(varianta, definitie.valueType)) return false;
    return true;
}

}  // namespace

GSErrCode OperatiiClasificari::ClasificaElementul(API_Token, const API_Guid* guid, const API_Guid* clasa) {
    if (guid == nullptr || clasa == nullptr) return api::kParametriGresiti;
    const Element* element = nullptr;
    if (const GSErrCode cod = ElementulDeSchimbat(proiect, vedere, *guid, element)) return cod;
    const Model& model = proiect.Modelul();
    const RegistreElemente::ClasaGasita gasita = registre.Clasa(model, proiect.Revizia(), *clasa);
    if (gasita.clasa == nullptr) return api::kIdGresit;
    std::vector<Clasificare> clasificari = CuClasa(element->tipizate.Comune().clasificari_citit(),
                                                   gasita.sistem->InUtf8(), gasita.clasa->id.InUtf8(),
                                                   gasita.clasa->nume.InUtf8());
    std::vector<RandProprietate> proprietati =
        CuDefinitiileClasei(element->tipizate.Comune().proprietati_citit(), model, *clasa, registre);
    return proiect.Schimba(Parti::Niciuna, [&](Model& m) {
        CampuriComune& comune = m.elemente.Gaseste(*guid)->tipizate.Comune();
        comune.clasificari = std::move(clasificari);
        if (!proprietati.empty()) comune.proprietati = std::move(proprietati);
    });
}

GSErrCode OperatiiClasificari::ScrieProprietatea(API_Token, const API_Guid* guid, const API_Property* proprietate) {
    if (guid == nullptr || proprietate == nullptr) return api::kParametriGresiti;
    const Element* element = nullptr;
    if (const GSErrCode cod = ElementulDeSchimbat(proiect, vedere, *guid, element)) return cod;
    const auto proprietati = ProprietatileElementului(*element, registre);
    for (std::size_t rand = 0; rand < proprietati.size(); ++rand) {
        const API_PropertyDefinition& definitie = proprietati[rand].proprietate.definition;
        if (definitie.guid != proprietate->definition.guid) continue;
        // A calculated value is the host's to work out; a property not available for the element takes none.
        if (!definitie.canValueBeEditable || proprietati[rand].proprietate.status == API_Property_NotAvailable)
            return api::kRefuzat;
        if (!ValoareBuna(*proprietate, definitie)) return api::kParametriGresiti;
        std::vector<RandProprietate> randuri = CuValoarea(element->tipizate.Comune().proprietati_citit(), rand,
                                                          proprietate->value, definitie.collectionType);
        return proiect.Schimba(
            Parti::Niciuna, [&](Model& m) { m.elemente.Gaseste(*guid)->tipizate.Comune().proprietati = std::move(randuri); });
    }
    return api::kIdGresit;  // a definition the element does not have
}

}  // namespace simulata

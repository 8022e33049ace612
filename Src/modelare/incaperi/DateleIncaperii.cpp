/*
 * Carries a room's classifications and own property values from the zone about to be deleted to
 * the one made in its place. Reading collects both lists from the host while the old zone still
 * exists, keeping what was read when a call fails. Writing takes those lists to the new zone and
 * turns each refusal into a sentence for the user, so one refused item does not stop the others.
 */
#include "modelare/incaperi/DateleIncaperii.hpp"

#include <string>

#include "Api/ApelClasificari.hpp"
#include "Api/ApelMemorie.hpp"
#include "citire/ElementCitit.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

namespace {

// The code serves the messages only; classifying goes by the GUID. A failed call and an empty id
// both fall back to the GUID, so a refusal can still name its item.
std::string CodulClasei(const API_Guid& guid) {
    API_ClassificationItem clasa;
    clasa.guid = guid;
    if (api::ElementulClasificarii(&clasa) == NoError)
        if (std::string cod = comenzi::Utf8DinUniString(GS::UniString(clasa.id)); !cod.empty()) return cod;
    return guid.InText();
}

// `propozitie` after what `text` holds, unless it is there already (the halves of a split room are refused alike).
void AdaugaNepusa(std::string& text, const std::string& propozitie) {
    // The sentence includes the error code, so the same item refused with two different codes
    // gives two sentences, while the same code twice gives one.
    if (text.find(propozitie) != std::string::npos) return;
    text += (text.empty() ? "" : "; ") + propozitie;
}

std::string PeIncapereaNoua(const std::string& ce, const std::string& nume, GSErrCode cod) {
    return ce + " " + setari::CiteazaNumele(nume) + " nu s-a putut pune pe încăperea nouă (cod " +
           std::to_string(static_cast<std::int32_t>(cod)) + ")";
}

}  // namespace

DateleIncaperii CitesteDateleIncaperii(const API_Guid& incapere) {
    DateleIncaperii date;
    api::ManerGazda perechi;
    std::int32_t numar = 0;
    // A refusal here leaves `clase` empty and the reading goes on to the properties, which do not
    // depend on it.
    if (api::ClasificarileElementului(&incapere, perechi.Adresa(), &numar) == NoError) {
        const std::size_t n = api::NumarCitibil(numar, perechi.Get(), sizeof(API_ClassificationPair));
        const auto* lista = citire::Inregistrari<API_ClassificationPair>(perechi.Get());
        for (std::size_t i = 0; i < n; ++i) date.clase.push_back({lista[i].item, CodulClasei(lista[i].item)});
    }
    api::ManerGazda definitii;
    // The counter is shared with the classifications above, so it starts again from zero.
    numar = 0;
    if (api::DefinitiileProprietatilor(&incapere, API_PropertyDefinitionFilter_UserDefined, definitii.Adresa(),
                                       &numar) != NoError)
        return date;
    const std::size_t n = api::NumarCitibil(numar, definitii.Get(), sizeof(API_PropertyDefinition));
    const auto* lista = citire::Inregistrari<API_PropertyDefinition>(definitii.Get());
    std::vector<API_Guid> guiduri;
    for (std::size_t i = 0; i < n; ++i)
        if (lista[i].canValueBeEditable) guiduri.push_back(lista[i].guid);
    API_ListaProprietati valori;
    // With no editable definition there is nothing to ask for, and the host is not called with an
    // empty list.
    if (guiduri.empty() || api::ValorileProprietatilor(&incapere, guiduri.data(),
                                                       static_cast<std::int32_t>(guiduri.size()), &valori) != NoError)
        return date;
    // A value the room keeps from the definition's default comes with the definition; only its own are written.
    for (API_Property& valoare : valori)
        if (valoare.status == API_Property_HasValue && !valoare.isDefault &&
            valoare.value.variantStatus == API_VariantStatusNormal)
            date.proprietati.push_back(std::move(valoare));
    return date;
}

void PuneDateleIncaperii(const API_Guid& incapere, const DateleIncaperii& date, std::string& nepuse) {
    // `cod` is nonzero only on a refusal, which adds its sentence and lets the loop go on to the
    // next item.
    for (const ClasaIncaperii& clasa : date.clase)
        if (const GSErrCode cod = api::ClasificaElementul(&incapere, &clasa.guid))
            AdaugaNepusa(nepuse, PeIncapereaNoua("clasificarea", clasa.cod, cod));
    for (const API_Property& proprietate : date.proprietati)
        if (const GSErrCode cod = api::ScrieProprietatea(&incapere, &proprietate))
            AdaugaNepusa(nepuse, PeIncapereaNoua("valoarea",
                                           comenzi::Utf8DinUniString(GS::UniString(proprietate.definition.name)), cod));
}

}  // namespace modelare

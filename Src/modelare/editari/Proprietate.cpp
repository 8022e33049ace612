// "proprietate": one value of a property the element has, found by its name, written whole as the host's
// property record.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Api/ApelClasificari.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/CitireOperatie.hpp"
#include "json/MembriJson.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/ElementCitit.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/editari/DateleElementului.hpp"
#include "modelare/editari/ElementulVizat.hpp"

namespace modelare {

namespace {

// The user's definitions of the element named `cautat` (already in small ASCII letters), in the host's order; false
// when the host does not give the element's definitions.
bool DefinitiileNumite(const API_Guid& guid, const std::string& cautat, std::vector<API_Guid>& gasite) {
    api::ManerGazda definitii;
    std::int32_t numar = 0;
    if (api::DefinitiileProprietatilor(&guid, API_PropertyDefinitionFilter_UserDefined, definitii.Adresa(), &numar) !=
        NoError)
        return false;
    const std::size_t n = api::NumarCitibil(numar, definitii.Get(), sizeof(API_PropertyDefinition));
    const auto* lista = citire::Inregistrari<API_PropertyDefinition>(definitii.Get());
    for (std::size_t i = 0; i < n; ++i)
        if (ScrieCuLitereMici(comenzi::Utf8DinUniString(GS::UniString(lista[i].name))) == cautat)
            gasite.push_back(lista[i].guid);
    return true;
}

// `valoare` of the operation into the record's single value, of the definition's kind, and its text; an error
// text when it does not fit that kind.
std::string PuneValoarea(const rapidjson::Value& intrare, API_Property& proprietate, std::string& text) {
    API_Variant& varianta = proprietate.value.singleVariant;
    switch (proprietate.definition.valueType) {
        case API_PropertyIntegerValueType:
            if (!comenzi::IaIntreg(intrare, "valoare", varianta.intValue)) return "proprietatea cere un număr întreg";
            text = std::to_string(varianta.intValue);
            break;
        case API_PropertyRealValueType: {
            if (!comenzi::IaNumar(intrare, "valoare", varianta.doubleValue)) return "proprietatea cere un număr";
            char scris[512];
            std::snprintf(scris, sizeof scris, "%f", varianta.doubleValue);
            text = scris;
            break;
        }
        case API_PropertyStringValueType: {
            // One line, quoted in the consent dialog; as long as the property takes.
            bool dat = false;
            comenzi::CitireOperatie citire(intrare);
            if (!citire.NumeTaiat("valoare", text, std::string::npos, &dat).Refuz().empty()) return citire.Refuz();
            if (!dat) return "proprietatea cere text";
            varianta.uniStringValue = comenzi::UniStringDinUtf8(text);
            break;
        }
        case API_PropertyBooleanValueType:
            if (!comenzi::IaBool(intrare, "valoare", varianta.boolValue)) return "proprietatea cere da/nu (true/false)";
            text = std::string(varianta.boolValue ? "da" : "nu");
            break;
        default: return "tipul proprietății nu e suportat";
    }
    varianta.type = proprietate.definition.valueType;
    return {};
}

}  // namespace

std::string PregatesteProprietate(const rapidjson::Value& intrare, Operatie& operatie) {
    API_Element element;
    if (std::string eroare = CitesteElementulVizat(intrare, operatie, element); !eroare.empty()) return eroare;
    // A `valoare` of null is given: the kind check refuses it.
    std::string numele;
    bool dat = false;
    comenzi::CitireOperatie citire(intrare);
    if (!citire.NumeOptional("proprietate", numele, {}, &dat).Refuz().empty()) return citire.Refuz();
    if (!dat || !comenzi::ExistaMembru(intrare, "valoare"))
        return "la proprietate dai `proprietate` (numele ei) și `valoare`";
    std::vector<API_Guid> definitii;
    if (!DefinitiileNumite(operatie.guid, ScrieCuLitereMici(numele), definitii))
        return "proprietățile elementului nu se pot citi";
    if (definitii.empty()) return "elementul nu are proprietatea „" + numele + "”";
    API_ListaProprietati valori;
    if (api::ValorileProprietatilor(&operatie.guid, definitii.data(), static_cast<std::int32_t>(definitii.size()),
                                    &valori) != NoError ||
        valori.empty())
        return "valoarea proprietății nu se poate citi";
    // Two definitions of one name: the first in the host's order is written.
    API_Property proprietate = std::move(valori.front());
    if (!proprietate.definition.canValueBeEditable) return "proprietatea e calculată (nu se poate scrie)";
    if (proprietate.definition.collectionType != API_PropertySingleCollectionType)
        return "proprietatea are o listă de valori; deocamdată se scriu doar text, număr, da/nu";
    std::string actual;
    if (proprietate.value.variantStatus == API_VariantStatusNormal) {
        GS::UniString text;
        if (api::ValoareaCaText(&operatie.guid, &proprietate.definition.guid, &text) == NoError)
            actual = comenzi::Utf8DinUniString(text);
    }
    std::string nou;
    if (std::string eroare = PuneValoarea(intrare, proprietate, nou); !eroare.empty()) return eroare;
    proprietate.status = API_Property_HasValue;
    proprietate.isDefault = false;
    // A property that had no value gets one: the value written is the element's own.
    proprietate.value.variantStatus = API_VariantStatusNormal;
    operatie.proprietate = std::move(proprietate);
    operatie.descriere =
        numele + ": „" + actual + "” → „" + nou + "” (" + NumesteScurtElementul(operatie.guid) + ")";
    return {};
}

std::string ExecutaProprietate(Operatie& operatie) {
    const GSErrCode cod = api::ScrieProprietatea(&operatie.guid, &operatie.proprietate);
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare

// "proprietate": one value of a property the element has, found by its name, written whole as the host's
// property record.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Api/ApelClasificari.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/ElementCitit.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/editari/DateleElementului.hpp"
#include "modelare/editari/ElementulVizat.hpp"
#include "setari/CiteazaText.hpp"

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

// `valoare` in each form a property's kind may take: the kind, the host's, picks one once the property is found.
struct ValoareaCeruta {
    bool data = false;  // there, null included: the kind check refuses null
    bool e_intreg = false, e_numar = false, e_text = false, e_bool = false;
    std::int32_t intreg = 0;
    double numar = 0.0;
    std::string text;        // one line, quoted in the consent dialog; as long as the property takes
    std::string refuz_text;  // a text's refusal as a name, told only for a text property
    bool da = false;
};

// What a "proprietate" operation says, read whole before the host is asked for the element and its properties.
struct CerereDeProprietate {
    GuidulVizat guid;
    bool are_nume = false;
    std::string nume;  // the property's
    ValoareaCeruta valoare;
};

// "" or the refusal of the property's name, told after the element's own.
std::string CitesteCerereaDeProprietate(const rapidjson::Value& intrare, CerereDeProprietate& c) {
    c = CerereDeProprietate{};
    c.guid = CitesteGuidulVizat(intrare);
    ValoareaCeruta& v = c.valoare;
    comenzi::CitireOperatie valoare(intrare);
    v.data = valoare.Exista("valoare");
    valoare.IntregOptional("valoare", v.intreg, &v.e_intreg).NumarOptional("valoare", v.numar, &v.e_numar);
    valoare.Bool("valoare", v.da, &v.e_bool);
    comenzi::CitireOperatie text(intrare);
    v.refuz_text = text.NumeTaiat("valoare", v.text, std::string::npos, &v.e_text).Refuz();
    comenzi::CitireOperatie citire(intrare);
    return citire.NumeOptional("proprietate", c.nume, {}, &c.are_nume).Refuz();
}

// The value into the record's single value, of the definition's kind, and its text; an error text when it does
// not fit that kind.
std::string PuneValoarea(const ValoareaCeruta& valoare, API_Property& proprietate, std::string& text) {
    API_Variant& varianta = proprietate.value.singleVariant;
    switch (proprietate.definition.valueType) {
        case API_PropertyIntegerValueType:
            if (!valoare.e_intreg) return "proprietatea cere un număr întreg";
            varianta.intValue = valoare.intreg;
            text = std::to_string(varianta.intValue);
            break;
        case API_PropertyRealValueType: {
            if (!valoare.e_numar) return "proprietatea cere un număr";
            varianta.doubleValue = valoare.numar;
            char scris[512];
            std::snprintf(scris, sizeof scris, "%f", varianta.doubleValue);
            text = scris;
            break;
        }
        case API_PropertyStringValueType:
            if (!valoare.refuz_text.empty()) return valoare.refuz_text;
            if (!valoare.e_text) return "proprietatea cere text";
            text = valoare.text;
            varianta.uniStringValue = comenzi::UniStringDinUtf8(text);
            break;
        case API_PropertyBooleanValueType:
            if (!valoare.e_bool) return "proprietatea cere da/nu (true/false)";
            varianta.boolValue = valoare.da;
            text = std::string(varianta.boolValue ? "da" : "nu");
            break;
        default: return "tipul proprietății nu e suportat";
    }
    varianta.type = proprietate.definition.valueType;
    return {};
}

}  // namespace

std::string PregatesteProprietate(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeProprietate cerere;
    const std::string refuz = CitesteCerereaDeProprietate(intrare, cerere);
    API_Element element;
    if (std::string eroare = CitesteElementulVizat(cerere.guid, operatie, element); !eroare.empty()) return eroare;
    if (!refuz.empty()) return refuz;
    if (!cerere.are_nume || !cerere.valoare.data) return "la proprietate dai `proprietate` (numele ei) și `valoare`";
    const std::string& numele = cerere.nume;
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
    if (std::string eroare = PuneValoarea(cerere.valoare, proprietate, nou); !eroare.empty()) return eroare;
    proprietate.status = API_Property_HasValue;
    proprietate.isDefault = false;
    // A property that had no value gets one: the value written is the element's own.
    proprietate.value.variantStatus = API_VariantStatusNormal;
    operatie.proprietate = std::move(proprietate);
    operatie.descriere =
        numele + ": " + setari::CiteazaNumele(actual) + " → " + setari::CiteazaText(nou) + " (" + NumesteScurtElementul(operatie.guid) + ")";
    return {};
}

std::string ExecutaProprietate(Operatie& operatie) {
    const GSErrCode cod = api::ScrieProprietatea(&operatie.guid, &operatie.proprietate);
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare

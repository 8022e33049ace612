/*
 * Turns the property rows stored on an element into the host's definitions and values, and back
 * again. For reading, ProprietatileElementului settles a row's kind and list shape first, because
 * CitesteValoarea then converts the value against that definition and writes its display text. For
 * writing, CuValoarea and CuDefinitiileClasei work on a copy of the rows and return it, so the
 * caller has to store the result. The registry makes a definition's GUID from group and name,
 * which lets CuDefinitiileClasei tell what the element already carries.
 */
#include "Simulata/Elemente/ProprietatiElement.hpp"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

namespace simulata {

namespace {

// An integer of the host's range, or none.
std::optional<int> IntregDin(const ValoareCamp& valoare) {
    // The range is tested on the long long before the cast, which would otherwise change a number
    // too large for int.
    const auto* n = std::get_if<long long>(&valoare.v);
    if (n == nullptr || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(*n);
}

struct CuvantTip {
    std::string_view cuvant;
    short tip;
};
// Read in both directions: TipulRandului goes from word to kind, CuDefinitiileClasei from kind to
// word. A kind added here also needs its case in VariantaDin, TextulVariantei and ValoareDin.
constexpr CuvantTip kTipuri[] = {
    {"intreg", API_PropertyIntegerValueType}, {"real", API_PropertyRealValueType},
    {"text", API_PropertyStringValueType},    {"da_nu", API_PropertyBooleanValueType},
    {"guid", API_PropertyGuidValueType},
};

// The kind a value written without "tip" has: that of its own kind (a list's, that of its first item).
short TipulValorii(const ValoareCamp* valoare) {
    // A list is replaced by its first item for the tests below. An empty list has none to offer,
    // stays a list and ends as text, as does a missing value.
    if (valoare != nullptr)
        if (const auto* lista = std::get_if<std::vector<ValoareCamp>>(&valoare->v); lista != nullptr && !lista->empty())
            valoare = &lista->front();
    if (valoare == nullptr) return API_PropertyStringValueType;
    if (std::holds_alternative<bool>(valoare->v)) return API_PropertyBooleanValueType;
    // Tested before the real kind, so that 5 is an integer, while 3000000000, outside int, fails
    // here and becomes a real on the next test.
    if (IntregDin(*valoare)) return API_PropertyIntegerValueType;
    if (std::holds_alternative<long long>(valoare->v) || std::holds_alternative<double>(valoare->v))
        return API_PropertyRealValueType;
    return API_PropertyStringValueType;
}

// A "tip" that matches no word in kTipuri gives the undefined kind, which VariantaDin refuses, so
// the row keeps its definition but reads without a value.
short TipulRandului(const RandProprietate& rand) {
    const ValoareCamp* valoare = rand.valoare ? &*rand.valoare : nullptr;
    if (!rand.tip) return TipulValorii(valoare);
    for (const CuvantTip& t : kTipuri)
        if (t.cuvant == *rand.tip) return t.tip;
    return API_PropertyUndefinedValueType;
}

// One value of kind `tip`; false when the value is not of that kind.
bool VariantaDin(const ValoareCamp& valoare, short tip, API_Variant& varianta) {
    // The kind is set before the value is tested, so after a false return the variant holds a type
    // without a value; CitesteValoarea resets or drops it.
    varianta = API_Variant{};
    varianta.type = tip;
    const auto* text = std::get_if<std::string>(&valoare.v);
    switch (tip) {
        case API_PropertyIntegerValueType: {
            const std::optional<int> n = IntregDin(valoare);
            if (!n) return false;
            varianta.intValue = *n;
            return true;
        }
        // A whole number is accepted for a real property, so 3 reads as 3.0; the integer case does
        // not take 3.0 in return.
        case API_PropertyRealValueType:
            if (const auto* n = std::get_if<long long>(&valoare.v))
                varianta.doubleValue = static_cast<double>(*n);
            else if (const auto* x = std::get_if<double>(&valoare.v))
                varianta.doubleValue = *x;
            else
                return false;
            return true;
        case API_PropertyStringValueType:
            if (text == nullptr) return false;
            varianta.uniStringValue = GS::UniString::DinUtf8(*text);
            return true;
        case API_PropertyBooleanValueType:
            if (!std::holds_alternative<bool>(valoare.v)) return false;
            varianta.boolValue = std::get<bool>(valoare.v);
            return true;
        case API_PropertyGuidValueType: return text != nullptr && varianta.guidValue.DinText(*text);
        default: return false;
    }
}

std::string TextulVariantei(const API_Variant& varianta) {
    switch (varianta.type) {
        case API_PropertyIntegerValueType: return std::to_string(varianta.intValue);
        case API_PropertyRealValueType: {
            char text[64];
            // %g keeps six significant digits, so 1234567.0 is shown as 1.23457e+06. The text is
            // for display; doubleValue keeps the full number.
            std::snprintf(text, sizeof text, "%g", varianta.doubleValue);
            return text;
        }
        case API_PropertyStringValueType: return varianta.uniStringValue.InUtf8();
        case API_PropertyBooleanValueType: return varianta.boolValue ? "true" : "false";
        case API_PropertyGuidValueType: return varianta.guidValue.InText();
        default: return {};
    }
}

// The value of the row, as its definition reads it; none (and "") when it does not fit.
void CitesteValoarea(const ValoareCamp* json, const API_PropertyDefinition& definitie, ProprietateElement& p) {
    API_PropertyValue& valoare = p.proprietate.value;
    if (json == nullptr) return;
    if (definitie.collectionType == API_PropertyListCollectionType) {
        const auto* lista = std::get_if<std::vector<ValoareCamp>>(&json->v);
        if (lista == nullptr) return;
        for (const ValoareCamp& element : *lista) {
            API_Variant varianta;
            if (!VariantaDin(element, definitie.valueType, varianta)) {
                // One item of the wrong kind discards the whole list: [1, 2, "x"] read as integers
                // gives no values, not two.
                valoare.listVariant.clear();
                return;
            }
            valoare.listVariant.push_back(std::move(varianta));
        }
        // The text is built after all items have been converted, so a refused list leaves it
        // empty. Items 1, 2 and 3 give "1; 2; 3".
        for (const API_Variant& varianta : valoare.listVariant)
            p.text += (p.text.empty() ? "" : "; ") + TextulVariantei(varianta);
    } else {
        if (!VariantaDin(*json, definitie.valueType, valoare.singleVariant)) {
            valoare.singleVariant = API_Variant{};
            return;
        }
        p.text = TextulVariantei(valoare.singleVariant);
    }
    // Reached when the value fitted, an empty list included; the early returns above leave
    // variantStatus as it was constructed.
    valoare.variantStatus = API_VariantStatusNormal;
}

// The reverse of VariantaDin. An integer is widened to long long because that is the alternative
// IntregDin looks for when the row is read again.
ValoareCamp ValoareDin(const API_Variant& varianta) {
    switch (varianta.type) {
        case API_PropertyIntegerValueType: return {static_cast<long long>(varianta.intValue)};
        case API_PropertyRealValueType: return {varianta.doubleValue};
        case API_PropertyBooleanValueType: return {varianta.boolValue};
        case API_PropertyGuidValueType: return {varianta.guidValue.InText()};
        default: return {varianta.uniStringValue.InUtf8()};
    }
}

}  // namespace

std::vector<ProprietateElement> ProprietatileElementului(const Element& element, RegistreElemente& registre) {
    std::vector<ProprietateElement> lista;
    for (const RandProprietate& rand : element.tipizate.Comune().proprietati_citit()) {
        ProprietateElement p;
        const std::string nume = rand.nume_citit();
        const std::string stare = rand.stare_citit();
        // A row without a value of its own: the element keeps the definition's default, as the host gives it.
        const bool proprie = rand.valoare.has_value();
        // The row's own value comes before the definition's default; with neither, the pointer is
        // null, the kind falls back to text unless "tip" is given, and CitesteValoarea leaves the
        // value empty.
        const ValoareCamp* valoare = proprie                     ? &*rand.valoare
                                     : rand.valoare_implicita ? &*rand.valoare_implicita
                                                              : nullptr;
        API_PropertyDefinition& definitie = p.proprietate.definition;
        // The same group and name give the same GUID on every element; without a group, the GUID of old.
        definitie.guid = registre.Inregistreaza(rand.grup_citit(), {"proprietate", nume, ""});
        CopiazaText(definitie.name, GS::UniString::DinUtf8(nume).Unitati());
        definitie.status = API_Property_HasValue;
        definitie.definitionType =
            rand.incorporata_citit() ? API_PropertyStaticBuiltInDefinitionType : API_PropertyCustomDefinitionType;
        definitie.valueType = TipulRandului(rand);
        // An explicit "lista" wins over the shape of the value. If it says true and the value is a
        // single 5, CitesteValoarea finds no list and the property reads without a value.
        const bool e_lista = rand.lista ? *rand.lista
                                        : valoare != nullptr && std::holds_alternative<std::vector<ValoareCamp>>(valoare->v);
        definitie.collectionType = e_lista ? API_PropertyListCollectionType : API_PropertySingleCollectionType;
        definitie.canValueBeEditable = !rand.calculata_citit();
        // A row is at its default when flagged so, or when it has no value of its own but the
        // definition offers one. The first two states below overrule this.
        p.proprietate.isDefault = rand.implicita_citit() || (!proprie && rand.valoare_implicita.has_value());
        if (stare == "nedisponibila") {
            // Not available for this element: the host gives no value at all.
            p.proprietate.status = API_Property_NotAvailable;
            p.proprietate.isDefault = false;
        } else if (stare == "nedefinita") {
            // The user set the value to undefined: a value of the element, with nothing in it.
            p.proprietate.status = API_Property_HasValue;
            p.proprietate.isDefault = false;
            p.proprietate.value.variantStatus = API_VariantStatusUserUndefined;
        } else {
            // Not evaluated yet: the value is the last one worked out, which the host still gives.
            p.proprietate.status = stare == "neevaluata" ? API_Property_NotEvaluated : API_Property_HasValue;
            // The definition must be complete by now, since its valueType and collectionType steer
            // the conversion.
            CitesteValoarea(valoare, definitie, p);
        }
        lista.push_back(std::move(p));
    }
    return lista;
}

std::vector<RandProprietate> CuValoarea(std::vector<RandProprietate> randuri, std::size_t rand,
                                        const API_PropertyValue& valoare, short colectie) {
    // An index past the end is not reported: the rows come back unchanged.
    if (rand >= randuri.size()) return randuri;
    RandProprietate& schimbat = randuri[rand];
    if (colectie == API_PropertyListCollectionType) {
        std::vector<ValoareCamp> lista;
        for (const API_Variant& varianta : valoare.listVariant) lista.push_back(ValoareDin(varianta));
        // An empty list is still stored as a value, so the row then counts as having one of its
        // own and no longer falls back to the default.
        schimbat.valoare = ValoareCamp{std::move(lista)};
    } else {
        schimbat.valoare = ValoareDin(valoare.singleVariant);
    }
    // The element's own value now: no longer the default, undefined or waiting to be worked out.
    schimbat.implicita.reset();
    // Without this a row marked "nedisponibila" or "nedefinita" would go on hiding the new value,
    // since ProprietatileElementului looks at the state first.
    schimbat.stare.reset();
    return randuri;
}

std::vector<RandProprietate> CuDefinitiileClasei(std::vector<RandProprietate> randuri, const Model& model,
                                                 const GS::Guid& clasa, RegistreElemente& registre) {
    const auto guidul = [&](const std::string& grup, const std::string& nume) {
        // The same key and texts as in ProprietatileElementului, so equal GUIDs here mean equal
        // group and name. Registering again is harmless: the same input gives the same GUID.
        return registre.Inregistreaza(grup, {"proprietate", nume, ""});
    };
    for (const GrupProprietati& grup : model.grupuri_proprietati) {
        for (const DefinitieProprietate& d : grup.definitii) {
            if (std::find(d.disponibila.begin(), d.disponibila.end(), clasa) == d.disponibila.end()) continue;
            const GS::Guid guid = guidul(grup.nume.InUtf8(), d.nume.InUtf8());
            // The search covers rows added earlier in this loop as well, so two definitions with
            // the same group and name add one row, that of the first.
            if (std::any_of(randuri.begin(), randuri.end(),
                            [&](const RandProprietate& r) { return guidul(r.grup_citit(), r.nume_citit()) == guid; }))
                continue;
            RandProprietate rand;
            rand.nume_pune(d.nume.InUtf8());
            rand.grup_pune(grup.nume.InUtf8());
            // A kind without a word in kTipuri leaves "tip" unset, and the row's kind is then
            // worked out from its default value.
            for (const CuvantTip& t : kTipuri)
                if (t.tip == d.tip) rand.tip_pune(std::string(t.cuvant));
            rand.lista_pune(d.colectie == API_PropertyListCollectionType);
            rand.calculata_pune(!d.editabila);
            // The default goes into valoare_implicita while valoare stays unset; that is what
            // makes the new row read as isDefault when the definition has a default.
            rand.valoare_implicita = d.implicita;
            randuri.push_back(std::move(rand));
        }
    }
    return randuri;
}

}  // namespace simulata

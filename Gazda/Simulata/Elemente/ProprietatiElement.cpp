#include "Simulata/Elemente/ProprietatiElement.hpp"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

namespace simulata {

namespace {

struct CuvantTip {
    std::string_view cuvant;
    short tip;
};
constexpr CuvantTip kTipuri[] = {
    {"intreg", API_PropertyIntegerValueType}, {"real", API_PropertyRealValueType},
    {"text", API_PropertyStringValueType},    {"da_nu", API_PropertyBooleanValueType},
    {"guid", API_PropertyGuidValueType},
};

// The kind a value written without "tip" has: that of its JSON kind (a list's, that of its first item).
short TipulValorii(const rapidjson::Value* valoare) {
    if (valoare != nullptr && valoare->IsArray() && !valoare->Empty()) valoare = &(*valoare)[0];
    if (valoare == nullptr) return API_PropertyStringValueType;
    if (valoare->IsBool()) return API_PropertyBooleanValueType;
    if (valoare->IsInt()) return API_PropertyIntegerValueType;
    if (valoare->IsNumber()) return API_PropertyRealValueType;
    return API_PropertyStringValueType;
}

short TipulRandului(const rapidjson::Value& rand, const rapidjson::Value* valoare) {
    const rapidjson::Value* tip = MembruDin(rand, "tip");
    if (tip == nullptr || !tip->IsString()) return TipulValorii(valoare);
    const std::string_view cuvant(tip->GetString(), tip->GetStringLength());
    for (const CuvantTip& t : kTipuri)
        if (t.cuvant == cuvant) return t.tip;
    return API_PropertyUndefinedValueType;
}

bool Bool(const rapidjson::Value& rand, const char* cheie) {
    const rapidjson::Value* valoare = MembruDin(rand, cheie);
    return valoare != nullptr && valoare->IsBool() && valoare->GetBool();
}

std::string_view TextulJson(const rapidjson::Value& json) { return {json.GetString(), json.GetStringLength()}; }

// One value of kind `tip`; false when the JSON value is not of that kind.
bool VariantaDin(const rapidjson::Value& json, short tip, API_Variant& varianta) {
    varianta = API_Variant{};
    varianta.type = tip;
    switch (tip) {
        case API_PropertyIntegerValueType:
            if (!json.IsInt()) return false;
            varianta.intValue = json.GetInt();
            return true;
        case API_PropertyRealValueType:
            if (!json.IsNumber()) return false;
            varianta.doubleValue = json.GetDouble();
            return true;
        case API_PropertyStringValueType:
            if (!json.IsString()) return false;
            varianta.uniStringValue = GS::UniString::DinUtf8(TextulJson(json));
            return true;
        case API_PropertyBooleanValueType:
            if (!json.IsBool()) return false;
            varianta.boolValue = json.GetBool();
            return true;
        case API_PropertyGuidValueType:
            return json.IsString() && varianta.guidValue.DinText(TextulJson(json));
        default: return false;
    }
}

std::string TextulVariantei(const API_Variant& varianta) {
    switch (varianta.type) {
        case API_PropertyIntegerValueType: return std::to_string(varianta.intValue);
        case API_PropertyRealValueType: {
            char text[64];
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
void CitesteValoarea(const rapidjson::Value* json, const API_PropertyDefinition& definitie, ProprietateElement& p) {
    API_PropertyValue& valoare = p.proprietate.value;
    if (json == nullptr) return;
    if (definitie.collectionType == API_PropertyListCollectionType) {
        if (!json->IsArray()) return;
        for (const auto& element : json->GetArray()) {
            API_Variant varianta;
            if (!VariantaDin(element, definitie.valueType, varianta)) {
                valoare.listVariant.clear();
                return;
            }
            valoare.listVariant.push_back(std::move(varianta));
        }
        for (const API_Variant& varianta : valoare.listVariant)
            p.text += (p.text.empty() ? "" : "; ") + TextulVariantei(varianta);
    } else {
        if (!VariantaDin(*json, definitie.valueType, valoare.singleVariant)) {
            valoare.singleVariant = API_Variant{};
            return;
        }
        p.text = TextulVariantei(valoare.singleVariant);
    }
    valoare.variantStatus = API_VariantStatusNormal;
}

rapidjson::Value JsonDin(const API_Variant& varianta, rapidjson::Document::AllocatorType& alocator) {
    switch (varianta.type) {
        case API_PropertyIntegerValueType: return rapidjson::Value(varianta.intValue);
        case API_PropertyRealValueType: return rapidjson::Value(varianta.doubleValue);
        case API_PropertyBooleanValueType: return rapidjson::Value(varianta.boolValue);
        case API_PropertyGuidValueType: return rapidjson::Value(varianta.guidValue.InText().c_str(), alocator);
        default: {
            const std::string text = varianta.uniStringValue.InUtf8();
            return rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), alocator);
        }
    }
}

}  // namespace

std::vector<ProprietateElement> ProprietatileElementului(const Element& element, RegistreElemente& registre) {
    std::vector<ProprietateElement> lista;
    const CampuriCitite campuri(element.campuri);
    const rapidjson::Value* date = campuri.Membru("proprietati");
    if (date == nullptr || !date->IsArray()) return lista;
    for (const auto& rand : date->GetArray()) {
        ProprietateElement p;
        const std::string nume = TextDin(MembruDin(rand, "nume"));
        const rapidjson::Value* valoare = MembruDin(rand, "valoare");
        API_PropertyDefinition& definitie = p.proprietate.definition;
        // The same group and name give the same GUID on every element; without a group, the GUID of old.
        definitie.guid = registre.Inregistreaza(TextDin(MembruDin(rand, "grup")), {"proprietate", nume, ""});
        CopiazaText(definitie.name, GS::UniString::DinUtf8(nume).Unitati());
        definitie.status = API_Property_HasValue;
        definitie.valueType = TipulRandului(rand, valoare);
        const rapidjson::Value* lista_ceruta = MembruDin(rand, "lista");
        const bool e_lista = lista_ceruta != nullptr && lista_ceruta->IsBool()
                                 ? lista_ceruta->GetBool()
                                 : valoare != nullptr && valoare->IsArray();
        definitie.collectionType = e_lista ? API_PropertyListCollectionType : API_PropertySingleCollectionType;
        definitie.canValueBeEditable = !Bool(rand, "calculata");
        p.proprietate.status = API_Property_HasValue;
        p.proprietate.isDefault = Bool(rand, "implicita");
        CitesteValoarea(valoare, definitie, p);
        lista.push_back(std::move(p));
    }
    return lista;
}

Campuri CuValoarea(const Campuri& campuri, std::size_t rand, const API_PropertyValue& valoare, short colectie) {
    rapidjson::Document document;
    if (document.Parse(campuri.data(), campuri.size()).HasParseError() || !document.IsObject()) return campuri;
    // Members are looked up through the const side: the mutable iterators' comparison is ambiguous in C++20.
    if (!std::as_const(document).HasMember("proprietati")) return campuri;
    rapidjson::Value& randuri = document["proprietati"];
    if (!randuri.IsArray() || rand >= randuri.Size() || !randuri[static_cast<rapidjson::SizeType>(rand)].IsObject())
        return campuri;
    rapidjson::Value& obiect = randuri[static_cast<rapidjson::SizeType>(rand)];
    auto& alocator = document.GetAllocator();
    rapidjson::Value json;
    if (colectie == API_PropertyListCollectionType) {
        json.SetArray();
        for (const API_Variant& varianta : valoare.listVariant) json.PushBack(JsonDin(varianta, alocator), alocator);
    } else {
        json = JsonDin(valoare.singleVariant, alocator);
    }
    if (std::as_const(obiect).HasMember("valoare"))
        obiect["valoare"] = json;
    else
        obiect.AddMember("valoare", json, alocator);
    obiect.EraseMember("implicita");  // the other members keep their order
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    document.Accept(scriitor);
    return Campuri(text.GetString(), text.GetSize());
}

}  // namespace simulata

// The project's property groups: the host's own, which every project has and which take no definition from the
// user, then the user's groups with their definitions; a group or a definition made or deleted inside an undo
// step. Names are unique ignoring case: a group's among all groups, a definition's in its group.
#include <algorithm>
#include <string_view>
#include <utility>

#include "Simulata/Elemente/OperatiiClasificari.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
#include "Simulata/GuidNou.hpp"
#include "Simulata/PliereaLiterelor.hpp"

namespace simulata {

namespace {

// The groups the host brings to every project.
constexpr std::string_view kGrupurileGazdei[] = {"Generale", "Zone"};

// Both names are folded before they are compared, so "Zone" and "ZONE" count as one name. The
// result is used for comparison only; the names are stored as the caller wrote them.
bool AcelasiNume(const GS::UniString& a, const GS::UniString& b) {
    return PliazaLiterele(a.Unitati()) == PliazaLiterele(b.Unitati());
}

// The host's groups are not part of the project's model, so their guids come from the registry,
// keyed by kind and name. The listing and the checks below both go through here, so they agree
// only while the same key gives the same guid.
GS::Guid GuidulGrupuluiGazdei(RegistreElemente& registre, std::string_view nume) {
    return registre.Inregistreaza("", {"grup_proprietati", std::string(nume), ""});
}

// Compares the guid with that of each host group in turn. The registry is not const here because
// the lookup itself registers the name.
bool EGrupAlGazdei(RegistreElemente& registre, const GS::Guid& guid) {
    return std::any_of(std::begin(kGrupurileGazdei), std::end(kGrupurileGazdei),
                       [&](std::string_view nume) { return GuidulGrupuluiGazdei(registre, nume) == guid; });
}

// A default as the project keeps it: the value's own kind; for a list, its option's key.
std::optional<ValoareCamp> ImplicitaDin(const API_PropertyValue& valoare) {
    // A value with any other status holds nothing usable, so the definition is kept without a
    // default instead of being refused.
    if (valoare.variantStatus != API_VariantStatusNormal) return {};
    const API_Variant& v = valoare.singleVariant;
    switch (v.type) {
        case API_PropertyIntegerValueType: return ValoareCamp{static_cast<long long>(v.intValue)};
        case API_PropertyRealValueType: return ValoareCamp{v.doubleValue};
        case API_PropertyBooleanValueType: return ValoareCamp{v.boolValue};
        // The guid is kept as text, the same kind a plain string default uses. ValoareaDin needs
        // the definition's collection type to tell the two apart.
        case API_PropertyGuidValueType: return ValoareCamp{v.guidValue.InText()};
        case API_PropertyStringValueType: return ValoareCamp{v.uniStringValue.InUtf8()};
        // A value type with no case above also means no default, not an error.
        default: return {};
    }
}

// The way back from ImplicitaDin. With no stored default the value is returned as constructed, its
// status never set to normal.
API_PropertyValue ValoareaDin(const std::optional<ValoareCamp>& implicita, const DefinitieProprietate& definitie) {
    API_PropertyValue valoare;
    if (!implicita) return valoare;
    valoare.variantStatus = API_VariantStatusNormal;
    API_Variant& v = valoare.singleVariant;
    const auto* text = std::get_if<std::string>(&implicita->v);
    // For a single-choice list the stored text is the key of an option, so it goes out as a guid
    // and not as a string to display.
    if (definitie.colectie == API_PropertySingleChoiceEnumerationCollectionType && text != nullptr) {
        v.type = API_PropertyGuidValueType;
        v.guidValue.DinText(*text);
        return valoare;
    }
    // The type comes from the definition, not from the stored kind. Since get_if gives null for
    // the kinds not held, at most one of the assignments below takes effect.
    v.type = definitie.tip;
    if (const auto* n = std::get_if<long long>(&implicita->v)) v.intValue = static_cast<std::int32_t>(*n);
    if (const auto* x = std::get_if<double>(&implicita->v)) v.doubleValue = *x;
    if (const auto* b = std::get_if<bool>(&implicita->v)) v.boolValue = *b;
    if (text != nullptr) v.uniStringValue = GS::UniString::DinUtf8(*text);
    return valoare;
}

// Builds the API's record from the project's own. The group is passed in because the record needs
// its guid, and the type is fixed to custom because only the user's groups reach this function.
API_DefinitieProprietate DefinitiaGazdei(const GrupProprietati& grup, const DefinitieProprietate& d) {
    API_DefinitieProprietate iesire;
    API_PropertyDefinition& r = iesire.definition;
    r.guid = d.guid;
    r.groupGuid = grup.guid;
    CopiazaText(r.name, d.nume.Unitati());
    CopiazaText(r.description, d.descriere.Unitati());
    r.definitionType = API_PropertyCustomDefinitionType;
    r.valueType = d.tip;
    r.collectionType = d.colectie;
    r.measureType = d.masura;
    r.canValueBeEditable = d.editabila;
    iesire.defaultValue = ValoareaDin(d.implicita, d);
    iesire.availability = d.disponibila;
    for (const OptiuneProprietate& o : d.optiuni) iesire.possibleEnumValues.push_back({o.cheie, o.text});
    return iesire;
}

}  // namespace

// Lists the host's groups first, then the user's in the model's order. The caller's list is
// cleared only after the checks, so a refused call leaves it as it was.
GSErrCode OperatiiClasificari::GrupurileProprietatilor(API_Token, API_ListaGrupuriProprietati* grupuri) {
    if (grupuri == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    grupuri->clear();
    for (std::string_view nume : kGrupurileGazdei)
        grupuri->push_back({API_PropertyStaticBuiltInDefinitionType, GuidulGrupuluiGazdei(registre, nume),
                            GS::UniString::DinUtf8(nume), {}});
    for (const GrupProprietati& g : proiect.Modelul().grupuri_proprietati)
        grupuri->push_back({API_PropertyCustomDefinitionType, g.guid, g.nume, g.descriere});
    return NoError;
}

// The list is emptied before the search: a group without definitions gives NoError and an empty
// list, while an unknown guid gives kIdGresit, also with an empty list.
GSErrCode OperatiiClasificari::DefinitiileGrupului(API_Token, const API_Guid* grup,
                                                   API_ListaDefinitiiProprietati* definitii) {
    if (grup == nullptr || definitii == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    definitii->clear();
    // The host's own definitions are worked out for each element; this host lists none of them.
    if (EGrupAlGazdei(registre, *grup)) return NoError;
    for (const GrupProprietati& g : proiect.Modelul().grupuri_proprietati) {
        if (g.guid != *grup) continue;
        for (const DefinitieProprietate& d : g.definitii) definitii->push_back(DefinitiaGazdei(g, d));
        return NoError;
    }
    return api::kIdGresit;
}

// Any guid the caller put in the record is ignored. A new one is made, and it is written back only
// when the change succeeded.
GSErrCode OperatiiClasificari::CreeazaGrupulProprietatilor(API_Token, API_PropertyGroup* grup) {
    if (grup == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (grup->groupType != API_PropertyCustomDefinitionType || grup->name.IsEmpty()) return api::kParametriGresiti;
    // The host's names have to be checked apart, as the model holds only the user's groups: a new
    // group called "zone" is refused with kNumeFolosit.
    for (std::string_view nume : kGrupurileGazdei)
        if (AcelasiNume(GS::UniString::DinUtf8(nume), grup->name)) return api::kNumeFolosit;
    for (const GrupProprietati& g : proiect.Modelul().grupuri_proprietati)
        if (AcelasiNume(g.nume, grup->name)) return api::kNumeFolosit;
    GrupProprietati nou{GuidNou(), grup->name, grup->description, {}};
    const GSErrCode cod = proiect.Schimba(Parti::Proprietati, [&](Model& m) { m.grupuri_proprietati.push_back(nou); });
    if (cod == NoError) grup->guid = nou.guid;
    return cod;
}

// The definitions are stored inside their group, so they are deleted with it.
GSErrCode OperatiiClasificari::StergeGrupulProprietatilor(API_Token, const API_Guid* grup) {
    if (grup == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // Must come before the search: a host group is not in the model and would otherwise be
    // reported as an unknown guid, not as refused.
    if (EGrupAlGazdei(registre, *grup)) return api::kRefuzat;
    const auto& grupuri = proiect.Modelul().grupuri_proprietati;
    const auto gasit = std::find_if(grupuri.begin(), grupuri.end(), [&](const GrupProprietati& g) { return g.guid == *grup; });
    if (gasit == grupuri.end()) return api::kIdGresit;
    // The place is kept as an index because an iterator is valid only for the vector it came from,
    // and the change works on the Model handed to the lambda.
    const auto pozitie = gasit - grupuri.begin();
    return proiect.Schimba(Parti::Proprietati,
                           [&](Model& m) { m.grupuri_proprietati.erase(m.grupuri_proprietati.begin() + pozitie); });
}

GSErrCode OperatiiClasificari::CreeazaDefinitiaProprietatii(API_Token, API_DefinitieProprietate* definitie) {
    if (definitie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const API_PropertyDefinition& r = definitie->definition;
    const GS::UniString nume(r.name);
    if (r.definitionType != API_PropertyCustomDefinitionType || nume.IsEmpty()) return api::kParametriGresiti;
    if (EGrupAlGazdei(registre, r.groupGuid)) return api::kRefuzat;
    const auto& grupuri = proiect.Modelul().grupuri_proprietati;
    const auto grup = std::find_if(grupuri.begin(), grupuri.end(), [&](const GrupProprietati& g) { return g.guid == r.groupGuid; });
    if (grup == grupuri.end()) return api::kIdGresit;
    // Only this group's definitions are compared, so the same name may be used again in another
    // group.
    for (const DefinitieProprietate& d : grup->definitii)
        if (AcelasiNume(d.nume, nume)) return api::kNumeFolosit;
    const bool enumerare = r.collectionType == API_PropertySingleChoiceEnumerationCollectionType ||
                           r.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType;
    // Refuses both mismatches with one comparison: a list type with no options (true == true) and
    // a plain type that brings options (false == false).
    if (enumerare == definitie->possibleEnumValues.empty()) return api::kParametriGresiti;
    DefinitieProprietate noua;
    noua.guid = GuidNou();
    noua.nume = nume;
    noua.descriere = GS::UniString(r.description);
    noua.tip = r.valueType;
    noua.colectie = r.collectionType;
    noua.masura = r.measureType;
    noua.editabila = r.canValueBeEditable;
    noua.implicita = ImplicitaDin(definitie->defaultValue);
    noua.disponibila = definitie->availability;
    // The options keep the caller's keys and order. The keys must stay unchanged, because a list's
    // default is stored as the key of its option.
    for (const API_SingleEnumerationVariant& o : definitie->possibleEnumValues)
        noua.optiuni.push_back({o.keyVariant, o.displayVariant});
    const auto pozitie = grup - grupuri.begin();
    const GSErrCode cod = proiect.Schimba(
        Parti::Proprietati, [&](Model& m) { m.grupuri_proprietati[pozitie].definitii.push_back(noua); });
    if (cod == NoError) definitie->definition.guid = noua.guid;
    return cod;
}

// The caller gives no group, so every user group is searched for the definition.
GSErrCode OperatiiClasificari::StergeDefinitiaProprietatii(API_Token, const API_Guid* definitie) {
    if (definitie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const auto& grupuri = proiect.Modelul().grupuri_proprietati;
    for (std::size_t g = 0; g < grupuri.size(); ++g) {
        const auto& lista = grupuri[g].definitii;
        for (std::size_t d = 0; d < lista.size(); ++d) {
            if (lista[d].guid != *definitie) continue;
            // Returns straight after the change: once an element is erased, the sizes and
            // positions the loops work with may no longer hold.
            return proiect.Schimba(Parti::Proprietati, [&](Model& m) {
                auto& definitii = m.grupuri_proprietati[g].definitii;
                definitii.erase(definitii.begin() + static_cast<std::ptrdiff_t>(d));
            });
        }
    }
    return api::kIdGresit;
}

}  // namespace simulata

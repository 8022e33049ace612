#pragma once
// Classifications and properties of elements, as the host keeps them.
#include <cstdint>
#include <vector>

#include "Api/Elemente.hpp"
#include "Api/Etaje.hpp"
#include "Api/GS/UniString.hpp"

// One classification of an element: the system and the item in it.
struct API_ClassificationPair {
    API_Guid system;
    API_Guid item;
};

// Read by GUID.
struct API_ClassificationItem {
    API_Guid guid;
    char16_t id[API_UniLongNameLen] = {};
    char16_t name[API_UniLongNameLen] = {};
    char16_t description[API_UniLongNameLen] = {};
};

struct API_ClassificationSystem {
    API_Guid guid;
    char16_t name[API_UniLongNameLen] = {};
    char16_t editionVersion[API_UniLongNameLen] = {};
};

// The project's classification systems, and the items of one level of a system's tree, in the host's order.
using API_ListaSistemeClasificare = std::vector<API_ClassificationSystem>;
using API_ListaElementeClasificare = std::vector<API_ClassificationItem>;

// The kinds of value a property holds, by the host's numbers (the host has kinds beyond these).
inline constexpr short API_PropertyUndefinedValueType = 0;
inline constexpr short API_PropertyIntegerValueType = 1;
inline constexpr short API_PropertyRealValueType = 2;
inline constexpr short API_PropertyStringValueType = 3;
inline constexpr short API_PropertyBooleanValueType = 4;
inline constexpr short API_PropertyGuidValueType = 5;  // a GUID, such as a chosen option's

// Whether a property holds one value or a list of them.
inline constexpr short API_PropertySingleCollectionType = 1;
inline constexpr short API_PropertyListCollectionType = 2;
inline constexpr short API_PropertySingleChoiceEnumerationCollectionType = 3;    // one value of a list of options
inline constexpr short API_PropertyMultipleChoiceEnumerationCollectionType = 4;  // several values of such a list

// What a real number measures.
inline constexpr short API_PropertyDefaultMeasureType = 1;
inline constexpr short API_PropertyLengthMeasureType = 2;
inline constexpr short API_PropertyAreaMeasureType = 3;
inline constexpr short API_PropertyVolumeMeasureType = 4;
inline constexpr short API_PropertyAngleMeasureType = 5;

// Whose a definition is, by the host's numbers: the host's own (fixed, or worked out for each element) or one
// the user made.
inline constexpr short API_PropertyStaticBuiltInDefinitionType = 0;
inline constexpr short API_PropertyDynamicBuiltInDefinitionType = 1;
inline constexpr short API_PropertyCustomDefinitionType = 2;

// Which of an element's definitions the host lists: the user's, the host's own, or both.
inline constexpr std::int32_t API_PropertyDefinitionFilter_UserDefined = 0;
inline constexpr std::int32_t API_PropertyDefinitionFilter_BuiltIn = 1;
inline constexpr std::int32_t API_PropertyDefinitionFilter_All = 2;

struct API_PropertyDefinition {
    API_Guid guid;
    char16_t name[API_UniLongNameLen] = {};
    short status = 0;  // API_Property_HasValue for a property that is defined for the element
    short definitionType = API_PropertyStaticBuiltInDefinitionType;
    short valueType = API_PropertyUndefinedValueType;
    short collectionType = API_PropertySingleCollectionType;
    bool canValueBeEditable = false;  // false: the host works the value out (a calculated property)
    API_Guid groupGuid;
    char16_t description[API_UniLongNameLen] = {};
    short measureType = API_PropertyDefaultMeasureType;
};

// The state of a property on an element: not available for it, not worked out yet (its value may be an old
// one), or with a value.
inline constexpr short API_Property_NotAvailable = 0;
inline constexpr short API_Property_NotEvaluated = 1;
inline constexpr short API_Property_HasValue = 2;

// The state of a value: none, one the user set to undefined, or a value.
inline constexpr short API_VariantStatusNull = 0;
inline constexpr short API_VariantStatusUserUndefined = 1;
inline constexpr short API_VariantStatusNormal = 2;

// One value, of the kind `type` names (a value type above); the other members stay at their defaults.
struct API_Variant {
    short type = API_PropertyUndefinedValueType;
    std::int32_t intValue = 0;
    double doubleValue = 0.0;
    GS::UniString uniStringValue;
    bool boolValue = false;
    API_Guid guidValue;
};

// A property's value: one variant, or a list of them, as the definition's collection type says.
struct API_PropertyValue {
    short variantStatus = API_VariantStatusNull;
    API_Variant singleVariant;
    std::vector<API_Variant> listVariant;
};

// A property of an element: its definition, whether it is defined for the element, whether the element keeps
// the definition's default value, and the value. A plain value: copies are deep.
struct API_Property {
    API_PropertyDefinition definition;
    short status = API_Property_NotAvailable;
    bool isDefault = false;
    API_PropertyValue value;
};

// The properties the host gives for a list of definitions, in the list's order.
using API_ListaProprietati = std::vector<API_Property>;

// A property group: the host's own or one the user made (definitionType's numbers), its GUID, name and
// description.
struct API_PropertyGroup {
    short groupType = API_PropertyStaticBuiltInDefinitionType;
    API_Guid guid;
    GS::UniString name;
    GS::UniString description;
};
using API_ListaGrupuriProprietati = std::vector<API_PropertyGroup>;

// One option of a list definition: its key and the text shown.
struct API_SingleEnumerationVariant {
    API_Guid keyVariant;
    GS::UniString displayVariant;
};

// A definition whole, as a group lists it and as one is made: the record, its default value (for a list, the
// chosen option's key as a GUID value; none when the status is null), the classification items it is available
// on and its options.
struct API_DefinitieProprietate {
    API_PropertyDefinition definition;
    API_PropertyValue defaultValue;
    std::vector<API_Guid> availability;
    std::vector<API_SingleEnumerationVariant> possibleEnumValues;
};
using API_ListaDefinitiiProprietati = std::vector<API_DefinitieProprietate>;

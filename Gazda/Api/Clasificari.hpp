#pragma once
// Classifications and properties of elements, as the host keeps them.
#include <cstdint>
#include <vector>

#include "Elemente.hpp"
#include "Etaje.hpp"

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
};

// The project's classification systems, and the items of one level of a system's tree, in the host's order.
using API_ListaSistemeClasificare = std::vector<API_ClassificationSystem>;
using API_ListaElementeClasificare = std::vector<API_ClassificationItem>;

struct API_PropertyDefinition {
    API_Guid guid;
    char16_t name[API_UniLongNameLen] = {};
    short status = 0;  // API_Property_HasValue for a property that is defined for the element
};

// The state of a property and of its value.
inline constexpr short API_Property_NotAvailable = 0;
inline constexpr short API_Property_HasValue = 2;
inline constexpr short API_Property_DefaultValue = 3;

struct API_Property {
    API_Guid definition;
    short status = API_Property_NotAvailable;
    short valueStatus = API_Property_NotAvailable;
};

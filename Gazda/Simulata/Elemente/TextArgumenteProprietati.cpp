// The arguments of the property reads and writes, for the journal of calls.
#include "Simulata/TextArgumente.hpp"

namespace simulata {

std::string TextArgument(API_ListaProprietati* valori) { return valori == nullptr ? "null" : "&"; }

// The definition written and the kind of value.
std::string TextArgument(const API_Property* proprietate) {
    if (proprietate == nullptr) return "null";
    return "{" + proprietate->definition.guid.InText() + " tip " +
           std::to_string(proprietate->value.singleVariant.type) + "}";
}

}  // namespace simulata

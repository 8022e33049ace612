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

std::string TextArgument(API_ListaGrupuriProprietati* grupuri) { return grupuri == nullptr ? "null" : "&"; }
std::string TextArgument(API_ListaDefinitiiProprietati* definitii) { return definitii == nullptr ? "null" : "&"; }

// The group or definition made, by name.
std::string TextArgument(API_PropertyGroup* grup) { return grup == nullptr ? "null" : "{" + grup->name.InUtf8() + "}"; }
std::string TextArgument(API_DefinitieProprietate* definitie) {
    if (definitie == nullptr) return "null";
    return "{" + GS::UniString(definitie->definition.name).InUtf8() + " in " + definitie->definition.groupGuid.InText() + "}";
}

}  // namespace simulata

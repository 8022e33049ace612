// The arguments of the element reads, for the journal of calls.
#include "Simulata/TextArgumente.hpp"

namespace simulata {

namespace {
// Tells only whether the pointer was given; what it points at is never read, so the text does not
// depend on its contents.
std::string Umplut(const void* p) { return p == nullptr ? "null" : "&"; }
}  // namespace

// The element's type as its word, when the caller gave one (a tool's default, a new element), and its GUID.
std::string TextArgument(API_Element* element) {
    if (element == nullptr) return "null";
    std::string tip;
// Each row of the type list becomes one `if`. The row's word and the space after it are joined as
// literals, and a type found in no row leaves `tip` empty, so only the GUID stands between the
// braces.
#define KERVO_CUVANT_TIP(gazda, numar, nume, cuvant) \
    if (element->header.typeID == numar) tip = cuvant " ";
    KERVO_TIPURI_ELEMENTE(KERVO_CUVANT_TIP)
#undef KERVO_CUVANT_TIP
    return "{" + tip + element->header.guid.InText() + "}";
}
std::string TextArgument(API_ElementMemo* memo) { return Umplut(memo); }
// Constness picks the overload: a const element gives its GUID alone, a non-const one also its
// type's word.
std::string TextArgument(const API_Element* element) {
    return element == nullptr ? "null" : "{" + element->header.guid.InText() + "}";
}
std::string TextArgument(const API_ElementMemo* memo) { return memo == nullptr ? "null" : "memo"; }
std::string TextArgument(API_SubElement* subelemente) { return subelemente == nullptr ? "null" : "&"; }
std::string TextArgument(const API_SubElement* subelemente) {
    // The subtype is written as its number, not as a word.
    return subelemente == nullptr ? "null" : "{subelement " + std::to_string(subelemente->subType) + "}";
}
std::string TextArgument(std::size_t* marime) { return Umplut(marime); }
std::string TextArgument(API_RoomRelation* relatie) { return Umplut(relatie); }
std::string TextArgument(API_MarqueeInfo* marchiza) { return Umplut(marchiza); }
std::string TextArgument(const API_QuantityPar* parametri) {
    // std::to_string writes a floating-point value with six decimals, so 0.5 would read 0.500000.
    return parametri == nullptr ? "null" : "{deschidere minima " + std::to_string(parametri->minOpeningSize) + "}";
}
std::string TextArgument(const API_QuantitiesMask* masca) { return masca == nullptr ? "null" : "masca"; }
std::string TextArgument(API_ElementQuantity* cantitati) { return Umplut(cantitati); }
std::string TextArgument(API_CompositeQuantities* straturi) { return Umplut(straturi); }
// Unlike the arguments shown as "&", this one is read although it is not const: the text carries
// the GUID the item holds at that moment.
std::string TextArgument(API_ClassificationItem* element) {
    return element == nullptr ? "null" : "{" + element->guid.InText() + "}";
}
std::string TextArgument(const API_ClassificationItem* element) {
    return element == nullptr ? "null" : "{" + element->guid.InText() + "}";
}
std::string TextArgument(API_ClassificationSystem* sistem) {
    return sistem == nullptr ? "null" : "{" + sistem->guid.InText() + "}";
}
// For the lists the text says only that one was given, not how many entries it has.
std::string TextArgument(API_ListaSistemeClasificare* sisteme) { return Umplut(sisteme); }
std::string TextArgument(API_ListaElementeClasificare* elemente) { return Umplut(elemente); }
std::string TextArgument(API_AttributeDefs* definitii) { return Umplut(definitii); }

}  // namespace simulata

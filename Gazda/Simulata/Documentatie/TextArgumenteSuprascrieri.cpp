// The journal's text of the graphic overrides' records: the GUID, and the name where the record carries one in.
#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "Simulata/TextArgumente.hpp"

namespace simulata {

namespace {

// A null GUID is written as the word nou instead of its digits, so a record without an identity
// yet reads as {nou, "Name"}. The array reference keeps the name field's full length in the type.
std::string GuidSiNume(const API_Guid& guid, const char16_t (&nume)[API_UniLongNameLen]) {
    return "{" + (guid.IsNull() ? std::string("nou") : guid.InText()) + ", \"" + DinCamp(nume).InUtf8() + "\"}";
}

// The separator goes before each GUID but the first, so two give [a, b] and an empty list gives
// [].
std::string ListaDeGuiduri(const std::vector<API_Guid>& guiduri) {
    std::string text = "[";
    for (std::size_t i = 0; i < guiduri.size(); ++i) text += (i == 0 ? "" : ", ") + guiduri[i].InText();
    return text + "]";
}

}  // namespace

// Constness picks the overload: a pointer the callee may write to shows only the GUID, a const one
// also the name.
std::string TextArgument(API_OverrideCombination* combinatie) {
    return combinatie == nullptr ? "null" : combinatie->guid.InText();
}
std::string TextArgument(const API_OverrideCombination* combinatie) {
    return combinatie == nullptr ? "null" : GuidSiNume(combinatie->guid, combinatie->uName);
}
std::string TextArgument(API_OverrideRule* regula) {
    return regula == nullptr ? "null" : GuidSiNume(regula->guid, regula->uName);
}
std::string TextArgument(const API_OverrideRule* regula) {
    return regula == nullptr ? "null" : GuidSiNume(regula->guid, regula->uName);
}
std::string TextArgument(API_OverrideRuleGroup* grup) { return grup == nullptr ? "null" : grup->guid.InText(); }
// A writable list is shown as a bare & without reading its contents; the const overload lists the
// GUIDs.
std::string TextArgument(std::vector<API_Guid>* guiduri) { return guiduri == nullptr ? "null" : "&"; }
std::string TextArgument(const std::vector<API_Guid>* guiduri) {
    return guiduri == nullptr ? "null" : ListaDeGuiduri(*guiduri);
}

}  // namespace simulata

#pragma once
// What several attribute types share: data kept whole as JSON text, the words of a kind's number, colours as the
// file writes them, texts in the record's fixed fields, and whether the model's elements take an attribute.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Api/Atribute.hpp"
#include "Simulata/Model.hpp"

namespace simulata::atribute {

// A kind's number by the word the file gives it ("fel_<n>" for a kind the file has no word for), and back.
template <std::size_t N>
std::int32_t FelDinCuvant(const std::pair<const char*, std::int32_t> (&tabel)[N], const std::string& cuvant,
                          std::int32_t implicit) {
    if (cuvant.rfind("fel_", 0) == 0) return std::atoi(cuvant.c_str() + 4);
    for (const auto& [nume, numar] : tabel)
        if (cuvant == nume) return numar;
    return implicit;
}
template <std::size_t N>
std::string CuvantulFelului(const std::pair<const char*, std::int32_t> (&tabel)[N], std::int32_t numar) {
    for (const auto& [nume, n] : tabel)
        if (n == numar) return nume;
    return "fel_" + std::to_string(numar);  // a kind the file has no word for keeps its number
}

// A value kept whole as the compact JSON text the file gives it.
std::string TextJson(const ValoareCamp& valoare);

// A colour as the file writes it ("#RRGGBB"), and back (black for a text of another form).
std::string HexDinCanale(const API_RGBColor& c);
API_RGBColor CanaleDinHex(const std::string& hex);

// A UTF-8 text into a record's fixed UTF-16 field, cut to fit before its zero.
void PuneInCamp(const std::string& text, char16_t* camp, std::size_t marime);
template <std::size_t N>
void PuneInCamp(const std::string& text, char16_t (&camp)[N]) {
    PuneInCamp(text, camp, N);
}
// A record's UTF-16 field as UTF-8, up to its zero; false when the field holds no zero.
bool TextDinCamp(const char16_t* camp, std::size_t marime, std::string& text);
template <std::size_t N>
bool TextDinCamp(const char16_t (&camp)[N], std::string& text) {
    return TextDinCamp(camp, N, text);
}

// Whether an element or a tool's default is `ia`.
template <typename Predicat>
bool ElementeleIau(const Model& model, Predicat ia) {
    return std::any_of(model.elemente.begin(), model.elemente.end(), ia) ||
           std::any_of(model.implicite.begin(), model.implicite.end(), ia);
}

// The first attribute of the type, in the host's order, that is not among `sterse`: what the users of deleted
// ones move to. 0 when none is left.
int PrimulRamas(const Model& model, TipAtribut tip, const std::set<API_AttributeIndex>& sterse);

// `muta` on every element and tool's default that `ia` picks: the elements found first and then changed one by one
// through the store, so that the undo step keeps only those.
template <typename Predicat, typename Mutare>
void MutaElementele(Model& model, Predicat ia, Mutare muta) {
    std::vector<GS::Guid> alese;
    for (const Element& e : model.elemente)
        if (ia(e)) alese.push_back(e.guid);
    for (const GS::Guid& guid : alese) muta(*model.elemente.Gaseste(guid));
    for (Element& implicit : model.implicite)
        if (ia(std::as_const(implicit))) muta(implicit);
}

}  // namespace simulata::atribute

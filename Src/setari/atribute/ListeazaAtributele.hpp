#pragma once
// The project's attributes of one type with their names, and the search of one by name: the exact name first.
// Main thread; nothing is kept between calls.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Api/Atribute.hpp"
#include "Api/GS/UniString.hpp"

namespace setari {

// One attribute of a list: the host's record (its name pointer cleared) and its name.
struct AtributCuNume {
    API_Attribute atribut;
    GS::UniString nume;
};

// Every attribute of the type that the host gives, in the host's order, each read with its name; the host's own
// layer under "ARCHICAD Layer". An attribute the host will not give is skipped; a refused list gives none.
std::vector<AtributCuNume> ListeazaAtributele(API_AttrTypeID tip);

// The index and name of every attribute of that list, in the same order, without keeping the host's records: what a
// map by name over many attributes needs.
struct NumeDeAtribut {
    API_AttributeIndex index;
    GS::UniString nume;
};
std::vector<NumeDeAtribut> ListeazaIndiciiSiNumele(API_AttrTypeID tip);

// What a search by name found. The name asked for exactly (the same characters); else, written in other letter
// case, the first such in the host's order; else the one the name as a person sees it finds (CheiaNumelui:
// composed, without white space at its ends, ş ţ as ș ț, ignoring case). When only that key finds them and it
// finds several, none is taken: they are all kept, in the host's order, for the refusal that names them.
struct AtributCautat {
    bool gasit = false;
    AtributCuNume atribut{};
    std::vector<AtributCuNume> asemanatoare;
};

// The search by name over a list of attributes, made once for many names.
class AtributeDupaNume {
public:
    explicit AtributeDupaNume(std::vector<AtributCuNume> atribute);
    AtributCautat Cauta(const GS::UniString& nume) const;

private:
    std::vector<AtributCuNume> atribute_;
    std::unordered_map<std::u16string, std::size_t> exacte_, litere_mici_;  // the first of each, in the list's order
    std::unordered_map<std::u16string, std::vector<std::size_t>> chei_;
};

// The search over ListeazaAtributele: so the host's own layer answers to "ARCHICAD Layer" in any letter case.
AtributCautat CautaAtributul(API_AttrTypeID tip, std::string_view nume);

// The same search straight over the host's list, names as the host stores them: the host's own layer is not found
// by a name. It stops at the exact name.
AtributCautat CautaAtributulInGazda(API_AttrTypeID tip, std::string_view nume);

// The search of CautaAtributul for a name a transfer file brings (its fills, line types, materials): the record
// found, copied into `gasit`, with its own name, as listed, into `numele` when given; when the key alone finds
// several, the first of them in the host's order, so the file's element takes one of them rather than failing. A
// name a request gives goes through HotarasteNumele instead, which names the look-alikes. False, `gasit` untouched,
// when none.
bool GasesteAtributul(API_AttrTypeID tip, std::string_view nume, API_Attribute& gasit, GS::UniString* numele = nullptr);

// The index as a plain signed 32-bit number, for maps and comparisons.
constexpr std::int32_t IndexCaNumar(API_AttributeIndex index) { return static_cast<std::int32_t>(index); }

}  // namespace setari

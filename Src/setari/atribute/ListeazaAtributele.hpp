#pragma once
// The project's attributes of one type with their names, and the search of one by name. Names are compared
// whole, after both sides are lower-cased as the host lower-cases them, without trimming; the first match in the
// host's order wins. Main thread; nothing is kept between calls.
#include <string_view>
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

// The first attribute of the list above whose name is `nume` as a person sees it (CheiaNumelui: composed, without
// white space at its ends, ignoring case), copied into `gasit`, with its own name, as listed, into `numele` when
// given; so the host's own layer answers to "ARCHICAD Layer". False, `gasit` untouched, when none.
bool GasesteAtributul(API_AttrTypeID tip, std::string_view nume, API_Attribute& gasit, GS::UniString* numele = nullptr);

// The same search (the same key) straight over the host's list, stopping at the first match: names as the host
// stores them, so the host's own layer is not found by a name.
bool CautaAtributulDupaNume(API_AttrTypeID tip, std::string_view nume, API_Attribute& gasit);

// The index as a plain signed 32-bit number, for maps and comparisons.
constexpr std::int32_t IndexCaNumar(API_AttributeIndex index) { return static_cast<std::int32_t>(index); }

}  // namespace setari

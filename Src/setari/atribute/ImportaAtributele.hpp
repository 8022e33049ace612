#pragma once
// The attribute import's plan: the source file found, its pen sets, line types, fills and zone categories read
// through the host, their names compared with the open project's, and what would be created and what replaced.
// Nothing in the project changes here. Main thread; a plan lives for one call of the section's propose or apply.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Atribute.hpp"
#include "Api/GS/UniString.hpp"
#include "setari/SchimbareSetare.hpp"

namespace setari {

// The kinds the import handles, in this order: the key of `tipuri` and the host's attribute type.
struct TipDeImport {
    std::string_view cheie;
    API_AttrTypeID tip;
};
inline constexpr TipDeImport kTipuriDeImport[] = {
    {"creioane", API_PenTableID},
    {"linii", API_LinetypeID},
    {"hasuri", API_FilltypeID},
    {"categorii_zone", API_ZoneCatID},
};

// One source attribute the import brings: its kind's row and its name; for a replacement, the project's attribute
// it replaces, as the look-up by name found it (or the name an earlier operation of the request makes).
struct AtributDeAdus {
    const TipDeImport* tip;
    GS::UniString nume;
    AtributAles tinta{};
};

struct PlanImportAtribute {
    std::map<API_AttrTypeID, API_AtributeDinFisier> sursa;  // what the source gave, with its definition data
    std::vector<AtributDeAdus> de_creat;
    std::vector<AtributDeAdus> de_inlocuit;
    // Source attributes left alone because an earlier one of the source, of the same kind, has the same name as a
    // person sees it: counted among the same-named.
    std::vector<AtributDeAdus> gemeni;
    std::int32_t cu_acelasi_nume = 0;
    std::int32_t facute_de_cerere = 0;  // of those, names earlier operations of the request make
    std::int32_t refuzate = 0;  // asked for, but named with a hidden character or past the host's length: left out
    std::string amprenta_fisierului;  // SHA-256 of the source file's bytes as read before the host read it
};

// What an import asks: the source by its id, the kinds in the table's order (all four when it names none), the
// masks that select the names (every name when none), and whether attributes of the same name are replaced.
struct CerereImportAtribute {
    std::string sursa;
    std::vector<const TipDeImport*> tipuri;
    std::vector<std::string> masti;
    bool suprascrie = false;
};

// Reads the operation's `sursa`, `tipuri`, `nume` (the masks, each read as a name) and `suprascrie`: "" or the
// refusal, the one of an unknown kind included.
std::string CitesteCerereaImportului(const rapidjson::Value& op, CerereImportAtribute& cerere);

// Plans the import the request asks for into `plan` (empty) and names the source in `eticheta`: "" or the text
// that refuses it. A source name is the project's attribute when the look-up by name finds it there (or among the
// names earlier operations of the request make); one the key alone finds several times is refused when
// `suprascrie` would replace it. The source's definition data then belong to the plan (ElibereazaAtributeleSursei).
std::string ImportaAtributele(const CerereImportAtribute& cerere, PlanImportAtribute& plan, std::string& eticheta);

// Whether the masks select the name: one of them matches it ignoring case; every name when there are none.
bool NumeleEsteCerut(const std::vector<std::string>& masti, const GS::UniString& nume);

// The record's name: the string it points at when that is not empty, else its 8-bit name (UTF-8).
GS::UniString NumeleDinAtribut(const API_Attribute& atribut);

// The kinds the import does not bring, and why: what the section's read says and the refusal of another kind.
std::string_view CeNuSeAduce();

// Gives the host back the definition data of every source attribute of the plan, and forgets them.
void ElibereazaAtributeleSursei(PlanImportAtribute& plan);

}  // namespace setari

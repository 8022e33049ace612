#pragma once
// The names that earlier operations of the current change request will create, so that a later operation of the
// same request may use them as if they existed: its own operation runs first. Kept by key: the host's attribute
// type for attributes (1 layers ... 12 building materials), or a number above 1000 for named things that are
// not attributes (1001 property groups, 1003 classification items, 1004 favourites, 1005 and 1006 graphic
// override rules and combinations, 1007 the title-block masters that `cartus` operations of the request made or
// kept, noted as each runs). One registry for the add-on, on the main thread, without a lock; the change
// command empties it when a request starts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Api/GS/UniString.hpp"

namespace setari {

// Keys of the things that are not attributes.
inline constexpr std::int32_t kCheieGrupuriProprietati = 1001;
inline constexpr std::int32_t kCheieClase = 1003;
inline constexpr std::int32_t kCheieFavorite = 1004;
inline constexpr std::int32_t kCheieReguliSuprascriere = 1005;
inline constexpr std::int32_t kCheieCombinatiiSuprascriere = 1006;
inline constexpr std::int32_t kCheieMastereCartus = 1007;

// Forgets every noted name and every noted deletion.
void UitaNumeleCreate();

// Notes that the request creates `nume` (UTF-8; its case kept) under `cheie`. A name noted twice is kept twice.
void NoteazaNumeCreat(std::int32_t cheie, std::string_view nume);

// True when a name noted under `cheie` is `nume` as a person sees it (CheiaNumelui: composed, without white space
// at its ends, ignoring case).
bool EsteNumeCreat(std::int32_t cheie, std::string_view nume);

// How many names noted under `cheie` match the mask, ignoring case (PotrivesteMasca).
std::size_t NumaraNumeCreate(std::int32_t cheie, const GS::UniString& masca);

// The first name noted under `cheie` that matches the mask, as it was noted (UTF-8); "" when none.
std::string PrimulNumeCreat(std::int32_t cheie, const GS::UniString& masca);

// The name noted under `cheie` that a search by `nume` finds: the same characters, else in other letter case,
// else the same as a person sees it (CheiaNumelui); false when none.
bool GasesteNumeleCreat(std::int32_t cheie, std::string_view nume, GS::UniString& notat);

// Every name noted under `cheie` that matches the mask, as it was noted, in the order noted.
std::vector<GS::UniString> NumeleCreate(std::int32_t cheie, const GS::UniString& masca);

// Notes that an operation of the request deletes the attribute of that type and index (0: one an earlier
// operation makes, known by its exact name), and whether an earlier one does.
void NoteazaAtributSters(std::int32_t tip, std::int32_t index, const GS::UniString& nume);
bool EsteAtributSters(std::int32_t tip, std::int32_t index, const GS::UniString& nume);

// The name noted last under `cheie`, as it was noted (UTF-8); "" when none.
std::string UltimulNumeCreat(std::int32_t cheie);

}  // namespace setari

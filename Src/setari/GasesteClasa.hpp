#pragma once
// A classification item found by its id or its name, in the project's classification systems. Main thread.
#include <string>
#include <string_view>

#include "Api/Clasificari.hpp"
#include "Api/GS/UniString.hpp"

namespace setari {

// How many levels below a system's top items the search goes down.
inline constexpr int kAdancimeMaximaClase = 12;

// Searches the systems in the host's order, each named `sistem` ignoring case (every system when `sistem` is
// ""), for an item whose id, else whose name, is `element` ignoring case; the first system that holds one wins.
// Gives the item's GUID and the label: its id, a blank and its name when it has one, then " (" + the system's
// name + ")". False when nothing matches, `element` is empty or the host gives no systems; `guid` and
// `eticheta` are then untouched.
bool GasesteClasa(std::string_view sistem, std::string_view element, API_Guid& guid, std::string& eticheta);

// Depth first in the host's order: each item's id, then its name, lower-cased, is compared with `cautat` (already
// lower-cased); a match is copied into `gasit`. The items that do not match are searched below, while `adancime`
// is below kAdancimeMaximaClase; a level the host refuses is passed over.
bool CautaClasaInArbore(const API_ListaElementeClasificare& elemente, const GS::UniString& cautat,
                        API_ClassificationItem& gasit, int adancime);

}  // namespace setari

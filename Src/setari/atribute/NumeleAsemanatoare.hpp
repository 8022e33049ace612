#pragma once
// The refusal of a name that only looks like several of the project's: each named with its index and what tells
// it apart from the plain spelling, so that the user can pick one by its exact name.
#include <string>
#include <string_view>
#include <vector>

#include "setari/atribute/ListeazaAtributele.hpp"

namespace setari {

// What sets the name apart from the same name written plainly (composed, without white space at its ends, with
// ș ț): "cu spațiu la sfârșit", "scris descompus" ...; "" when nothing.
std::string CeDeosebesteNumele(const GS::UniString& nume);

// "„Mobilier” (indexul 9) și „Mobilier ” (indexul 11: cu spațiu la sfârșit)", in the order given.
std::string EnumeraAsemanatoarele(const std::vector<AtributCuNume>& asemanatoare);

// "„nume” seamănă cu mai multe: " + the list + "; dă numele exact al unuia".
std::string RefuzulAsemanatoarelor(std::string_view nume, const std::vector<AtributCuNume>& asemanatoare);

}  // namespace setari

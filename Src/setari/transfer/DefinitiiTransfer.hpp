#pragma once
// The fill and line-type definitions of a transfer file ("definitii"): the pattern of every vector and symbol
// fill and of every solid and dashed line type the project has, written so that a project lacking one can build
// it again under the same name; and the two builders, which the import calls for a name the project lacks.
// Main thread; the builders run inside the change command's undo step.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Atribute.hpp"
#include "json/ScriitorJson.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"

namespace setari {

// The object of "definitii": "hasuri", then "linii".
void ScrieDefinitiile(comenzi::Scriitor& scriitor);
// One fill's object, when it is a vector or a symbol fill whose pattern the host gives; else nothing.
void ScrieDefinitiaHasurii(comenzi::Scriitor& scriitor, const AtributCuNume& hasura);
// One line type's object, when it is solid, or dashed with the dashes the host gives; else nothing.
void ScrieDefinitiaLiniei(comenzi::Scriitor& scriitor, const AtributCuNume& linie);
// A number written whole (a whole number as 3.0), null when it is not finite, so the file stays JSON; a point
// as [x, y] of two such; the numbers as one JSON array of them. Shared by the writers of the transfer file.
void ScrieNumarIntreg(comenzi::Scriitor& scriitor, double x);
void ScriePunct(comenzi::Scriitor& scriitor, const API_Coord& c);
void ScrieListaDeNumere(comenzi::Scriitor& scriitor, const double* inceput, const double* sfarsit);

// A name of an entry of the file, read apart from the entry's other members: "" and the name ("" when not given),
// else the refusal of one that does not show as itself, so that the caller refuses the entry and goes on.
std::string NumeleDinFisier(const rapidjson::Value& intrare, std::string_view cheie, std::string& nume);
// [x, y] of `cheie` in an entry of the file: two numbers that look like metres (ArataAMetri); false, `c`
// untouched, for anything else.
bool CitestePerecheaDinFisier(const rapidjson::Value& obiect, std::string_view cheie, API_Coord& c);
// The integers of `cheie` in an entry of the file, each written without fraction and fitting 32 bits, appended to
// `intregi`; false when the list is missing or none, or holds anything else.
bool CitesteIntregiiDinFisier(const rapidjson::Value& obiect, std::string_view cheie, std::vector<std::int32_t>& intregi);

// The first entry of `definitii` (an array) whose "nume" is `nume` byte for byte; nullptr when none.
const rapidjson::Value* GasesteDefinitia(const rapidjson::Value& definitii, std::string_view nume);
// That entry has "plina": true.
bool EsteDefinitiePlina(const rapidjson::Value& linii, std::string_view nume);

// The fill or line type `nume` created from its definition; false, nothing created, when there is none, it does
// not hold together, it is a solid line type, or the host refuses it. `index` is the new one's.
bool ConstruiesteHasura(const rapidjson::Value& hasuri, std::string_view nume, API_AttributeIndex& index);
bool ConstruiesteTipulDeLinie(const rapidjson::Value& linii, std::string_view nume, API_AttributeIndex& index);

}  // namespace setari

#pragma once
// The small helpers with which the change engine words its sentences. Main thread for those that ask the host.
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "Api/Atribute.hpp"
#include "Api/Elemente.hpp"

namespace modelare {

// "%.2f" with a decimal point: 2.5 gives "2.50", -0.5 gives "-0.50".
std::string FormateazaCuPunct(double x);

// A point in a sentence: "(2.00; 3.50)".
std::string NumestePunctul(double x, double y);

// The ASCII capitals A to Z made lower case; every other byte unchanged.
std::string ScrieCuLitereMici(std::string text);

// "„" + the attribute's name + "”", or "?" when the host does not give the attribute.
std::string NumesteAtributul(API_AttrTypeID tip, std::int32_t index);

// The element type's Romanian noun with its article: "peretele", "ușa", ..., "elementul" for the others.
std::string NumesteFelulElementului(std::uint32_t tip);

// The first 8 characters of the GUID's text form and "…".
std::string NumesteScurtElementul(const API_Guid& guid);

// The value as compact JSON text.
std::string ScrieJsonInText(const rapidjson::Value& valoare);

}  // namespace modelare

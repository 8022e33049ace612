#pragma once
// The points of a modelling operation, each written [x, y] in metres in the plan's coordinates. The readers
// append to the caller's list (passed empty) and answer "" when the input is good, else the Romanian refusal;
// beyond the form and the count, each point must look like metres (ArataAMetri.hpp).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"

namespace modelare {

// The most points one list of them holds.
inline constexpr std::size_t kCelMultPuncte = 400;

// `cheie` as [[x, y], ...]: at most kCelMultPuncte points, counted before a point is read, and at least
// `minim`; entries after the second of a point are ignored. On a bad point the points before it stay in the list.
// A point far beyond any building is refused with kNuArataAMetri.
std::string CitestePuncte(const rapidjson::Value& obiect, std::string_view cheie, std::size_t minim,
                          std::vector<API_Coord>& puncte);

// One point, always wrapped: [[x, y]]; further points are accepted and ignored. Every refusal of the form is the
// one sentence "dai `<cheie>`: [[x, y]] în metri"; a point far beyond any building gets kNuArataAMetri.
std::string CitestePunct(const rapidjson::Value& obiect, std::string_view cheie, API_Coord& punct);

}  // namespace modelare

#pragma once
// What the text operations share: the words and the letter height of an operation, and the short quoted form
// of a text in a sentence.
#include <string>

#include <rapidjson/document.h>

namespace modelare {

// `text`: at most 4000 bytes as received, carriage returns then dropped (lines part at line feeds). Required,
// an empty or absent one is refused; else it may be empty.
std::string CitesteTextul(const rapidjson::Value& operatie, std::string& text, bool obligatoriu);

// `marime`, the letter height in mm on paper, 0.5 to 50 when given; absent leaves `marime` as it is.
std::string CitesteMarimea(const rapidjson::Value& operatie, double& marime);

// The text's first line quoted, cut to 57 bytes and "..." when longer than 60 (never inside a character), and
// the count of the lines after it when there are any besides line feeds at the end.
std::string RezumaTextul(const std::string& text);

}  // namespace modelare

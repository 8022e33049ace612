#pragma once
// A number member read as the text of its integer part, for a number the service may send either as a text or as
// a JSON number (a cadastral number): its digits as written, whatever their size.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace comenzi {

// The member's integer part in decimal: a 64-bit integer exactly, any other finite number truncated toward zero
// from its own digits (never through a cast its size could make undefined), "-0" written "0". False, `iesire`
// untouched, for a member missing, not a number or not finite.
bool IaParteaIntreaga(const rapidjson::Value& obiect, std::string_view cheie, std::string& iesire);

}  // namespace comenzi

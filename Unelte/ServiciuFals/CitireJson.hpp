#pragma once
// Reading the add-on's request bodies: parsed once, members read as texts or written back as JSON.
#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace serviciu_fals {

// The body parsed; an object only when it is valid JSON with an object root, else null.
rapidjson::Document CitesteObiect(std::string_view corp);

// The member's text; "" when the root is no object, the member is absent or not a text.
std::string TextMembru(const rapidjson::Value& obiect, const char* nume);

// The value written back as compact JSON text.
std::string JsonCompact(const rapidjson::Value& valoare);

// The text as a JSON string literal.
std::string InGhilimele(std::string_view text);

}  // namespace serviciu_fals

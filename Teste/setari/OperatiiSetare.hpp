#pragma once
// What the tests of the attribute sections write their requests with and compare replies by.
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace teste {

// One "setare" operation of `sectiune` with `actiune` and the other members, given as JSON text.
inline std::string Setare(const std::string& sectiune, const std::string& actiune, const std::string& rest) {
    return R"({"tip":"setare","sectiune":")" + sectiune + R"(","actiune":")" + actiune + "\"," + rest + "}";
}

// The value as compact JSON text.
inline std::string TextJson(const rapidjson::Value& valoare) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    valoare.Accept(scriitor);
    return text.GetString();
}

}  // namespace teste

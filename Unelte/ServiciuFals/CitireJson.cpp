/*
 * Wraps RapidJSON for the fake service: request bodies are parsed into a document of their own,
 * and values or texts are written back as JSON. Bad input gives null or an empty text, not an
 * error.
 */
#include "ServiciuFals/CitireJson.hpp"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace serviciu_fals {

rapidjson::Document CitesteObiect(std::string_view corp) {
    rapidjson::Document document;
    // Iterative parsing: the bodies come from the program under test and may be anything.
    document.Parse<rapidjson::kParseIterativeFlag>(corp.data(), corp.size());
    // An array such as [1] parses well but becomes null too, so TextMembru then answers "" for any
    // name.
    if (document.HasParseError() || !document.IsObject()) document.SetNull();
    return document;
}

std::string TextMembru(const rapidjson::Value& obiect, const char* nume) {
    if (!obiect.IsObject()) return {};
    const auto membru = obiect.FindMember(nume);
    if (membru == obiect.MemberEnd() || !membru->value.IsString()) return {};
    return {membru->value.GetString(), membru->value.GetStringLength()};
}

std::string JsonCompact(const rapidjson::Value& valoare) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    valoare.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

std::string InGhilimele(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The writer adds the quotes and escapes what needs it: a"b becomes "a\"b".
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace serviciu_fals

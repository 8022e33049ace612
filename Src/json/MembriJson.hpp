#pragma once
// Readers of one member of a parsed JSON object, with a fallback: the lenient forms of the operation reader
// (CitireOperatie.hpp) are made of them. A value that is not an object, and a missing member, read as not given;
// the first member of a name counts. They never throw and leave the out argument alone when the member is not
// given as asked.
//
// They are the reader's own: elsewhere a member is read through the reader, which names it, its type and its
// path, so a call of them outside Src/json does not build.
#ifndef KERVO_JSON_INTERIOR
#error "json/MembriJson.hpp is the JSON reader's own (Src/json): read members through comenzi::CitireOperatie"
#endif
#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace comenzi {

// The first member of that name, null included; nullptr when there is none.
const rapidjson::Value* IaMembru(const rapidjson::Value& valoare, std::string_view cheie);
// There, null included: the caller named the option.
inline bool ExistaMembru(const rapidjson::Value& valoare, std::string_view cheie) {
    return IaMembru(valoare, cheie) != nullptr;
}
// There and not null.
bool AreMembru(const rapidjson::Value& valoare, std::string_view cheie);
// A JSON true or false.
bool IaBool(const rapidjson::Value& valoare, std::string_view cheie, bool& iesire);
// The member is JSON true (1, "da" and the like are not).
inline bool EsteAdevarat(const rapidjson::Value& valoare, std::string_view cheie) {
    bool adevarat = false;
    return IaBool(valoare, cheie, adevarat) && adevarat;
}
// An integer written without fraction or exponent that fits 32 bits.
bool IaIntreg(const rapidjson::Value& valoare, std::string_view cheie, std::int32_t& iesire);
// An integer written without fraction or exponent that fits 64 bits.
bool IaIntreg64(const rapidjson::Value& valoare, std::string_view cheie, std::int64_t& iesire);
// Any number, as a double: the out value is set for every number, the result is true only when it is finite.
bool IaNumar(const rapidjson::Value& valoare, std::string_view cheie, double& iesire);
// A string member's bytes up to its first zero character; "" for anything else.
std::string IaText(const rapidjson::Value& valoare, std::string_view cheie);
// A string member, every byte of it (a zero character included); false for anything else.
bool IaTextIntreg(const rapidjson::Value& valoare, std::string_view cheie, std::string& iesire);
// An array.
bool AreLista(const rapidjson::Value& valoare, std::string_view cheie);
// An array with at least one element.
bool AreListaNevida(const rapidjson::Value& valoare, std::string_view cheie);
// The same reading, under the name the outside-drawings operations know it by.
inline std::string CitesteTextOptional(const rapidjson::Value& obiect, std::string_view cheie) {
    return IaText(obiect, cheie);
}

}  // namespace comenzi

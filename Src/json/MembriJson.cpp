/*
 * Finds a member by name and converts it to a plain C++ value. IaMembru does the search; the other
 * functions call it and check the RapidJSON type before the matching getter, because those getters
 * assert on a value of another type. No state is kept between calls, and the pointer IaMembru
 * returns points into the caller's document, so it is good only while that document lives
 * unchanged.
 */
#include "json/MembriJson.hpp"

#include <cmath>
#include <cstring>

namespace comenzi {

const rapidjson::Value* IaMembru(const rapidjson::Value& valoare, std::string_view cheie) {
    if (!valoare.IsObject()) return nullptr;
    // A linear scan from the front: {"a":1,"a":2} gives 1 for "a". Names compare with their
    // lengths, so a zero character inside a key does not end it.
    for (auto m = valoare.MemberBegin(); m != valoare.MemberEnd(); ++m)
        if (std::string_view(m->name.GetString(), m->name.GetStringLength()) == cheie) return &m->value;
    return nullptr;
}

bool AreMembru(const rapidjson::Value& valoare, std::string_view cheie) {
    const rapidjson::Value* membru = IaMembru(valoare, cheie);
    return membru != nullptr && !membru->IsNull();
}

bool IaBool(const rapidjson::Value& valoare, std::string_view cheie, bool& iesire) {
    const rapidjson::Value* membru = IaMembru(valoare, cheie);
    if (membru == nullptr || !membru->IsBool()) return false;
    iesire = membru->GetBool();
    return true;
}

bool IaIntreg(const rapidjson::Value& valoare, std::string_view cheie, std::int32_t& iesire) {
    const rapidjson::Value* membru = IaMembru(valoare, cheie);
    // The test goes by how the number is stored: 2147483648 is past the range and 5.0 is a double,
    // so both fail.
    if (membru == nullptr || !membru->IsInt()) return false;
    iesire = membru->GetInt();
    return true;
}

bool IaIntreg64(const rapidjson::Value& valoare, std::string_view cheie, std::int64_t& iesire) {
    const rapidjson::Value* membru = IaMembru(valoare, cheie);
    if (membru == nullptr || !membru->IsInt64()) return false;
    iesire = membru->GetInt64();
    return true;
}

bool IaNumar(const rapidjson::Value& valoare, std::string_view cheie, double& iesire) {
    const rapidjson::Value* membru = IaMembru(valoare, cheie);
    if (membru == nullptr || !membru->IsNumber()) return false;
    iesire = membru->GetDouble();
    // The value is already written here, so an infinity reaches the caller's variable along with
    // the false result.
    return std::isfinite(iesire);
}

std::string IaText(const rapidjson::Value& valoare, std::string_view cheie) {
    const rapidjson::Value* membru = IaMembru(valoare, cheie);
    if (membru == nullptr || !membru->IsString()) return {};
    const char* text = membru->GetString();
    return std::string(text, strnlen(text, membru->GetStringLength()));
}

bool IaTextIntreg(const rapidjson::Value& valoare, std::string_view cheie, std::string& iesire) {
    const rapidjson::Value* membru = IaMembru(valoare, cheie);
    if (membru == nullptr || !membru->IsString()) return false;
    iesire.assign(membru->GetString(), membru->GetStringLength());
    return true;
}

bool AreLista(const rapidjson::Value& valoare, std::string_view cheie) {
    const rapidjson::Value* membru = IaMembru(valoare, cheie);
    return membru != nullptr && membru->IsArray();
}

bool AreListaNevida(const rapidjson::Value& valoare, std::string_view cheie) {
    const rapidjson::Value* membru = IaMembru(valoare, cheie);
    // Empty() is valid only on an array, so the type test has to come first.
    return membru != nullptr && membru->IsArray() && !membru->Empty();
}

}  // namespace comenzi

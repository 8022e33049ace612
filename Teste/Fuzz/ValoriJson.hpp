#pragma once
// What the JSON fuzz targets hold the add-on's JSON against: the same value, member by member in order (a
// name may stand twice in an object, which RapidJSON's own comparison does not tell apart), every number the
// same.
#include <string_view>

#include <rapidjson/document.h>

#include "json/ParseazaJson.hpp"

namespace fuzz {

inline bool ValoriEgale(const rapidjson::Value& a, const rapidjson::Value& b) {
    if (a.GetType() != b.GetType()) return false;
    if (a.IsNumber()) {
        if (a.IsInt64() || b.IsInt64()) return a.IsInt64() && b.IsInt64() && a.GetInt64() == b.GetInt64();
        if (a.IsUint64() || b.IsUint64()) return a.IsUint64() && b.IsUint64() && a.GetUint64() == b.GetUint64();
        return a.GetDouble() == b.GetDouble();
    }
    if (a.IsObject()) {
        if (a.MemberCount() != b.MemberCount()) return false;
        for (auto m = a.MemberBegin(), n = b.MemberBegin(); m != a.MemberEnd(); ++m, ++n)
            if (m->name != n->name || !ValoriEgale(m->value, n->value)) return false;
        return true;
    }
    if (a.IsArray()) {
        if (a.Size() != b.Size()) return false;
        for (rapidjson::SizeType i = 0; i < a.Size(); ++i)
            if (!ValoriEgale(a[i], b[i])) return false;
        return true;
    }
    return a == b;  // strings, true, false, null
}

// Both texts parse, to the same value.
inline bool AcelasiJson(std::string_view a, std::string_view b) {
    rapidjson::Document da, db;
    return comenzi::ParseazaJson(a, da) && comenzi::ParseazaJson(b, db) && ValoriEgale(da, db);
}

}  // namespace fuzz

/*
 * Turns a number member into decimal text by the first form that fits: signed 64-bit, unsigned
 * 64-bit, then truncated double.
 */
#include "json/ParteaIntreaga.hpp"

#include <cmath>
#include <cstdio>

#include "json/MembriJson.hpp"

namespace comenzi {

bool IaParteaIntreaga(const rapidjson::Value& obiect, std::string_view cheie, std::string& iesire) {
    const rapidjson::Value* v = IaMembru(obiect, cheie);
    if (v == nullptr || !v->IsNumber()) return false;
    if (v->IsInt64()) {
        iesire = std::to_string(v->GetInt64());
        return true;
    }
    if (v->IsUint64()) {
        iesire = std::to_string(v->GetUint64());
        return true;
    }
    const double d = v->GetDouble();
    if (!std::isfinite(d)) return false;
    // The largest double has 309 integer digits, so sign and terminator fit too; -0.4 truncates to
    // "-0" and ends as "0".
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(d));
    iesire = std::string(text) == "-0" ? "0" : text;
    return true;
}

}  // namespace comenzi

#pragma once
// What the JSON fuzz targets hold the add-on's JSON against, with room for the two faults of its number
// reading that are not fixed yet (Teste/Fuzz/defecte/README.md):
// - comenzi::ParseazaJson reads numbers in RapidJSON's default precision, up to 3 units in the last place
//   away from the nearest double, so a fraction written in full may read back a few units off and its text
//   change: AcelasiJson lets a double differ by kUlpIngaduiti, every other value must be the same;
// - it takes a number too large for a double as an infinity, which no JSON text can hold: the targets leave
//   out the inputs that hold one (NumereFinite).
// Both are stepped around only as DefecteCunoscute.hpp says.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <rapidjson/document.h>

#include "DefecteCunoscute.hpp"
#include "baza/ParseazaJson.hpp"

namespace fuzz {

inline constexpr std::uint64_t kUlpIngaduiti = 4;

// How many doubles lie between the two (both finite).
inline std::uint64_t DistantaInUlp(double a, double b) {
    const auto ordonat = [](double x) {
        const auto biti = std::bit_cast<std::int64_t>(x);
        return biti < 0 ? INT64_MIN - biti : biti;  // negative numbers counted down from zero
    };
    const std::int64_t x = ordonat(a), y = ordonat(b);
    return x > y ? static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y)
                 : static_cast<std::uint64_t>(y) - static_cast<std::uint64_t>(x);
}

inline bool ValoriApropiate(const rapidjson::Value& a, const rapidjson::Value& b) {
    if (a.GetType() != b.GetType()) return false;
    if (a.IsNumber()) {
        if (a.IsInt64() || b.IsInt64()) return a.IsInt64() && b.IsInt64() && a.GetInt64() == b.GetInt64();
        if (a.IsUint64() || b.IsUint64()) return a.IsUint64() && b.IsUint64() && a.GetUint64() == b.GetUint64();
        return DistantaInUlp(a.GetDouble(), b.GetDouble()) <= (DefectCunoscut(true) ? kUlpIngaduiti : 0);
    }
    if (a.IsObject()) {
        if (a.MemberCount() != b.MemberCount()) return false;
        for (auto m = a.MemberBegin(), n = b.MemberBegin(); m != a.MemberEnd(); ++m, ++n)
            if (m->name != n->name || !ValoriApropiate(m->value, n->value)) return false;
        return true;
    }
    if (a.IsArray()) {
        if (a.Size() != b.Size()) return false;
        for (rapidjson::SizeType i = 0; i < a.Size(); ++i)
            if (!ValoriApropiate(a[i], b[i])) return false;
        return true;
    }
    return a == b;  // strings, true, false, null
}

// No number in the value is infinite.
inline bool NumereFinite(const rapidjson::Value& valoare) {
    if (valoare.IsNumber()) return std::isfinite(valoare.GetDouble());
    if (valoare.IsObject()) {
        for (auto m = valoare.MemberBegin(); m != valoare.MemberEnd(); ++m)
            if (!NumereFinite(m->value)) return false;
    }
    if (valoare.IsArray()) {
        for (const auto& element : valoare.GetArray())
            if (!NumereFinite(element)) return false;
    }
    return true;
}

// Both texts parse, to the same value.
inline bool AcelasiJson(std::string_view a, std::string_view b) {
    rapidjson::Document da, db;
    return comenzi::ParseazaJson(a, da) && comenzi::ParseazaJson(b, db) && ValoriApropiate(da, db);
}

}  // namespace fuzz

#pragma once
// The element kinds the read commands know, by the plural noun the assistant uses, and the Romanian nouns
// for counting them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TipElementCunoscut {
    std::string_view cheie;
    short tip;  // the host's element type number
};

inline constexpr std::array<TipElementCunoscut, 16> TipuriElemente{{
    {"zone", 17},        {"pereti", 1},    {"usi", 5},         {"ferestre", 4},
    {"stalpi", 2},       {"grinzi", 3},    {"plansee", 8},     {"acoperisuri", 9},
    {"scari", 47},       {"balustrade", 51}, {"obiecte", 6},   {"invelitori", 43},
    {"hasuri", 18},      {"linii", 19},    {"polilinii", 20},  {"arce", 21},
}};

// The key of a host element type; "altele" for a type in no row.
std::string_view CheiaTipului(short tip);

// n, a blank and the noun: the singular for 1, else the plural; "element" / "elemente" for a key without nouns.
std::string TextNumarElemente(std::string_view cheie, std::int64_t n);

#pragma once
// The value of a JSON number, read from its text. The JSON readers take numbers from the parser as text and
// convert them here, so that every number is the one its digits name: an integer stays whole, any other is
// the nearest double. Plain code shared by the add-on and the stand-in host; nothing throws.
#include <cstdint>
#include <string_view>
#include <variant>

namespace platforma {

// An integer (no fraction, no exponent) that fits in 64 bits, else the nearest double: ±infinity above the
// range of a double, ±0 below it.
using NumarJson = std::variant<std::int64_t, std::uint64_t, double>;

// `text` must follow JSON's number grammar (the parser has checked it).
NumarJson CitesteNumarJson(std::string_view text);

// Hands the number to a SAX handler (RapidJSON's calls) as the parser would.
template <typename Tinta>
bool DaNumarul(std::string_view text, Tinta& tinta) {
    const NumarJson numar = CitesteNumarJson(text);
    if (const auto* intreg = std::get_if<std::int64_t>(&numar)) return tinta.Int64(*intreg);
    if (const auto* natural = std::get_if<std::uint64_t>(&numar)) return tinta.Uint64(*natural);
    return tinta.Double(std::get<double>(numar));
}

}  // namespace platforma

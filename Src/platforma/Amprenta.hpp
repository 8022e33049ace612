#pragma once
// SHA-256 digests and their text form, the fingerprints the add-on compares exactly as texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platforma {

using Sha256 = std::array<std::uint8_t, 32>;

// SHA-256 of the bytes; false when the digest cannot be computed (inputs of 4 GiB or more among them).
bool CalculeazaSha256(std::string_view octeti, Sha256& iesire);

// The digest as 64 lower-case hexadecimal digits; "" when it cannot be computed.
std::string CalculeazaAmprentaHex(std::string_view octeti);

}  // namespace platforma

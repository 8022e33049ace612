#pragma once
// The host's GUID: 16 bytes, written as "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" in upper-case hexadecimal.
#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace GS {

class Guid {
public:
    Guid() = default;
    explicit Guid(const std::array<std::uint8_t, 16>& octeti) : octeti_(octeti) {}

    // Parses the 36-character form (either letter case); false leaves the GUID null.
    bool DinText(std::string_view text);
    std::string InText() const;  // the 36-character upper-case form
    bool IsNull() const { return octeti_ == std::array<std::uint8_t, 16>{}; }
    const std::array<std::uint8_t, 16>& Octeti() const { return octeti_; }

    friend bool operator==(const Guid&, const Guid&) = default;
    friend std::strong_ordering operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> octeti_{};
};

struct GuidHash {
    std::size_t operator()(const Guid& g) const noexcept;
};

}  // namespace GS

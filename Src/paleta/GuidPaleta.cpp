#include "paleta/GuidPaleta.hpp"

namespace paleta {

const GS::Guid& GuidPaleta() {
    static const GS::Guid guid = [] {
        GS::Guid g;
        g.DinText("6B2C9E41-7F3A-4D8B-9A51-3C0E2D7B8A64");
        return g;
    }();
    return guid;
}

std::int32_t ReferintaPaletei() {
    // The octets are in text order; the in-memory layout keeps the first field as one word, the second and
    // third fields side by side in little-endian order, and the last eight octets as they are.
    const auto& o = GuidPaleta().Octeti();
    const auto mic = [&o](int i) {
        return static_cast<std::uint32_t>(o[i]) | static_cast<std::uint32_t>(o[i + 1]) << 8 |
               static_cast<std::uint32_t>(o[i + 2]) << 16 | static_cast<std::uint32_t>(o[i + 3]) << 24;
    };
    const std::uint32_t primul = static_cast<std::uint32_t>(o[0]) << 24 | static_cast<std::uint32_t>(o[1]) << 16 |
                                 static_cast<std::uint32_t>(o[2]) << 8 | o[3];
    const std::uint32_t al_doilea = (static_cast<std::uint32_t>(o[4]) << 8 | o[5]) |
                                    (static_cast<std::uint32_t>(o[6]) << 8 | o[7]) << 16;
    return static_cast<std::int32_t>(primul + al_doilea + mic(8) + mic(12));
}

}  // namespace paleta

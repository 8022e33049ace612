/*
 * Draws sixteen random bytes, then overwrites the six bits that mark a version 4 GUID: four in
 * byte 6, two in byte 8.
 */
#include "setari/GuidNou.hpp"

#include <array>
#include <cstdint>

#include "platforma/Sistem.hpp"

namespace setari {

bool GuidNou(API_Guid& guid) {
    std::array<std::uint8_t, 16> octeti{};
    if (!platforma::CitesteOctetiAleatori(octeti.data(), octeti.size())) return false;
    // The low four bits stay random: 0xB7 becomes 0x47.
    octeti[6] = static_cast<std::uint8_t>((octeti[6] & 0x0F) | 0x40);
    octeti[8] = static_cast<std::uint8_t>((octeti[8] & 0x3F) | 0x80);
    guid = API_Guid(octeti);
    return true;
}

}  // namespace setari

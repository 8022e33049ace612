#include "Simulata/GuidNou.hpp"

#include <array>
#include <cstdint>
#include <mutex>
#include <random>

namespace simulata {

GS::Guid GuidNou() {
    // One generator seeded once from the system; GUIDs only need to differ, not to be secret.
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> octeti{};
    {
        const std::lock_guard<std::mutex> blocare(mutex);
        for (std::size_t i = 0; i < octeti.size(); i += 8) {
            const std::uint64_t valoare = generator();
            for (std::size_t j = 0; j < 8; ++j) octeti[i + j] = static_cast<std::uint8_t>(valoare >> (8 * j));
        }
    }
    octeti[6] = static_cast<std::uint8_t>((octeti[6] & 0x0F) | 0x40);
    octeti[8] = static_cast<std::uint8_t>((octeti[8] & 0x3F) | 0x80);
    return GS::Guid(octeti);
}

}  // namespace simulata

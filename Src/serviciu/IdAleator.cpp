/*
 * Builds a short identifier from a prefix character and hexadecimal digits, mixing the steady
 * clock with system random bytes so that calls within the same clock tick still differ in
 * practice.
 */
#include "serviciu/IdAleator.hpp"

#include <chrono>
#include <cstdint>
#include <random>

#include "platforma/Ceas.hpp"
#include "platforma/Sistem.hpp"

namespace legatura {

std::string IdAleator(char prefix, int cifre) {
    const auto ceas = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(platforma::CeasulCurent().AcumStabil().time_since_epoch())
            .count());
    std::uint32_t aleatoare[2] = {0, 0};
    platforma::CitesteOctetiAleatori(aleatoare, sizeof aleatoare);
    const std::uint64_t samanta =
        ceas ^ ((static_cast<std::uint64_t>(aleatoare[1]) << 32) | static_cast<std::uint64_t>(aleatoare[0]));
    std::mt19937_64 generator(samanta);
    std::uint64_t valoare = generator();
    static constexpr char kCifre[] = "0123456789abcdef";
    std::string id(1, prefix);
    // Sixteen digits use up the 64 bits of valoare, hence the cap; a zero or negative cifre gives
    // the prefix alone.
    for (int i = 0; i < cifre && i < 16; ++i, valoare >>= 4) id.push_back(kCifre[valoare & 0x0F]);
    return id;
}

}  // namespace legatura

#include "surse/harta/MarimeaJpeg.hpp"

#include <cstddef>

namespace surse {

namespace {

std::uint16_t Octet(std::string_view o, std::size_t i) { return static_cast<unsigned char>(o[i]); }
std::uint16_t DoiOcteti(std::string_view o, std::size_t i) {
    return static_cast<std::uint16_t>(Octet(o, i) << 8 | Octet(o, i + 1));
}

// The markers that open a frame: C0 to CF but for C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding).
bool EsteCadru(std::uint16_t marcaj) {
    return marcaj >= 0xC0 && marcaj <= 0xCF && marcaj != 0xC4 && marcaj != 0xC8 && marcaj != 0xCC;
}

// Markers that stand alone, with no length after them.
bool FaraLungime(std::uint16_t marcaj) { return marcaj == 0x01 || (marcaj >= 0xD0 && marcaj <= 0xD8); }

}  // namespace

std::optional<MarimeJpeg> CitesteMarimeaJpeg(std::string_view o) {
    std::size_t i = 2;  // past the start of image
    while (i < o.size()) {
        // Bytes between segments are skipped up to the next marker, as decoders do; fill bytes (FF) too.
        if (Octet(o, i) != 0xFF) {
            ++i;
            continue;
        }
        while (i < o.size() && Octet(o, i) == 0xFF) ++i;
        if (i >= o.size()) return std::nullopt;
        const std::uint16_t marcaj = Octet(o, i++);
        if (marcaj == 0x00 || FaraLungime(marcaj)) continue;
        if (marcaj == 0xD9 || marcaj == 0xDA || i + 2 > o.size()) return std::nullopt;  // end, or the scan begins
        const std::uint16_t lungime = DoiOcteti(o, i);
        if (EsteCadru(marcaj)) {
            if (lungime < 7 || i + 7 > o.size()) return std::nullopt;
            return MarimeJpeg{.latime = DoiOcteti(o, i + 5), .inaltime = DoiOcteti(o, i + 3)};
        }
        if (lungime < 2) return std::nullopt;
        i += lungime;
    }
    return std::nullopt;
}

}  // namespace surse

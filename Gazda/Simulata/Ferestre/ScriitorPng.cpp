#include "Simulata/Ferestre/ScriitorPng.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "Simulata/Ferestre/Crc32.hpp"

namespace simulata {

namespace {

std::uint32_t Adler32(const std::string& octeti) {
    std::uint32_t a = 1, b = 0;
    for (const char c : octeti) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

// PNG's numbers: most significant byte first.
void Pune32Mare(std::string& tinta, std::uint32_t valoare) {
    for (int deplasare = 24; deplasare >= 0; deplasare -= 8)
        tinta.push_back(static_cast<char>((valoare >> deplasare) & 0xFFu));
}

// A chunk: its length, its type and data, and the CRC of the two.
void Bucata(std::string& png, const char* tip, const std::string& date) {
    Pune32Mare(png, static_cast<std::uint32_t>(date.size()));
    const std::size_t inceput = png.size();
    png += tip;
    png += date;
    Pune32Mare(png, Crc32(std::string_view(png).substr(inceput)));
}

// The zlib stream of the data in stored deflate blocks of at most 65535 bytes, the last one marked.
std::string Zlib(const std::string& date) {
    std::string flux = "\x78\x01";
    std::size_t pozitie = 0;
    do {
        const std::size_t lungime = std::min<std::size_t>(date.size() - pozitie, 65535);
        const bool ultimul = pozitie + lungime == date.size();
        flux.push_back(ultimul ? '\x01' : '\x00');
        const auto n = static_cast<std::uint16_t>(lungime);
        const auto complement = static_cast<std::uint16_t>(~n);
        for (const std::uint16_t v : {n, complement}) {
            flux.push_back(static_cast<char>(v & 0xFFu));
            flux.push_back(static_cast<char>(v >> 8));
        }
        flux.append(date, pozitie, lungime);
        pozitie += lungime;
    } while (pozitie < date.size());
    Pune32Mare(flux, Adler32(date));
    return flux;
}

}  // namespace

std::string PngRgb(int latime, int inaltime, const std::vector<std::uint8_t>& rgb) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string antet;
    Pune32Mare(antet, static_cast<std::uint32_t>(latime));
    Pune32Mare(antet, static_cast<std::uint32_t>(inaltime));
    antet += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, true colour, deflate, no filter, not interlaced
    Bucata(png, "IHDR", antet);
    // Each row after its filter byte, 0: its bytes as they are.
    const std::size_t rand = static_cast<std::size_t>(latime) * 3;
    std::string date;
    date.reserve((rand + 1) * static_cast<std::size_t>(inaltime));
    for (int y = 0; y < inaltime; ++y) {
        date.push_back('\0');
        date.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::size_t>(y) * rand, rand);
    }
    Bucata(png, "IDAT", Zlib(date));
    Bucata(png, "IEND", "");
    return png;
}

}  // namespace simulata

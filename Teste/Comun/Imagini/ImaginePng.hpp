#pragma once
// A PNG file as the tests look at it: its size, the bit depth and colour type its header declares, and its
// pixels as red, green and blue, read with cairo, apart from the code that wrote it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace teste {

using Rgb = std::array<int, 3>;  // 0..255 each

struct ImaginePng {
    int latime = 0, inaltime = 0;
    int biti = 0, tip_culoare = 0;  // from the header: 8 and 2 for true colour without alpha
    std::vector<Rgb> pixeli;        // rows from the top

    bool Citita() const { return latime > 0 && inaltime > 0; }
    Rgb Pixel(int x, int y) const { return pixeli[static_cast<std::size_t>(y * latime + x)]; }
    Rgb Centru() const { return Pixel(latime / 2, inaltime / 2); }
    // How many pixels have this colour, each part within `abatere` of it (the drawing's rounding).
    std::size_t Cati(const Rgb& culoare, int abatere = 0) const;
};

// An empty picture (not Citita) when the file is not a PNG cairo reads.
ImaginePng CitestePng(const std::filesystem::path& cale);

// A colour of 0..1 parts as the picture keeps it.
Rgb InOcteti(double r, double g, double b);

}  // namespace teste

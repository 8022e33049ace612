#pragma once
// The host's reading of a JPEG file's bytes, to show them as a picture: its size and its pixels, or nothing when
// the bytes are not a JPEG the host can read. libjpeg on Linux, GDI+ on Windows.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace simulata {

struct JpegCitit {
    int latime = 0;
    int inaltime = 0;
    std::vector<std::uint8_t> rgb;  // red, green, blue of each pixel, rows from the top
};

std::optional<JpegCitit> CitesteJpeg(std::span<const unsigned char> octeti);

}  // namespace simulata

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

// `cu_pixeli` false: the bytes are decoded whole, as to show them, but the pixels are not kept (`rgb` stays empty):
// the check of a picture the host is given, which then needs only its size, costs the decoder's memory alone.
std::optional<JpegCitit> CitesteJpeg(std::span<const unsigned char> octeti, bool cu_pixeli = true);

}  // namespace simulata

#pragma once
// A JPEG's size in pixels as its frame header (SOF) states it, read from the markers alone, before any decoding:
// a tiny file may state a picture whose decoding takes minutes and gigabytes.
#include <cstdint>
#include <optional>
#include <string_view>

namespace surse {

struct MarimeJpeg {
    std::uint16_t latime = 0;
    std::uint16_t inaltime = 0;
};

// The first frame header's width and height; none when the bytes end, or the scan starts, before one.
std::optional<MarimeJpeg> CitesteMarimeaJpeg(std::string_view octeti);

}  // namespace surse

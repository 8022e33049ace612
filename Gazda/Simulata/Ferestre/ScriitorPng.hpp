#pragma once
// A PNG file made without a compression library: true colour of 8 bits a part, its picture data held in stored
// (uncompressed) deflate blocks, each chunk's CRC-32 and the data's Adler-32 computed here.
#include <cstdint>
#include <string>
#include <vector>

namespace simulata {

// The file's bytes of a picture `latime` x `inaltime` whose pixels are red, green and blue, rows from the top.
std::string PngRgb(int latime, int inaltime, const std::vector<std::uint8_t>& rgb);

}  // namespace simulata

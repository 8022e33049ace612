#pragma once
// The CRC-32 that zip archives and PNG chunks carry (the reflected polynomial 0xEDB88320), for the exports the
// host writes without a compression library.
#include <cstdint>
#include <string_view>

namespace simulata {

std::uint32_t Crc32(std::string_view octeti);

}  // namespace simulata

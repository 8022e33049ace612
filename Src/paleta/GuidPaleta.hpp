#pragma once
// The palette's identity: the GUID by which the host knows it from one run to the next, and the reference
// number derived from it that the host's control callback receives.
#include <cstdint>

#include "Api/GS/Guid.hpp"

namespace paleta {

const GS::Guid& GuidPaleta();
// The four 32-bit words of the GUID's in-memory layout added, wrapping at 32 bits.
std::int32_t ReferintaPaletei();

}  // namespace paleta

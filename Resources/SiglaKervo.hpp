#pragma once
// The assistant's logo: a 96 × 96 PNG image (8-bit RGB, no alpha) painted on the badge and in its notice
// bubble. Its bytes are the file SiglaKervo.png beside this header, compiled in at build time.
#include <span>

namespace resurse {

std::span<const unsigned char> SiglaKervo();

}  // namespace resurse

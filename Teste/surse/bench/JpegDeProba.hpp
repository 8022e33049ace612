#pragma once
// A real JPEG to give the host: baseline, a smooth gradient of `latura` x `latura` pixels, encoded one row at a
// time so that making it costs next to no memory of the process that measures its own.
#include <string>

namespace bench {

std::string JpegDeProba(int latura);

}  // namespace bench

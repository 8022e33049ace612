#pragma once
#include <string>

namespace citire {

// "_info": the project's name, the host's version and its language; the connection's greeting carries them.
// Reads no parameters.
std::string ComandaInfo(const std::string& parametri);

}  // namespace citire

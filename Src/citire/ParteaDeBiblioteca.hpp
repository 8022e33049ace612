#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace citire {

// The name of the loaded library part with this index (UTF-8); nothing for an index below 1 or a part the host
// does not give. Main thread.
std::optional<std::string> NumeleParteiDeBiblioteca(std::int32_t index);

}  // namespace citire

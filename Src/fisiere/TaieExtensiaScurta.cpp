/*
 * Counts the bytes after the last dot to decide whether the name is cut there.
 */
#include "fisiere/TaieExtensiaScurta.hpp"

namespace fisiere {

std::string TaieExtensiaScurta(std::string_view text) {
    const std::size_t punct = text.rfind('.');
    if (punct == std::string_view::npos || text.size() - punct - 1 > 3) return std::string(text);
    return std::string(text.substr(0, punct));
}

}  // namespace fisiere

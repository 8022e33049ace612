#pragma once
// The notice as the Linux bubble writes it: cut after a whole word and ended by "…" when it does not fit, as
// GDI+'s word trimming does on Windows (pango's own ellipsis falls wherever the last line ends, inside a word).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platforma {

// `text` whole when `incape` takes it; otherwise the longest beginning of it that ends where a word ends and,
// followed by "…", `incape` takes; none when not even the first word with "…" fits. `incape` must take every
// shorter text when it takes a longer one (the cut is searched by halving).
std::optional<std::string> TaiatLaCuvant(std::string_view text, const std::function<bool(const std::string&)>& incape);

}  // namespace platforma

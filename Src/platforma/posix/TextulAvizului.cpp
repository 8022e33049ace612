#include "platforma/posix/TextulAvizului.hpp"

#include <vector>

namespace platforma {

namespace {
// ASCII white space only: every byte of a multi-byte UTF-8 letter is above 0x7F, so a cut there never splits one.
bool EsteSpatiu(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

std::optional<std::string> TaiatLaCuvant(std::string_view text, const std::function<bool(const std::string&)>& incape) {
    if (incape(std::string(text))) return std::string(text);
    // Where words end: before a white space that follows a letter.
    std::vector<std::size_t> capete;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (EsteSpatiu(text[i]) && !EsteSpatiu(text[i - 1])) capete.push_back(i);
    const auto taiat = [&](std::size_t k) { return std::string(text.substr(0, capete[k])) + "\u2026"; };
    // The last word end whose cut fits: cuts that fit come before those that do not.
    std::size_t potrivite = 0, ramase = capete.size();
    while (ramase > 0) {
        const std::size_t jumatate = ramase / 2;
        if (incape(taiat(potrivite + jumatate))) {
            potrivite += jumatate + 1;
            ramase -= jumatate + 1;
        } else {
            ramase = jumatate;
        }
    }
    if (potrivite == 0) return std::nullopt;
    return taiat(potrivite - 1);
}

}  // namespace platforma

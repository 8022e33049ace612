#include "citire/Maximul.hpp"

#include <optional>
#include <algorithm>

namespace citire {

std::int64_t CitesteMaximul(const comenzi::ObiectJson& parametri, std::int64_t implicit, std::int64_t maxim) {
    if (const std::optional<std::int64_t> intreg = parametri.Intreg<std::int64_t>("max"))
        return std::clamp<std::int64_t>(*intreg, 1, maxim);
    // The rest are written with a fraction or an exponent, or are integers too wide for 64 bits, which the
    // parser keeps as doubles: those count by their end.
    const std::optional<double> numar = parametri.Numar("max");
    if (!numar) return implicit;
    constexpr double k2La63 = 9223372036854775808.0;
    const double x = *numar;
    if (x < -k2La63) return 1;
    if (x >= k2La63) return maxim;
    return implicit;
}

}  // namespace citire

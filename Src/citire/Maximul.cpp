#include "citire/Maximul.hpp"

#include <algorithm>

namespace citire {

std::int64_t CitesteMaximul(const comenzi::ObiectJson& parametri, std::int64_t implicit, std::int64_t maxim) {
    const rapidjson::Value* valoare = parametri.Membru("max");
    if (valoare == nullptr || !valoare->IsNumber()) return implicit;
    if (valoare->IsInt64()) return std::clamp<std::int64_t>(valoare->GetInt64(), 1, maxim);
    if (valoare->IsUint64()) return maxim;  // beyond the signed range
    // The rest are written with a fraction or an exponent, or are integers too wide for 64 bits, which the
    // parser keeps as doubles: those count by their end.
    constexpr double k2La63 = 9223372036854775808.0;
    const double x = valoare->GetDouble();
    if (x < -k2La63) return 1;
    if (x >= k2La63) return maxim;
    return implicit;
}

}  // namespace citire

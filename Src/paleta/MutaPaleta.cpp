#include "paleta/MutaPaleta.hpp"

#include <optional>
#include <string_view>

#include "paleta/FereastraPaletei.hpp"

namespace paleta {

namespace {

// A decimal integer after optional white space, as "%d" reads it; nothing when no digit follows. Digits
// beyond what the range check can use only make the number larger, never wrap it.
std::optional<long long> CitesteIntreg(std::string_view& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    const std::size_t cifre = i;
    long long valoare = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (valoare < 1000000) valoare = valoare * 10 + (text[i] - '0');
    }
    if (i == cifre) return std::nullopt;
    text.remove_prefix(i);
    return negativ ? -valoare : valoare;
}

}  // namespace

bool MutaPaleta(const std::string& text) {
    std::string_view rest = text;
    const auto x = CitesteIntreg(rest);
    if (!x || rest.empty() || rest.front() != ',') return true;
    rest.remove_prefix(1);
    const auto y = CitesteIntreg(rest);
    if (!y || (*x == 0 && *y == 0)) return true;
    const auto inLimite = [](long long v) { return v > -4000 && v < 4000; };
    if (!inLimite(*x) || !inLimite(*y)) return true;
    Paleta* paleta = InstantaPaletei();
    if (paleta != nullptr && !paleta->IsDocked()) paleta->Move(static_cast<int>(*x), static_cast<int>(*y));
    return true;
}

}  // namespace paleta

/*
 * Turns the collected durations into nearest-rank percentiles, working on a copy so that the order
 * of arrival is kept.
 */
#include "Durate.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace bench {

double Durate::Percentila(double p) const {
    if (durate_.empty()) return 0;
    std::vector<std::chrono::nanoseconds> ordonate = durate_;
    const auto rang = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(ordonate.size())));
    // Ranks count from 1: with 10 durations, p = 50 gives rank 5, index 4, and p = 99 rounds 9.9
    // up to rank 10.
    const std::size_t al_catelea = std::clamp<std::size_t>(rang, 1, ordonate.size());
    const auto al = ordonate.begin() + static_cast<std::ptrdiff_t>(al_catelea - 1);
    std::nth_element(ordonate.begin(), al, ordonate.end());
    return std::chrono::duration<double, std::micro>(*al).count();
}

void Durate::Raporteaza(benchmark::State& stare, const std::string& nume) const {
    stare.counters[nume + "_p50_us"] = Percentila(50);
    stare.counters[nume + "_p99_us"] = Percentila(99);
}

}  // namespace bench

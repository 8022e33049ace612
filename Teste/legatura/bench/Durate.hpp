#pragma once
// The durations of one kind measured in a benchmark's run, one per iteration, reported as the run's counters:
// their median and 99th percentile in microseconds. A mean hides the slow tail that a person waiting on
// a command feels; the percentiles show it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

class Durate {
public:
    void Adauga(std::chrono::nanoseconds durata) { durate_.push_back(durata); }
    // The p-th percentile (0 < p <= 100, nearest rank), in microseconds; 0 without durations.
    double Percentila(double p) const;
    // Counters `nume`_p50_us and `nume`_p99_us.
    void Raporteaza(benchmark::State& stare, const std::string& nume) const;

private:
    std::vector<std::chrono::nanoseconds> durate_;
};

}  // namespace bench

#pragma once
// What a settings benchmark does between two timed applies: the last undo step taken back and the host's journal
// of calls (which would grow with every iteration) emptied, neither timed.
#include <benchmark/benchmark.h>

#include "Simulata/Gazda/Gazda.hpp"

namespace bench {

inline void AnuleazaNecronometrat(benchmark::State& stare, simulata::Gazda& gazda) {
    stare.PauseTiming();
    gazda.Anuleaza();
    gazda.GolesteJurnalul();
    stare.ResumeTiming();
}

}  // namespace bench

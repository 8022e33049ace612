#pragma once
// What the settings benchmarks time: one settings operation proposed at each iteration, the host's journal of
// calls (which would grow with every iteration) and whatever `intre` empties cleared between them, untimed.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "Simulata/Gazda/Gazda.hpp"
#include "setari/OperatiaSetare.hpp"

namespace bench {

// The last proposal's description; none when a proposal failed, which the benchmark is told.
template <typename Intre>
std::optional<std::string> PropuneInBucla(benchmark::State& stare, simulata::Gazda& gazda, const rapidjson::Document& op,
                                          Intre intre) {
    std::string descriere;
    for (auto _ : stare) {
        setari::SchimbareSetare schimbare;
        const std::string eroare = setari::PropuneOperatiaSetare(op, schimbare);
        if (!eroare.empty()) {
            stare.SkipWithError(eroare.c_str());
            return std::nullopt;
        }
        descriere = schimbare.descriere;
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        intre();
        stare.ResumeTiming();
    }
    return descriere;
}

inline std::optional<std::string> PropuneInBucla(benchmark::State& stare, simulata::Gazda& gazda,
                                                 const rapidjson::Document& op) {
    return PropuneInBucla(stare, gazda, op, [] {});
}

}  // namespace bench

// The transfer file of a generated floor-plan drawing (Gazda/Generator/Desen2D.hpp), against the stand-in host
// with the add-on loaded: its export (every 2D element read once, the file built in memory and written with one
// call) and its import into a project that has none of it (the file read and parsed once, each element built
// once, inside one undo step that is undone, untimed, before the next run). On 10^3, 10^4 and 10^5 elements
// `per_element` should stay flat (10^5 within 12x of 10^4). Run:
//   bench-transfer --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <rapidjson/document.h>

#include "AnuleazaNecronometrat.hpp"
#include "ImportaTransferul.hpp"
#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Generator/Desen2D.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"

namespace {

std::string FisierulBenchului(int n) {
    return (std::filesystem::temp_directory_path() / ("kervo-bench-transfer-" + std::to_string(n) + ".kervo")).string();
}

bool PornesteGazda(benchmark::State& stare, simulata::Gazda& gazda) {
    if (gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) return true;
    stare.SkipWithError("add-on-ul nu a pornit");
    return false;
}

void PePerElement(benchmark::State& stare, int n) {
    stare.counters["per_element"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Exporta(benchmark::State& stare) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!PornesteGazda(stare, gazda)) return;
    gazda.DeschideModelul(generator::Desen2D(n));
    const std::string cale = FisierulBenchului(n);
    for (auto _ : stare) {
        std::string rezumat;
        if (const std::string eroare = setari::ScrieFisierulDeTransfer(cale, rezumat); !eroare.empty()) {
            stare.SkipWithError(eroare.c_str());
            return;
        }
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    PePerElement(stare, n);
}

void Importa(benchmark::State& stare) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!PornesteGazda(stare, gazda)) return;
    const std::string cale = FisierulBenchului(n);
    gazda.DeschideModelul(generator::Desen2D(n));
    std::string rezumat;
    if (const std::string eroare = setari::ScrieFisierulDeTransfer(cale, rezumat); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
        return;
    }
    // The same stories and attributes, none of the drawing.
    gazda.DeschideModelul(generator::Desen2D(1));
    for (auto _ : stare) {
        const std::string eroare = bench::ImportaTransferul(cale);
        if (!eroare.empty()) {
            stare.SkipWithError(eroare.c_str());
            return;
        }
        bench::AnuleazaNecronometrat(stare, gazda);
    }
    PePerElement(stare, n);
    std::filesystem::remove(cale);
}

BENCHMARK(Exporta)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Importa)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

// The wall under a point, against the stand-in host with the add-on loaded, on a story of n walls (and as many
// on a second story): every wall is read once per call, so the time grows linearly with the walls.
// Run: bench-modelare --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <string>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "Simulata/GuidNou.hpp"
#include "modelare/noi/GasestePeretelePrinPunct.hpp"

namespace {

void PeretePrinPunct(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    simulata::Model model = simulata::ProiectNou();
    model.etaje.push_back({1, 3.0, GS::UniString(u"Etaj 1")});
    const auto n = stare.range(0);
    model.elemente.Rezerva(static_cast<std::size_t>(2 * n));
    for (std::int64_t i = 0; i < 2 * n; ++i) {
        simulata::Element perete;
        perete.guid = simulata::GuidNou();
        perete.etaj = static_cast<short>(i % 2);
        perete.inceput = {static_cast<double>(i / 2), 0.0};
        perete.capat = {static_cast<double>(i / 2), 3.0};
        perete.grosime = 0.2;
        model.elemente.Adauga(perete);
    }
    gazda.DeschideModelul(std::move(model));
    // The last wall of story 1 is the one under the point.
    rapidjson::Document parametri;
    parametri.Parse(("{\"punct\":[[" + std::to_string(n - 1) + ",1.5]],\"etaj\":1}").c_str());

    for (auto _ : stare) {
        API_Guid perete;
        double distanta = 0.0;
        benchmark::DoNotOptimize(modelare::GasestePeretelePrinPunct(parametri, perete, distanta));
        stare.PauseTiming();
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
        stare.ResumeTiming();
    }
    stare.SetComplexityN(n);
}

BENCHMARK(PeretePrinPunct)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// `marcheaza` with n elements of a model of 2500 walls, against the stand-in host with the add-on loaded:
// the time per command grows linearly with the marks (to the limit of 2000; past it the rest of the list is
// not looked at). Run: bench-marcaje --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Comun/MagazinCredentialeFals.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "Simulata/GuidNou.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Marcaje.hpp"

namespace {

constexpr int kPereti = 2500;

void Marcheaza(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    simulata::Model model = simulata::ProiectNou();
    std::string parametri = R"({"elemente":[)";
    const auto n = stare.range(0);
    for (int i = 0; i < kPereti; ++i) {
        simulata::Element perete;
        perete.guid = simulata::GuidNou();
        model.elemente.Adauga(perete);
        if (i < n) parametri += R"({"guid":")" + perete.guid.InText() + R"(","nivel":"rosu","motiv":"de verificat"},)";
    }
    parametri.back() = ']';
    parametri += "}";
    gazda.DeschideModelul(std::move(model));

    for (auto _ : stare) {
        benchmark::DoNotOptimize(citire::ComandaMarcheaza(parametri));
        stare.PauseTiming();
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
        stare.ResumeTiming();
    }
    stare.SetComplexityN(std::min<std::int64_t>(n, static_cast<std::int64_t>(citire::kMaximMarcaje)));
    citire::UitaMarcajele();
}

BENCHMARK(Marcheaza)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(2500)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace

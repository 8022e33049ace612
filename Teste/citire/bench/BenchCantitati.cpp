// The read commands on generated projects of 10^3, 10^4 and 10^5 elements, against the stand-in host with the
// add-on loaded: opening the project file, `elemente` (2000 described), `rezumat` with the slabs, `materiale`
// and `suprafete` at their largest limits. `per_element` is the time of one run divided by the project's
// elements; it should stay flat as the project grows. Run:
//   bench-cantitati --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Gazda.hpp"
#include "citire/ComenziElemente.hpp"
#include "text/Text.hpp"

namespace {

// The project file of n elements, written once per run of the program.
const platforma::TextLat& FisierulProiectului(int n) {
    static std::map<int, platforma::TextLat> fisiere;
    auto& cale = fisiere[n];
    if (cale.empty()) {
        // The benchmarks' main gives the run a private temporary folder.
        cale = platforma::Utf16DinUtf8(std::string(std::getenv("TMPDIR")) + "/proiect-" + std::to_string(n) + ".pln");
        std::string eroare;
        if (!simulata::SalveazaProiectul(cale, generator::ProiectMare(n), eroare)) cale.clear();
    }
    return cale;
}

void PeElement(benchmark::State& stare, int n) {
    stare.counters["per_element"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Deschide(benchmark::State& stare) {
    const int n = static_cast<int>(stare.range(0));
    const platforma::TextLat& cale = FisierulProiectului(n);
    for (auto _ : stare) {
        simulata::Model model;
        std::string eroare;
        if (!simulata::IncarcaProiectul(cale, model, eroare)) {
            stare.SkipWithError(eroare.c_str());
            return;
        }
        benchmark::DoNotOptimize(model);
    }
    PeElement(stare, n);
}

void Citeste(benchmark::State& stare, std::string (*comanda)(const std::string&), const char* parametri) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    std::string eroare;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit() ||
        !gazda.DeschideProiectul(FisierulProiectului(n), eroare)) {
        stare.SkipWithError("proiectul nu s-a deschis");
        return;
    }
    for (auto _ : stare) {
        benchmark::DoNotOptimize(comanda(parametri));
        stare.PauseTiming();
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
        stare.ResumeTiming();
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    PeElement(stare, n);
}

void Marimi(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(Deschide)->Apply(Marimi);
BENCHMARK_CAPTURE(Citeste, elemente, &citire::ComandaElemente,
                  R"({"doar_selectia":false,"max":2000,"tipuri":["pereti","usi","ferestre","zone","plansee","obiecte"]})")
    ->Apply(Marimi);
BENCHMARK_CAPTURE(Citeste, rezumat, &citire::ComandaRezumat, R"({"placi":true})")->Apply(Marimi);
BENCHMARK_CAPTURE(Citeste, materiale, &citire::ComandaMateriale, R"({"max":20000})")->Apply(Marimi);
BENCHMARK_CAPTURE(Citeste, suprafete, &citire::ComandaSuprafete, R"({"max":40000})")->Apply(Marimi);

}  // namespace

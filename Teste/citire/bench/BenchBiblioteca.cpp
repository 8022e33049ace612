// `biblioteca` searching a generated library of 1,250 to 5,000 parts against the stand-in host with the add-on
// loaded, and the lookup of a part to place right after it. A search walks the library once (one host call per
// part: the counter `citiri_pe_comanda`) and builds the index once; the lookups that follow reuse that index
// and read no part (`citiri_pe_cautare` 0) as long as the number of parts stays the same.
// Run: bench-biblioteca --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Comun/MagazinCredentialeFals.hpp"
#include "Simulata/Biblioteca/BibliotecaGenerata.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "citire/ComandaBiblioteca.hpp"
#include "citire/IndexulBibliotecii.hpp"
#include "citire/ObiectulDePlasat.hpp"

namespace {

bool Porneste(simulata::Gazda& gazda, int piese, benchmark::State& stare) {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return false;
    }
    simulata::Model model = simulata::ProiectNou();
    model.biblioteca.proprii = simulata::PieseGenerate(piese);
    gazda.DeschideModelul(std::move(model));
    return true;
}

int Citiri(const simulata::Gazda& gazda) {
    return gazda.NumarApeluri(api::IdOperatie::CitesteObiectulBibliotecii);
}

void CautaInBiblioteca(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!Porneste(gazda, static_cast<int>(stare.range(0)), stare)) return;
    const int inainte = Citiri(gazda);
    for (auto _ : stare) {
        benchmark::DoNotOptimize(citire::ComandaBiblioteca(R"({"cauta":"scaun birou","max":15})"));
        stare.PauseTiming();
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
        stare.ResumeTiming();
    }
    stare.counters["piese"] = static_cast<double>(gazda.Modelul().biblioteca.Numar());
    stare.counters["citiri_pe_comanda"] =
        benchmark::Counter(Citiri(gazda) - inainte, benchmark::Counter::kAvgIterations);
    stare.SetComplexityN(stare.range(0));
}

void CautaObiectulDePlasat(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!Porneste(gazda, static_cast<int>(stare.range(0)), stare)) return;
    citire::ComandaBiblioteca("{}");  // the index of this library
    const int inainte = Citiri(gazda);
    API_LibPart obiect;
    std::string tip;
    for (auto _ : stare) {
        benchmark::DoNotOptimize(citire::GasesteObiectulDePlasat("Scaun birou 0040", obiect, tip));
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    if (tip != "obiect") stare.SkipWithError("obiectul nu s-a gasit");
    stare.counters["citiri_pe_cautare"] =
        benchmark::Counter(Citiri(gazda) - inainte, benchmark::Counter::kAvgIterations);
    stare.counters["indexate"] = citire::NumarIndexat();
}

BENCHMARK(CautaInBiblioteca)->Arg(1250)->Arg(2500)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(CautaObiectulDePlasat)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

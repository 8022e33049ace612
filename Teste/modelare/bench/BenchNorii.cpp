// The walk that keeps point clouds in place after a story change, against the stand-in host with the add-on
// loaded, on stories holding n ordinary objects in all: every object is read once and its library part looked
// at once, so the time grows linearly with the objects. The story map given says every story above the ground
// floor was 0.2 m lower before, so each object on them is tested to the end; none is a cloud, so nothing moves.
// Run: bench-norii --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <map>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "Simulata/GuidNou.hpp"
#include "modelare/proiect/MutaInapoiNorii.hpp"

namespace {

void MutaInapoiNorii(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    simulata::Model model = simulata::ProiectNou();
    model.biblioteca.proprii.push_back({});
    model.biblioteca.proprii.back().nume = GS::UniString(u"Scaun");
    model.biblioteca.proprii.back().id = "{5C1D0A11-7E57-4A5A-9C1D-0000000000B1}-{5C1D0A11-7E57-4A5A-9C1D-000000000001}";
    for (short etaj = 1; etaj <= 3; ++etaj) model.etaje.push_back({etaj, 3.0 * etaj, GS::UniString(u"Etaj")});
    std::map<short, double> inainte;
    for (const simulata::Etaj& etaj : model.etaje) inainte[etaj.index] = etaj.index == 0 ? 0.0 : etaj.nivel - 0.2;
    const auto n = stare.range(0);
    model.elemente.Rezerva(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        simulata::Element obiect;
        obiect.tip = simulata::TipElement::Obiect;
        obiect.guid = simulata::GuidNou();
        obiect.etaj = static_cast<short>(i % 4);
        obiect.pozitie = {static_cast<double>(i % 100), static_cast<double>(i / 100)};
        obiect.obiect = GS::UniString(u"Scaun");
        model.elemente.Adauga(obiect);
    }
    gazda.DeschideModelul(std::move(model));

    for (auto _ : stare) {
        int mutati = 0;
        benchmark::DoNotOptimize(modelare::MutaInapoiNorii(inainte, mutati));
        stare.PauseTiming();
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
        stare.ResumeTiming();
    }
    stare.SetComplexityN(n);
}

BENCHMARK(MutaInapoiNorii)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

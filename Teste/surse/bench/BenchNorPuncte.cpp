// "nor_puncte" against the stand-in host with the add-on loaded, on the sample house with one generated point
// cloud given to a wall: `Lista` and `Histograma` over 40,000,000 points (the most read of one cloud; the time
// reported against the relay's 45 s), `Felii` and `Verticale` over 10^6 and 10^7 points, whose `per_punct` should
// stay flat (one pass over the points; the thinning works on cells). Run:
//   bench-nor-puncte --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Modelul3D.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "surse/nor/ComandaNorPuncte.hpp"
#include "text/Text.hpp"

namespace {

// `n` points spread over a 20 × 15 × 9 m box, coloured by height; the same every time.
simulata::NorGazda NorGenerat(std::uint32_t n) {
    std::vector<simulata::PunctNor> puncte(n);
    std::uint64_t stare = 12345;
    const auto urmatorul = [&] {
        stare = stare * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(static_cast<double>(stare >> 11) / 9007199254740992.0);
    };
    for (simulata::PunctNor& p : puncte) {
        p.x = 20.0f * urmatorul(), p.y = 15.0f * urmatorul(), p.z = 9.0f * urmatorul();
        p.culoare = p.z < 3.0f ? 0xAA4A44u : 0x808082u;
    }
    return simulata::NorDinPuncte(std::move(puncte));
}

bool Porneste(simulata::Gazda& gazda, benchmark::State& stare, std::uint32_t puncte) {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return false;
    }
    simulata::Model casa;
    std::string eroare;
    if (!simulata::IncarcaProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/casa.pln"), casa, eroare)) {
        stare.SkipWithError(eroare.c_str());
        return false;
    }
    gazda.DeschideModelul(std::move(casa));
    auto& d = gazda.Vederea().documentare;
    d.fereastra_3d_aratata = d.model_3d_construit = true;
    GS::Guid perete;
    static_cast<void>(perete.DinText("86612C3B-D9CE-5ACF-B116-917C50E07AC9"));
    d.nori_adaugati[perete].push_back(NorGenerat(puncte));
    return true;
}

void Ruleaza(benchmark::State& stare, const std::string& parametri) {
    const auto puncte = static_cast<std::uint32_t>(stare.range(0));
    simulata::Gazda gazda;
    if (!Porneste(gazda, stare, puncte)) return;
    std::size_t octeti = 0;
    for (auto _ : stare) octeti = surse::ComandaNorPuncte(parametri).size();
    stare.counters["octeti"] = static_cast<double>(octeti);
    stare.counters["per_punct"] =
        benchmark::Counter(puncte, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    gazda.DescarcaAddOnul();
}

void Lista(benchmark::State& stare) { Ruleaza(stare, "{}"); }
void Histograma(benchmark::State& stare) { Ruleaza(stare, R"({"actiune":"histograma","pas":0.002})"); }
void Felii(benchmark::State& stare) {
    Ruleaza(stare, R"({"actiune":"felii","cote":[0.5,1.0,2.0,3.0,4.5,6.0],"max_puncte":150000,"pas":0.01})");
}
void Verticale(benchmark::State& stare) {
    Ruleaza(stare, R"({"actiune":"verticale","linii":[[0,0,20,15],[0,7,20,7]],"banda":[-0.5,0.5],"max_puncte":150000,"pas":0.01})");
}

}  // namespace

BENCHMARK(Lista)->Arg(40000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Histograma)->Arg(40000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Felii)->Arg(1000000)->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Verticale)->Arg(1000000)->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);

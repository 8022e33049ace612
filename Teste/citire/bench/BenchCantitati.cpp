// The read commands on generated projects of 10^3, 10^4 and 10^5 elements, against the stand-in host with the
// add-on loaded: opening the project file, `elemente` (2000 described), `rezumat` with the slabs, `materiale`
// and `suprafete` at their largest limits; and the host's own quantities of every wall and zone, asked in lists
// of 200 as the add-on asks, with the doors and windows of each worked out again after a change of the model
// (`dupa_schimbare`) or kept from the last list (`pastrate`). `per_element` is the time of one run divided by
// the project's elements; it should stay flat as the project grows. Run:
//   bench-cantitati --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Api/Apel.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Gazda/Gazda.hpp"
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

// The add-on loaded and the generated project of `n` elements open; false, the benchmark told, when not.
bool DeschideGenerat(simulata::Gazda& gazda, benchmark::State& stare, int n) {
    std::string eroare;
    if (gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit() &&
        gazda.DeschideProiectul(FisierulProiectului(n), eroare))
        return true;
    stare.SkipWithError("proiectul nu s-a deschis");
    return false;
}

void Citeste(benchmark::State& stare, std::string (*comanda)(const std::string&), const char* parametri) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!DeschideGenerat(gazda, stare, n)) return;
    for (auto _ : stare) {
        benchmark::DoNotOptimize(comanda(parametri));
        stare.PauseTiming();
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
        stare.ResumeTiming();
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    PeElement(stare, n);
}

// The host's quantities of every wall and zone, 200 to a list; after a change (an empty one, in an undo step
// taken back outside the timing), when `dupa_schimbare`, so that the doors and windows are found again.
void CantitatiPeretiSiZone(benchmark::State& stare, bool dupa_schimbare) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!DeschideGenerat(gazda, stare, n)) return;
    std::vector<API_Guid> guiduri;
    for (const simulata::Element& e : gazda.Modelul().elemente)
        if (e.tip == simulata::TipElement::Perete || e.tip == simulata::TipElement::Zona) guiduri.push_back(e.guid);
    API_QuantityPar parametri;
    parametri.minOpeningSize = 0.00001;
    API_QuantitiesMask masca;
    std::fill(std::begin(masca.bytes), std::end(masca.bytes), std::uint8_t{0xFF});
    std::vector<API_ElementQuantity> cantitati(200);
    for (auto _ : stare) {
        if (dupa_schimbare) {
            stare.PauseTiming();
            teste::PasAnulabil([] { return simulata::Gazda::Curenta()->SchimbaModelul([](simulata::Model&) {}); });
            stare.ResumeTiming();
        }
        for (std::size_t de_la = 0; de_la < guiduri.size(); de_la += 200) {
            const auto numar = static_cast<std::int32_t>(std::min<std::size_t>(200, guiduri.size() - de_la));
            if (api::CantitatileListei(&guiduri[de_la], numar, &parametri, &masca, cantitati.data(), nullptr) !=
                NoError) {
                stare.SkipWithError("cantitatile refuzate");
                return;
            }
            benchmark::DoNotOptimize(cantitati.data());
            benchmark::ClobberMemory();
        }
        stare.PauseTiming();
        if (dupa_schimbare) gazda.Anuleaza();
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
BENCHMARK_CAPTURE(CantitatiPeretiSiZone, dupa_schimbare, true)->Apply(Marimi);
BENCHMARK_CAPTURE(CantitatiPeretiSiZone, pastrate, false)->Apply(Marimi);

}  // namespace

// The section "biblioteci" against the stand-in host with the add-on loaded.
// - CitesteBiblioteci: the section read on generated projects of 10^4 and 10^5 elements with libraries of 1,000
//   and 5,000 parts (a fifth of them without their definition, and the tables, beds, doors and windows the
//   apartments place, the beds' missing): the census reads every part once by index and every object, door and
//   window once, their parts from a cache, so `per_element` and `per_piesa` stay flat. The project is never
//   saved and the computer has no installation here: the disk search finds nothing to list.
// - CautareaPeDisc: the disk search apart, over installations of 20 library folders each and a project folder of
//   as many subfolders of parts (`per_dosar` flat).
// Run: bench-biblioteci --benchmark_counters_tabular=true --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/Biblioteca/BibliotecaGenerata.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "json/Raspuns.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/biblioteci/BibliotecileDePeCalculator.hpp"
#include "text/Text.hpp"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the run's own temporary folder (TMPDIR, which the benchmarks' main makes and removes).
fs::path DosarNouBench(const std::string& nume) {
    const fs::path dosar = fs::temp_directory_path() / nume;
    fs::remove_all(dosar);
    fs::create_directories(dosar);
    return dosar;
}

bool PornesteGazdaBibliotecilor(simulata::Gazda& gazda, benchmark::State& stare) {
    if (gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) return true;
    stare.SkipWithError("add-on-ul nu a pornit");
    return false;
}

simulata::PiesaBiblioteca Piesa(const char16_t* nume, int tip, bool lipsa) {
    simulata::PiesaBiblioteca piesa;
    piesa.nume = GS::UniString(nume);
    piesa.tip = tip;
    piesa.id = platforma::Utf8DinUtf16(nume);
    piesa.fara_definitie = lipsa;
    return piesa;
}

// The generated project with a library of `piese` generated parts and those its apartments place.
simulata::Model ProiectCuBiblioteca(int elemente, int piese) {
    simulata::Model model = generator::ProiectMare(elemente);
    std::vector<simulata::PiesaBiblioteca> biblioteca = simulata::PieseGenerate(piese);
    for (std::size_t i = 0; i < biblioteca.size(); i += 5) biblioteca[i].fara_definitie = true;
    biblioteca.push_back(Piesa(u"Masă", 4, false));
    biblioteca.push_back(Piesa(u"Pat", 4, true));
    biblioteca.push_back(Piesa(u"Ușă interioară", 3, false));
    biblioteca.push_back(Piesa(u"Fereastră", 2, false));
    model.biblioteca.din_fisiere = std::move(biblioteca);
    return model;
}

void CitesteBiblioteci(benchmark::State& stare) {
    const int elemente = static_cast<int>(stare.range(0));
    const int piese = static_cast<int>(stare.range(1));
    teste::VariabileDeMediu mediu;
    mediu.Pune("KERVO_DISC_C", DosarNouBench("fara-instalari").string());
    simulata::Gazda gazda;
    if (!PornesteGazdaBibliotecilor(gazda, stare)) return;
    gazda.DeschideModelul(ProiectCuBiblioteca(elemente, piese));
    for (auto _ : stare) {
        comenzi::Raspuns raspuns;
        raspuns.Obiect([](comenzi::Raspuns& obiect) { setari::CitesteBiblioteci(obiect); });
        benchmark::DoNotOptimize(raspuns.Gata());
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["per_element"] =
        benchmark::Counter(elemente, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    stare.counters["per_piesa"] =
        benchmark::Counter(piese, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CautareaPeDisc(benchmark::State& stare) {
    const int dosare = static_cast<int>(stare.range(0));
    const fs::path disc = DosarNouBench("disc-mare");
    for (int v = 26; v <= 28; ++v) {
        const fs::path instalare = disc / "Program Files" / "GRAPHISOFT" / ("Archicad " + std::to_string(v));
        for (int i = 0; i < dosare; ++i) {
            fs::create_directories(instalare / ("Library " + std::to_string(i)));
            fs::create_directories(instalare / "Migration Libraries" / ("Archicad Library " + std::to_string(i)));
        }
    }
    const fs::path proiect = DosarNouBench("proiect-mare");
    for (int i = 0; i < dosare; ++i) {
        fs::create_directories(proiect / ("Obiecte " + std::to_string(i)) / "sub");
        std::ofstream(proiect / ("Obiecte " + std::to_string(i)) / "sub" / "piesa.gsm") << "x";
    }
    teste::VariabileDeMediu mediu;
    mediu.Pune("KERVO_DISC_C", disc.string());
    simulata::Gazda gazda;
    if (!PornesteGazdaBibliotecilor(gazda, stare)) return;
    gazda.DeschideModelul(simulata::ProiectNou());
    std::string eroare;
    if (!gazda.SalveazaProiectul(platforma::Utf16DinUtf8((proiect / "p.pln").string()), eroare)) {
        stare.SkipWithError(eroare.c_str());
        return;
    }
    std::size_t gasite = 0;
    for (auto _ : stare) {
        gasite = setari::CautaBibliotecileDePeCalculator().size();
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    stare.counters["gasite"] = static_cast<double>(gasite);
    stare.counters["per_dosar"] =
        benchmark::Counter(3.0 * 2 * dosare + dosare, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(CitesteBiblioteci)->Args({10000, 1000})->Args({10000, 5000})->Args({100000, 1000})->Args({100000, 5000})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CautareaPeDisc)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

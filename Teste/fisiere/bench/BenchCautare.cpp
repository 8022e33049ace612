// The project-file search over one folder holding a tree six levels deep (three subfolders a level, 1,093
// folders) with 10^3, 10^4 or 10^5 files in its deepest folders, half of them projects: the time per entry
// listed should stay flat as the tree grows. The trees are made once under the temporary folder and kept.
// Run: bench-cautare --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fisiere/CautareaFisierelor.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kRamuri = 3;

// The deepest folders of the tree under `radacina`, made as they are listed; the count of every folder.
void Ramifica(const fs::path& dosar, int adincime, std::vector<fs::path>& frunze, std::size_t& dosare) {
    fs::create_directories(dosar);
    ++dosare;
    if (adincime == fisiere::kAdincimeaMaxima) {
        frunze.push_back(dosar);
        return;
    }
    for (int i = 0; i < kRamuri; ++i) Ramifica(dosar / ("d" + std::to_string(i)), adincime + 1, frunze, dosare);
}

// The tree of `fisiere` files, made unless a finished one is there; its count of entries.
std::size_t Arborele(const fs::path& radacina, int fisiere) {
    std::vector<fs::path> frunze;
    std::size_t dosare = 0;
    const bool gata = fs::exists(radacina / "gata");
    if (!gata) fs::remove_all(radacina);
    Ramifica(radacina, 0, frunze, dosare);
    if (!gata) {
        for (int i = 0; i < fisiere; ++i)
            std::ofstream(frunze[static_cast<std::size_t>(i) % frunze.size()] /
                          ("Proiect " + std::to_string(i) + (i % 2 == 0 ? ".pln" : ".txt")));
        std::ofstream(radacina / "gata");
    }
    return dosare - 1 + static_cast<std::size_t>(fisiere);  // the root itself is no entry of a listing
}

void Cautarea(benchmark::State& stare) {
    const int fisiere = static_cast<int>(stare.range(0));
    const fs::path radacina = fs::temp_directory_path() / ("kervo-bench-cautare-" + std::to_string(fisiere));
    const std::size_t intrari = Arborele(radacina, fisiere);
    const std::string parametri = R"({"dosar":")" + radacina.string() + R"(","extensii":["pln"]})";
    for (auto _ : stare) {
        const auto inceput = std::chrono::steady_clock::now();
        std::string raspuns = fisiere::CautaFisiere(parametri, {});
        benchmark::DoNotOptimize(raspuns);
        if (std::chrono::steady_clock::now() - inceput > fisiere::kTimpulCautarii) {
            stare.SkipWithError("cautarea a atins bugetul de 5 s: arborele nu a fost parcurs tot");
            break;
        }
    }
    stare.counters["intrari"] = static_cast<double>(intrari);
    stare.counters["pe_intrare"] = benchmark::Counter(static_cast<double>(intrari),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(Cautarea)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

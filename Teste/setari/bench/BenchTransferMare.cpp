// A transfer file near the reader's bound of 1 GiB, against the stand-in host with the add-on loaded: the file of a
// generated floor-plan drawing of 1,000 elements, its entries repeated until the file is 256 MiB or 1 GiB, and a
// project with the drawing's stories and attributes but none of its elements. `Propune` times what the consent
// dialog costs (the file read, its SHA-256, its parse, the count of its entries by kind, the description of what it
// changes); `Importa` the file read and built into the project inside one undo step (undone untimed). `varf_mb` is
// the peak resident memory of the whole process during the case (the peak is reset before it), `fisier_mb` the
// file's size, `intrari` its entries. The file is made before the case, untimed, in the system's temporary folder.
// Linux only (the peak is read from /proc). Run:
//   bench-transfer-mare --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "AnuleazaNecronometrat.hpp"
#include "ImportaTransferul.hpp"
#include "Generator/Desen2D.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "json/ParseazaJson.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"
#include "setari/transfer/SchimbarileExistente.hpp"

namespace {

constexpr int kElementeDesen = 1000;

// The process's peak resident memory starts again from what it holds now.
void ReiaVarful() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The peak resident memory since ReiaVarful, in MB.
double VarfulMb() {
    std::ifstream stare("/proc/self/status");
    std::string cheie;
    while (stare >> cheie) {
        if (cheie == "VmHWM:") {
            double kb = 0;
            stare >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

struct FisierMare {
    std::string cale;
    std::int64_t intrari = 0;
    std::uintmax_t marime = 0;
};

// The transfer file of the open drawing, its entries repeated in order until the file holds `mib` MiB, less a little.
bool ScrieFisierulMare(int mib, FisierMare& mare, benchmark::State& stare) {
    mare.cale = (std::filesystem::temp_directory_path() / ("kervo-bench-transfer-mare-" + std::to_string(mib) + ".kervo"))
                    .string();
    std::string rezumat;
    if (const std::string eroare = setari::ScrieFisierulDeTransfer(mare.cale, rezumat); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
        return false;
    }
    setari::FisierDeTransfer mic;
    if (const std::string eroare = setari::CitesteFisierulDeTransfer(mare.cale, mic); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
        return false;
    }
    const std::string& text = mic.text;
    const std::string_view intrari =
        std::string_view(text).substr(mic.elemente.inceput + 1, mic.elemente.sfarsit - mic.elemente.inceput - 2);
    const std::uintmax_t tinta = static_cast<std::uintmax_t>(mib) * 1024u * 1024u - 4096u;
    const std::uintmax_t restul = text.size() - intrari.size();
    std::ofstream iesire(mare.cale, std::ios::binary | std::ios::trunc);
    iesire << std::string_view(text).substr(0, mic.elemente.inceput + 1);
    std::uintmax_t scrise = 0;
    for (bool primul = true; restul + scrise + intrari.size() + 1 <= tinta; primul = false) {
        if (!primul) iesire << ',';
        iesire << intrari;
        scrise += intrari.size() + (primul ? 0 : 1);
        mare.intrari += kElementeDesen;
    }
    iesire << std::string_view(text).substr(mic.elemente.sfarsit - 1);
    iesire.close();
    mare.marime = std::filesystem::file_size(mare.cale);
    return static_cast<bool>(iesire);
}

// The add-on started, the drawing's file made, and a project with the drawing's stories and attributes open.
bool Pregateste(benchmark::State& stare, simulata::Gazda& gazda, FisierMare& mare) {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return false;
    }
    gazda.DeschideModelul(generator::Desen2D(kElementeDesen));
    if (!ScrieFisierulMare(static_cast<int>(stare.range(0)), mare, stare)) return false;
    gazda.DeschideModelul(generator::Desen2D(1));
    return true;
}

void Raporteaza(benchmark::State& stare, const FisierMare& mare, double varf) {
    stare.counters["varf_mb"] = varf;
    stare.counters["fisier_mb"] = static_cast<double>(mare.marime) / (1024.0 * 1024.0);
    stare.counters["intrari"] = static_cast<double>(mare.intrari);
    std::filesystem::remove(mare.cale);
}

void Propune(benchmark::State& stare) {
    simulata::Gazda gazda;
    FisierMare mare;
    if (!Pregateste(stare, gazda, mare)) return;
    ReiaVarful();
    for (auto _ : stare) {
        setari::FisierDeTransfer fisier;
        std::string amprenta;
        if (const std::string eroare = setari::CitesteFisierulDeTransfer(mare.cale, fisier, &amprenta);
            !eroare.empty()) {
            stare.SkipWithError(eroare.c_str());
            return;
        }
        benchmark::DoNotOptimize(setari::DescrieFisierulDeTransfer(fisier) +
                                 setari::DescrieSchimbarileExistente(fisier.document));
    }
    Raporteaza(stare, mare, VarfulMb());
}

void Importa(benchmark::State& stare) {
    simulata::Gazda gazda;
    FisierMare mare;
    if (!Pregateste(stare, gazda, mare)) return;
    ReiaVarful();
    double varf = 0;
    for (auto _ : stare) {
        const std::string eroare = bench::ImportaTransferul(mare.cale);
        varf = VarfulMb();
        if (!eroare.empty()) {
            stare.SkipWithError(eroare.c_str());
            return;
        }
        bench::AnuleazaNecronometrat(stare, gazda);
    }
    Raporteaza(stare, mare, varf);
}

BENCHMARK(Propune)->Arg(256)->Arg(1024)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(Importa)->Arg(256)->Arg(1024)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

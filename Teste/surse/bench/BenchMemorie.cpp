// The process's peak memory after the hostile maps and hatch batches, through the add-on and the stand-in host, in
// one process, each case once and in order: progressive JPEG headers of a few hundred bytes stating 12,000²,
// 16,384² and 65,500² pixels (refused from the header) and 8,192² (the most the add-on passes on; the host's decoder
// must give up within its memory limit) and a real baseline picture of 8,192², which is placed, then the redraw batches of bench-hasuri at their hatch budget, the refused
// first and the batch that makes the most hatches last. `varf_mb` is the peak resident memory of the whole process
// so far (getrusage), so the program must run alone and its figures only grow (one case's own peak:
// --benchmark_filter); past 300 MB the case fails. Run:
//   bench-memorie --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Comun/Imagini/AntetJpeg.hpp"
#include "Comun/InBase64.hpp"
#include "Generator/Desen2D.hpp"
#include "JpegDeProba.hpp"
#include "LoturiHasuri.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "comenzi/Distribuie.hpp"
#include "json/Eroare.hpp"

namespace {

constexpr double kVarfMaximMb = 300.0;

// The add-on started and a drawing open; false (the case failed) when the add-on did not start.
bool Porneste(simulata::Gazda& gazda, benchmark::State& stare) {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return false;
    }
    gazda.DeschideModelul(generator::Desen2D(120));
    return true;
}

double VarfulMb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void Raporteaza(benchmark::State& stare) {
    const double varf = VarfulMb();
    stare.counters["varf_mb"] = varf;
    if (varf > kVarfMaximMb) stare.SkipWithError(("varful memoriei " + std::to_string(varf) + " MB").c_str());
}

// A command through the dispatcher, as the service's arrive: its reply, or "eroare: " + its refusal.
std::string Ruleaza(const std::string& comanda, const std::string& parametri) {
    try {
        return comenzi::Dispecer(comanda, parametri);
    } catch (const comenzi::Eroare& e) {
        return std::string("eroare: ") + e.what();
    }
}

void Harta(benchmark::State& stare, int latura, const char* asteptat) {
    simulata::Gazda gazda;
    if (!Porneste(gazda, stare)) return;
    // A header alone for the refusals, a whole picture for the one that is placed.
    const std::string jpeg = asteptat[0] == '{' ? bench::JpegDeProba(latura) : teste::AntetJpeg(latura, latura);
    const std::string parametri = R"({"actiune":"pune","jpeg_b64":")" + teste::InBase64(jpeg) +
                                  R"(","x":0,"y":0,"latime":10,"inaltime":10})";
    std::string r;
    for (auto _ : stare) r = Ruleaza("harta_sub", parametri);
    if (!r.starts_with(asteptat)) stare.SkipWithError(r.substr(0, 200).c_str());
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    Raporteaza(stare);
}

void Hasuri(benchmark::State& stare, bench::FelHasuri fel, bool peste) {
    simulata::Gazda gazda;
    if (!Porneste(gazda, stare)) return;
    const bench::LotHasuri lot = bench::LotulHasurilor(fel, peste, 0);
    const std::string cod = "M-1";
    rapidjson::Document d;
    d.Parse(Ruleaza("desen_pdf", R"({"pregateste":{"cod":")" + cod + R"("}})").c_str());
    const std::string id = d["propunere"].GetString();
    const std::string parametri = R"({"cod":")" + cod + R"(","propunere":")" + id +
                                  R"(","lot":0,"loturi":1,"categorii":[{"id":1,"strat":"KERVO-PDF )" + cod +
                                  R"( - Hasuri"}],"operatii":)" + lot.operatii + "}";
    std::string r;
    for (auto _ : stare) r = Ruleaza("desen_pdf", parametri);
    const std::string create = "\"create\":" + std::to_string(bench::kOperatiiLot - (peste ? lot.hasuri : 0)) + ",";
    if (r.find(create) == std::string::npos) stare.SkipWithError(r.substr(0, 200).c_str());
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    Raporteaza(stare);
}

constexpr char kPreaMare[] = "eroare: imaginea e prea mare";

// Each case once: the peak it leaves is what it measures.
void Odata(benchmark::internal::Benchmark* b) { b->Iterations(1)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(Harta, 12000, 12000, kPreaMare)->Apply(Odata);
BENCHMARK_CAPTURE(Harta, 16384, 16384, kPreaMare)->Apply(Odata);
BENCHMARK_CAPTURE(Harta, 65500, 65500, kPreaMare)->Apply(Odata);
BENCHMARK_CAPTURE(Harta, 8192, 8192, "eroare: harta nu s-a putut pune")->Apply(Odata);
BENCHMARK_CAPTURE(Harta, 8192_reala, 8192, "{")->Apply(Odata);
BENCHMARK_CAPTURE(Hasuri, zigzaguri_refuzate, bench::FelHasuri::Zigzaguri, true)->Apply(Odata);
BENCHMARK_CAPTURE(Hasuri, serpentine_refuzate, bench::FelHasuri::Serpentine, true)->Apply(Odata);
BENCHMARK_CAPTURE(Hasuri, serpentine_admise, bench::FelHasuri::Serpentine, false)->Apply(Odata);
BENCHMARK_CAPTURE(Hasuri, zigzaguri_admise, bench::FelHasuri::Zigzaguri, false)->Apply(Odata);

}  // namespace

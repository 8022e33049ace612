// The PDF redraw against the stand-in host with the add-on loaded. `Loturi`: one redraw of ten batches of 20,000
// operations (polylines of 20 points, hatches, texts in turn), each batch well under the 64 MiB a command may
// carry; the time per operation of the tenth batch (`us_op_lot10`) should stay that of the first (`us_op_lot1`).
// `Ascunderea`: the story hiding of a first batch on generated projects of 10^4 and 10^5 elements; `per_element`
// should stay flat. Run:
//   bench-desen-pdf --benchmark_counters_tabular=true --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Generator/Desen2D.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "surse/pdf/ComandaDesenPdf.hpp"

namespace {

// Times the PDF drawing command in process, with the host and the add-on in the same program. Each
// round opens a fresh model, gets a proposal id from Propune, then sends JSON commands that carry
// the same code and id. Opening and proposing happen with the timer paused, and the replies and
// the host's unreleased blocks are checked, so a run that drew too little is not reported as a
// fast one.
constexpr char kCategorii[] = R"([{"id":1,"strat":"KERVO-PDF B - Linii","culoare":"#000000","grosime_mm":0.25},)"
                              R"({"id":2,"strat":"KERVO-PDF B - Texte","culoare":"#FF0000"}])";

// The code goes into the JSON unescaped, so it must hold no quotes or backslashes; callers pass
// forms such as "B-1".
std::string Propune(const std::string& cod) {
    rapidjson::Document d;
    d.Parse(surse::ComandaDesenPdf(R"({"pregateste":{"cod":")" + cod + R"("}})").c_str());
    return d["propunere"].GetString();
}

// 20,000 operations, the k-th batch's drawn beside the others.
std::string Operatii(int lot) {
    std::string o = "[";
    for (int i = 0; i < 20000; ++i) {
        // Cells of 2 by 2, 200 to a row and 100 rows: the last operation starts at x = 398 and 198
        // above the batch's base, so a step of 500 keeps batches from overlapping.
        const double x = (i % 200) * 2.0, y = lot * 500.0 + (i / 200) * 2.0;
        if (i > 0) o += ',';
        const std::string sx = std::to_string(x), sy = std::to_string(y);
        switch (i % 3) {
            case 0:
                o += R"({"t":"p","c":1,"p":[)";
                for (int k = 0; k < 20; ++k)
                    o += (k > 0 ? "," : "") + std::to_string(x + k * 0.05) + "," + std::to_string(y + (k % 2) * 0.5);
                o += "]}";
                break;
            case 1:
                o += R"({"t":"h","c":1,"r":[[)" + sx + "," + sy + "," + std::to_string(x + 1) + "," + sy + "," +
                     std::to_string(x + 1) + "," + std::to_string(y + 1) + "]]}";
                break;
            default: o += R"({"t":"x","c":2,"p":[)" + sx + "," + sy + R"(],"s":"text )" + std::to_string(i) + "\"}";
        }
    }
    return o + "]";
}

// SkipWithError does not leave the calling function, so a caller must return itself on false.
bool Porneste(simulata::Gazda& gazda, benchmark::State& stare) {
    if (gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) return true;
    stare.SkipWithError("add-on-ul nu a pornit");
    return false;
}

void Loturi(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!Porneste(gazda, stare)) return;
    std::vector<std::string> loturi;
    // Built before the loop, so generating the operations is not timed.
    for (int lot = 0; lot < 10; ++lot) loturi.push_back(Operatii(lot));
    double primul = 0.0, ultimul = 0.0;
    int runda = 0;
    for (auto _ : stare) {
        stare.PauseTiming();
        gazda.DeschideModelul(generator::Desen2D(120));  // with line types and fills
        // Declarators are initialised from left to right, so the code is complete before Propune
        // reads it. The counter gives every round a new code.
        const std::string cod = "B-" + std::to_string(++runda), id = Propune(cod);
        stare.ResumeTiming();
        for (int lot = 0; lot < 10; ++lot) {
            // The clock starts before the command text is joined, so copying the batch into it
            // counts towards the time per operation; searching the reply does not.
            const auto inceput = std::chrono::steady_clock::now();
            const std::string r = surse::ComandaDesenPdf(R"({"cod":")" + cod + R"(","propunere":")" + id +
                                                         R"(","lot":)" + std::to_string(lot) +
                                                         R"(,"loturi":10,"categorii":)" + kCategorii +
                                                         R"(,"operatii":)" + loturi[static_cast<std::size_t>(lot)] + "}");
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - inceput).count();
            // One operation left out fails the benchmark, since the time is divided by all 20,000.
            if (r.find("\"create\":20000") == std::string::npos) stare.SkipWithError(("lot nedesenat: " + r.substr(0, 200)).c_str());
            if (lot == 0) primul += us / 20000.0;
            if (lot == 9) ultimul += us / 20000.0;
        }
    }
    stare.counters["us_op_lot1"] = primul / static_cast<double>(stare.iterations());
    stare.counters["us_op_lot10"] = ultimul / static_cast<double>(stare.iterations());
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
}

void Ascunderea(benchmark::State& stare) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!Porneste(gazda, stare)) return;
    // Generated once and opened anew each round, so elements moved by one round are back in place
    // for the next.
    const simulata::Model model = generator::ProiectMare(n);
    int runda = 0;
    for (auto _ : stare) {
        stare.PauseTiming();
        gazda.DeschideModelul(model);
        const std::string cod = "A-" + std::to_string(++runda), id = Propune(cod);
        stare.ResumeTiming();
        // With no operations to draw, the time goes to the hiding and the command's fixed costs.
        const std::string r = surse::ComandaDesenPdf(R"({"cod":")" + cod + R"(","propunere":")" + id +
                                                     R"(","lot":0,"categorii":)" + kCategorii +
                                                     R"(,"ascunde_etaj":{"strat":"KERVO-PDF )" + cod + R"( - ascuns"},"operatii":[]})");
        if (r.find("mutate_pe_stratul_ascuns") == std::string::npos) stare.SkipWithError(r.substr(0, 200).c_str());
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    // The inverted rate is time per element: a round of 20 ms over 10,000 elements reads as 2 µs.
    stare.counters["per_element"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One iteration is already ten full batches; spread between runs comes from the repetitions flag.
BENCHMARK(Loturi)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Ascunderea)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Elevations and level dimensions on generated projects of 10^4 and 10^5 elements (Gazda/Generator: apartments
// of 11 elements, 50 to a story, as many stories as the count needs): `fatade` and `cotare_vedere` described and
// run as the change command runs them (the elevations inside the batch's undo step, the level dimensions in a step
// of their own), then undone. Both walk every wall, slab, roof, column and mesh of the project (the building's
// box, the list of levels), so the time per element stays flat: 10^5 within 12 times of 10^4 per element. `cotare_vedere` works on a section made once before the timing, across
// the first row of apartments and seeing the whole depth of the stories.
// Run:
//   bench-vederi --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Api/ApelPasi.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace {

using Descrie = std::string (*)(const rapidjson::Value&, modelare::Schimbare&);
using Executa = std::string (*)(const rapidjson::Value&, modelare::Schimbare&);

struct Operatia {
    rapidjson::Document json;
    Descrie descrie = nullptr;
    Executa executa = nullptr;
    std::string eroare;
    std::size_t facute = 0;
    std::chrono::duration<double> durata{};
};

GSErrCode RuleazaOperatia(void* date) {
    Operatia& o = *static_cast<Operatia*>(date);
    const auto inceput = std::chrono::steady_clock::now();
    modelare::Schimbare schimbare;
    o.eroare = o.descrie(o.json, schimbare);
    if (o.eroare.empty()) o.eroare = o.executa(o.json, schimbare);
    o.facute = schimbare.noi.size();
    o.durata = std::chrono::steady_clock::now() - inceput;
    return NoError;
}

// Runs the operation in an undo step of the batch, or alone when it opens its own steps (as level dimensions on a
// view do); false (the benchmark skipped) when it failed or made nothing.
bool RuleazaInPas(benchmark::State& stare, Operatia& operatia, bool in_pasul_lotului = true) {
    const GS::UniString nume(u"Vederi");
    const GSErrCode cod = in_pasul_lotului ? api::RuleazaPasAnulabil(&nume, RuleazaOperatia, &operatia)
                                           : RuleazaOperatia(&operatia);
    if (cod == NoError && operatia.eroare.empty() && operatia.facute > 0) return true;
    stare.SkipWithError(("operatia a esuat: cod " + std::to_string(cod) + ", " + operatia.eroare).c_str());
    return false;
}

void Masoara(benchmark::State& stare, const char* json, Descrie descrie, Executa executa, bool cu_sectiune) {
    // Level dimensions on a view open their own step after the batch's; elevations are drawn inside it.
    const bool in_pasul_lotului = !cu_sectiune;
    const int elemente = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    gazda.DeschideModelul(generator::ProiectMare(elemente));
    if (cu_sectiune) {
        Operatia sectiune;
        sectiune.json.Parse(
            R"({"tip":"sectiune","puncte":[[-5,2.5],[65,2.5]],"nume":"Banda","id":"B1","adancime":30})");
        sectiune.descrie = modelare::DescrieSectiune, sectiune.executa = modelare::ExecutaSectiune;
        if (!RuleazaInPas(stare, sectiune)) return;
    }
    Operatia operatia;
    operatia.json.Parse(json);
    operatia.descrie = descrie, operatia.executa = executa;
    for (auto _ : stare) {
        if (!RuleazaInPas(stare, operatia, in_pasul_lotului)) return;
        stare.SetIterationTime(operatia.durata.count());
        if (!gazda.Anuleaza()) {
            stare.SkipWithError("anularea a esuat");
            return;
        }
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["facute"] = static_cast<double>(operatia.facute);
    stare.counters["per_element"] =
        benchmark::Counter(elemente, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Fatade(benchmark::State& stare) {
    Masoara(stare, R"({"tip":"fatade"})", modelare::DescrieFatade, modelare::ExecutaFatade, false);
}

void CotareVedere(benchmark::State& stare) {
    Masoara(stare, R"({"tip":"cotare_vedere","vedere":{"tip":"sectiune","nume":"Banda"}})",
            modelare::DescrieCotareVedere, modelare::ExecutaCotareVedere, true);
}

BENCHMARK(Fatade)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(CotareVedere)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

// The proposal of a story's deletion (section "etaje", `sterge`), against the stand-in host with the add-on
// loaded: it reads one header per element of the project to count those on the story. On generated projects of
// 10^4 and 10^5 elements `per_element` should stay flat; on a project whose 150,000 elements all stand on one
// story the count stops at 100,000, so its time is that of 100,000 headers or less. Every run starts with the
// caches emptied, so that both sizes are measured from memory. Run (the medians steady the noisy small size):
//   bench-etaje --benchmark_counters_tabular=true --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "PropuneInBucla.hpp"
#include "setari/OperatiaSetare.hpp"

namespace {

// Writes over a buffer larger than the processor's caches, so that every size starts its count from memory:
// a small project would otherwise stay whole in the cache from one run to the next while a large one cannot,
// and the two times per element would compare the caches rather than the work.
void GolesteMemoriaRapida() {
    static std::vector<unsigned char> tampon(std::size_t{256} << 20);
    for (std::size_t i = 0; i < tampon.size(); i += 64) tampon[i] = static_cast<unsigned char>(tampon[i] + 1);
    benchmark::ClobberMemory();
}

// `pe_un_etaj` puts every element on story 0.
void PropuneStergerea(benchmark::State& stare, bool pe_un_etaj) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    simulata::Model model = generator::ProiectMare(n);
    if (pe_un_etaj) {
        std::vector<API_Guid> guiduri;
        for (const simulata::Element& element : model.elemente) guiduri.push_back(element.guid);
        for (const API_Guid& guid : guiduri) model.elemente.Gaseste(guid)->etaj = 0;
    }
    gazda.DeschideModelul(std::move(model));
    rapidjson::Document op;
    op.Parse(R"({"tip":"setare","sectiune":"etaje","actiune":"sterge","index":0})");
    const std::optional<std::string> gasita = bench::PropuneInBucla(stare, gazda, op, [] { GolesteMemoriaRapida(); });
    if (!gasita) return;
    const std::string& descriere = *gasita;
    if (pe_un_etaj && descriere.find("cel puțin 100000 elemente") == std::string::npos)
        stare.SkipWithError(("numărarea nu s-a oprit la limită: " + descriere).c_str());
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["per_element"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(PropuneStergerea, proiect, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PropuneStergerea, un_etaj, true)->Arg(150000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

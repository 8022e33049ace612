// The attribute sections against the stand-in host with the add-on loaded.
// - StergeStrat: the proposal of a layer's deletion (section "straturi", `sterge`) counts the elements on the
//   layer, one header each: on generated projects of 10^4 and 10^5 elements, all on that layer, `per_element`
//   should stay flat; at 150,000 the count stops at 100,000.
// - CitesteCombinatiile: the read of the layer combinations (at most 100 listed) over projects of L layers and C
//   combinations, each combination's table holding every layer: `per_celula` (one run's time over listed
//   combinations × layers) should stay flat.
// - CombinatieCuTipar: the proposal of a combination whose `straturi` set every layer by a pattern ("*"), over L
//   layers: `per_strat` should stay flat.
// - StergeCategoriaZonei: the proposal of a zone category's deletion (section "categorii_zone", `sterge`) lists the
//   zones and reads each once to count those of the category: on generated projects of 10^4 and 10^5 elements,
//   two zones in every eleven elements, all of that category, `per_zona` should stay flat.
// Run: bench-atribute --benchmark_counters_tabular=true --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "json/Raspuns.hpp"
#include "PropuneInBucla.hpp"
#include "setari/OperatiaSetare.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"

namespace {

bool PornesteGazda(simulata::Gazda& gazda, benchmark::State& stare) {
    if (gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) return true;
    stare.SkipWithError("add-on-ul nu a pornit");
    return false;
}

void PuneAtribut(simulata::Model& model, simulata::TipAtribut tip, int index, const std::string& nume,
                 const std::string& campuri) {
    simulata::Atribut a;
    a.tip = tip;
    a.index = index;
    a.nume = GS::UniString::DinUtf8(nume);
    std::string eroare;
    simulata::CitesteCampurileAtributului(campuri, a, eroare);
    model.atribute.push_back(std::move(a));
}

void Ordoneaza(simulata::Model& model) {
    std::stable_sort(model.atribute.begin(), model.atribute.end(), [](const auto& a, const auto& b) {
        return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
    });
}

// A project of `straturi` layers and `combinatii` combinations, each holding every layer.
simulata::Model CuStraturiSiCombinatii(int straturi, int combinatii) {
    simulata::Model model = simulata::ProiectNou();
    std::erase_if(model.atribute, [](const simulata::Atribut& a) {
        return (a.tip == simulata::TipAtribut::Strat && a.index != 1) || a.tip == simulata::TipAtribut::CombinatieStraturi;
    });
    std::string tabel = R"({"straturi":[[1,0,1])";
    for (int i = 2; i <= straturi; ++i) {
        PuneAtribut(model, simulata::TipAtribut::Strat, i, "Strat " + std::to_string(i), R"({"grup_intersectie":1})");
        tabel += ",[" + std::to_string(i) + "," + std::to_string(i % 3) + ",1]";
    }
    tabel += "]}";
    for (int c = 1; c <= combinatii; ++c)
        PuneAtribut(model, simulata::TipAtribut::CombinatieStraturi, c, "Combinația " + std::to_string(c), tabel);
    Ordoneaza(model);
    return model;
}

void StergeStrat(benchmark::State& stare) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!PornesteGazda(gazda, stare)) return;
    simulata::Model model = generator::ProiectMare(n);
    std::vector<API_Guid> guiduri;
    for (const simulata::Element& element : model.elemente) guiduri.push_back(element.guid);
    for (const API_Guid& guid : guiduri) model.elemente.Gaseste(guid)->strat = 2;
    gazda.DeschideModelul(std::move(model));
    const std::string nume = gazda.Modelul().atribute[1].nume.InUtf8();  // layer 2
    rapidjson::Document op;
    op.Parse((R"({"tip":"setare","sectiune":"straturi","actiune":"sterge","nume":")" + nume + "\"}").c_str());
    const std::optional<std::string> gasita = bench::PropuneInBucla(stare, gazda, op);
    if (!gasita) return;
    const std::string& descriere = *gasita;
    if (n > 100000 && descriere.find(" 100000 elemente") == std::string::npos)
        stare.SkipWithError(("numărarea nu s-a oprit la limită: " + descriere).c_str());
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["per_element"] = benchmark::Counter(std::min(n, 100000), benchmark::Counter::kIsIterationInvariantRate |
                                                                                 benchmark::Counter::kInvert);
}

void CitesteCombinatiile(benchmark::State& stare) {
    const int straturi = static_cast<int>(stare.range(0));
    const int combinatii = static_cast<int>(stare.range(1));
    simulata::Gazda gazda;
    if (!PornesteGazda(gazda, stare)) return;
    gazda.DeschideModelul(CuStraturiSiCombinatii(straturi, combinatii));
    for (auto _ : stare) {
        comenzi::Raspuns raspuns;
        raspuns.Obiect([](comenzi::Raspuns& obiect) { setari::CitesteCombinatiiStraturi(obiect); });
        benchmark::DoNotOptimize(raspuns.Gata());
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["per_celula"] = benchmark::Counter(static_cast<double>(std::min(combinatii, 100)) * straturi,
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

void CombinatieCuTipar(benchmark::State& stare) {
    const int straturi = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!PornesteGazda(gazda, stare)) return;
    gazda.DeschideModelul(CuStraturiSiCombinatii(straturi, 1));
    rapidjson::Document op;
    op.Parse(R"({"tip":"setare","sectiune":"combinatii_straturi","actiune":"modifica","nume":"Combinația 1",)"
             R"("straturi":{"*":"ascuns","Strat 2*":"vizibil"}})");
    for (auto _ : stare) {
        setari::UitaNumeleCreate();
        setari::SchimbareSetare schimbare;
        const std::string eroare = setari::PropuneOperatiaSetare(op, schimbare);
        if (!eroare.empty()) {
            stare.SkipWithError(eroare.c_str());
            return;
        }
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["per_strat"] =
        benchmark::Counter(straturi, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void StergeCategoriaZonei(benchmark::State& stare) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!PornesteGazda(gazda, stare)) return;
    simulata::Model model = generator::ProiectMare(n);
    std::size_t zone = 0;
    for (const simulata::Element& element : model.elemente)
        if (element.tip == simulata::TipElement::Zona) ++zone;
    std::string nume;
    for (const simulata::Atribut& a : model.atribute)
        if (a.tip == simulata::TipAtribut::CategorieZona && a.index == 1) nume = a.nume.InUtf8();
    gazda.DeschideModelul(std::move(model));
    rapidjson::Document op;
    op.Parse((R"({"tip":"setare","sectiune":"categorii_zone","actiune":"sterge","nume":")" + nume + "\"}").c_str());
    const std::optional<std::string> gasita = bench::PropuneInBucla(stare, gazda, op);
    if (!gasita) return;
    const std::string& descriere = *gasita;
    if (descriere.find(" (" + std::to_string(zone) + " zone trec") == std::string::npos)
        stare.SkipWithError(("zonele numărate nu sunt toate: " + descriere).c_str());
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["zone"] = static_cast<double>(zone);
    stare.counters["per_zona"] = benchmark::Counter(static_cast<double>(zone), benchmark::Counter::kIsIterationInvariantRate |
                                                                                   benchmark::Counter::kInvert);
}

BENCHMARK(StergeStrat)->Arg(10000)->Arg(100000)->Arg(150000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CitesteCombinatiile)->Args({400, 150})->Args({1200, 50})->Args({1200, 150})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StergeCategoriaZonei)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CombinatieCuTipar)->Arg(400)->Arg(1200)->Arg(4800)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

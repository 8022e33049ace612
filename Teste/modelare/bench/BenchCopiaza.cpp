// Copies onto other stories on generated projects of 10^4 and 10^5 elements, against the stand-in host with the
// add-on loaded: 1,000 elements of the first stories (two `copiaza` operations of 500, the most one lists) copied
// onto 3 stories, each element read whole with its memo and made again, its wall looked up for a door or
// window, described and run inside one undo step as the change command does. The time is the add-on's; Undo
// takes the copies back between iterations, so every iteration starts from the same project. `per_element`
// (one copy of one element) should stay flat as the project grows. Run:
//   bench-copiaza --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Api/ApelPasi.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "modelare/copieri/Copiaza.hpp"

namespace {

constexpr int kElemente = 1000;
constexpr int kPeOperatie = 500;

struct Copiere {
    std::vector<rapidjson::Document> operatii;
    std::string eroare;
    std::size_t copii = 0;
    std::chrono::duration<double> durata{};
};

GSErrCode RuleazaCopierea(void* date) {
    Copiere& copiere = *static_cast<Copiere*>(date);
    copiere.copii = 0;
    const auto inceput = std::chrono::steady_clock::now();
    for (const rapidjson::Document& operatie : copiere.operatii) {
        modelare::Schimbare schimbare;
        std::string eroare = modelare::DescrieCopiaza(operatie, schimbare);
        if (eroare.empty()) eroare = modelare::ExecutaCopiaza(operatie, schimbare);
        if (!eroare.empty()) copiere.eroare = eroare;
        copiere.copii += schimbare.noi.size();
    }
    copiere.durata = std::chrono::steady_clock::now() - inceput;
    return NoError;
}

void Copiaza(benchmark::State& stare) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    gazda.DeschideModelul(generator::ProiectMare(n));
    // The first 1,000 elements of the model, and three stories above the copied ones.
    Copiere copiere;
    const auto& elemente = gazda.Modelul().elemente.Toate();
    const short sus = static_cast<short>(gazda.Modelul().etaje.back().index);
    for (int inceput = 0; inceput < kElemente; inceput += kPeOperatie) {
        std::string text = R"({"tip":"copiaza","etaje":[)" + std::to_string(sus - 2) + "," + std::to_string(sus - 1) +
                           "," + std::to_string(sus) + R"(],"guiduri":[)";
        for (int i = inceput; i < inceput + kPeOperatie; ++i)
            text += (i > inceput ? ",\"" : "\"") + elemente[static_cast<std::size_t>(i)].guid.InText() + "\"";
        copiere.operatii.emplace_back();
        copiere.operatii.back().Parse((text + "]}").c_str());
    }
    const GS::UniString nume(u"Copii");
    for (auto _ : stare) {
        if (api::RuleazaPasAnulabil(&nume, RuleazaCopierea, &copiere) != NoError || !copiere.eroare.empty()) {
            stare.SkipWithError(("copierea a esuat: " + copiere.eroare).c_str());
            return;
        }
        stare.SetIterationTime(copiere.durata.count());
        gazda.Anuleaza();
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["copii"] = static_cast<double>(copiere.copii);
    stare.counters["per_element"] = benchmark::Counter(static_cast<double>(copiere.copii),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

BENCHMARK(Copiaza)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

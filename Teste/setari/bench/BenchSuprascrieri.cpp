// The graphic overrides (section "suprascrieri") on a generated project of 10^3 elements with 100, 1,000 and 5,000
// override rules in groups of 50, and a combination for every ten rules, each of 20 rules: the section's read, and
// the proposal of a new combination of the 1,000 rules a request may give. The read lists the rules once and
// names each combination's rules from a table; the proposal lists them once and finds each name from a table:
// `per_regula` stays flat as the rules grow. Run:
//   bench-suprascrieri --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <string>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "Simulata/GuidNou.hpp"
#include "json/Raspuns.hpp"
#include "setari/OperatiaSetare.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"

namespace {

constexpr int kReguliInCombinatie = 20;

simulata::Model CuSuprascrieri(int reguli) {
    simulata::Model model = generator::ProiectMare(1000);
    auto& documentatie = model.documentatie;
    for (int i = 0; i < reguli; ++i) {
        if (i % 50 == 0)
            documentatie.grupuri_reguli.push_back({simulata::GuidNou(), GS::UniString::DinUtf8("Grup " + std::to_string(i / 50))});
        documentatie.reguli_suprascriere.push_back({simulata::GuidNou(), GS::UniString::DinUtf8("Regula " + std::to_string(i)),
                                                    documentatie.grupuri_reguli.back().guid,
                                                    GS::UniString::DinUtf8("creion 3"), GS::UniString::DinUtf8("Strat = A")});
    }
    for (int i = 0; i < reguli / 10; ++i) {
        simulata::CombinatieSuprascrieri combinatie{simulata::GuidNou(), GS::UniString::DinUtf8("Combinația " + std::to_string(i)), {}};
        for (int k = 0; k < kReguliInCombinatie; ++k)
            combinatie.reguli.push_back(documentatie.reguli_suprascriere[static_cast<std::size_t>((i * 10 + k) % reguli)].guid);
        documentatie.suprascrieri.push_back(std::move(combinatie));
    }
    return model;
}

bool PornesteSuprascrierile(benchmark::State& stare, simulata::Gazda& gazda, int reguli) {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return false;
    }
    gazda.DeschideModelul(CuSuprascrieri(reguli));
    return true;
}

void CitesteSuprascrierile(benchmark::State& stare) {
    const int reguli = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!PornesteSuprascrierile(stare, gazda, reguli)) return;
    std::size_t marime = 0;
    for (auto _ : stare) {
        comenzi::Raspuns raspuns;
        raspuns.Obiect("suprascrieri", [](comenzi::Raspuns& o) { setari::CitesteSuprascrieri(o); });
        marime = raspuns.Gata().size();
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["octeti"] = static_cast<double>(marime);
    stare.counters["per_regula"] =
        benchmark::Counter(reguli, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A new combination of 1,000 rule names, the last thousand of the project, written in upper case.
void PropuneCombinatiaMare(benchmark::State& stare) {
    const int reguli = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!PornesteSuprascrierile(stare, gazda, reguli)) return;
    std::string nume;
    for (int i = 0; i < 1000; ++i)
        nume += (i ? ",\"REGULA " : "\"REGULA ") + std::to_string((reguli - 1000 + i + reguli) % reguli) + "\"";
    rapidjson::Document op;
    op.Parse(R"({"tip":"setare","sectiune":"suprascrieri","actiune":"creeaza_combinatie","nume":"Mare","reguli":[)" +
             nume + "]}");
    for (auto _ : stare) {
        setari::SchimbareSetare schimbare;
        if (const std::string eroare = setari::PropuneOperatiaSetare(op, schimbare); !eroare.empty()) {
            stare.SkipWithError(eroare.c_str());
            return;
        }
        stare.PauseTiming();
        setari::UitaNumeleCreate();  // as every request starts: the combination is new again
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    stare.counters["per_regula"] =
        benchmark::Counter(reguli, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(CitesteSuprascrierile)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PropuneCombinatiaMare)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

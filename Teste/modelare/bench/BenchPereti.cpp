// Walls along points on generated projects of 10^3 to 10^5 elements, against the stand-in host with the add-on
// loaded: a batch of 200 `pereti` operations (closed pentagons, 1,000 points in all), each described and run
// inside one undo step as the change command does, and one operation of 400 points. The time is the add-on's
// (the host's snapshot of the model for its undo step is left out); `per_operatie` should stay flat as the
// project grows, and as the model grows by the walls of every iteration. Run:
//   bench-pereti --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Api/ApelPasi.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "modelare/noi/Pereti.hpp"

namespace {

// A closed polygon of `puncte` points on a circle of radius 10 m around (x, y), far from the generated flats.
std::string Operatia(double x, double y, int puncte) {
    std::string text = R"({"tip":"pereti","grosime":0.25,"inaltime":2.8,"puncte":[)";
    for (int i = 0; i < puncte; ++i) {
        const double unghi = 2.0 * std::numbers::pi * i / puncte;
        text += (i ? ",[" : "[") + std::to_string(x + 10.0 * std::cos(unghi)) + "," +
                std::to_string(y + 10.0 * std::sin(unghi)) + "]";
    }
    return text + "]}";
}

struct Lot {
    std::vector<rapidjson::Document> operatii;
    std::string eroare;
    std::chrono::duration<double> durata{};
};

GSErrCode RuleazaLotul(void* date) {
    Lot& lot = *static_cast<Lot*>(date);
    const auto inceput = std::chrono::steady_clock::now();
    for (const rapidjson::Document& operatie : lot.operatii) {
        modelare::Schimbare schimbare;
        std::string eroare = modelare::DescriePereti(operatie, schimbare);
        if (eroare.empty()) eroare = modelare::ExecutaPereti(operatie, schimbare);
        if (!eroare.empty()) lot.eroare = eroare;
    }
    lot.durata = std::chrono::steady_clock::now() - inceput;
    return NoError;
}

void Pereti(benchmark::State& stare, int operatii, int puncte) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    gazda.DeschideModelul(generator::ProiectMare(n));
    Lot lot;
    for (int i = 0; i < operatii; ++i) {
        lot.operatii.emplace_back();
        lot.operatii.back().Parse(Operatia(-100.0 - 25.0 * (i % 20), -100.0 - 25.0 * (i / 20), puncte).c_str());
    }
    const GS::UniString nume(u"Pereti");
    for (auto _ : stare) {
        if (api::RuleazaPasAnulabil(&nume, RuleazaLotul, &lot) != NoError || !lot.eroare.empty()) {
            stare.SkipWithError(("lotul a esuat: " + lot.eroare).c_str());
            return;
        }
        stare.SetIterationTime(lot.durata.count());
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["per_operatie"] =
        benchmark::Counter(operatii, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    stare.counters["elemente_la_final"] = static_cast<double>(gazda.Modelul().elemente.Toate().size());
}

void Marimi(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
}

BENCHMARK_CAPTURE(Pereti, lot_200_pentagoane, 200, 5)->Apply(Marimi);
BENCHMARK_CAPTURE(Pereti, operatie_400_puncte, 1, 400)->Apply(Marimi);

}  // namespace

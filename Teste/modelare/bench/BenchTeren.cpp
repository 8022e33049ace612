// Terrain from a survey of 1,250 to 5,000 points, against the stand-in host with the add-on loaded: `teren`
// described and run inside one undo step as the change command does (the points read, the duplicate test, the
// outline and the mesh made by the host). Three surveys: points scattered over a square (a hull of few corners,
// most points level points), points on a circle (every point a corner), and scattered points under a given
// outline of 400 corners (each corner's height from its six nearest points). Undo takes the mesh back between
// iterations. `per_punct` should stay flat as the survey grows. Run:
//   bench-teren --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Api/ApelPasi.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "modelare/teren/Teren.hpp"

namespace {

enum Ridicare { Imprastiate = 0, PeCerc = 1, SubContur = 2 };

struct Teren {
    rapidjson::Document operatie;
    std::string eroare;
    std::chrono::duration<double> durata{};
};

GSErrCode RuleazaTerenul(void* date) {
    Teren& teren = *static_cast<Teren*>(date);
    const auto inceput = std::chrono::steady_clock::now();
    modelare::Schimbare schimbare;
    std::string eroare = modelare::DescrieTeren(teren.operatie, schimbare);
    if (eroare.empty()) eroare = modelare::ExecutaTeren(teren.operatie, schimbare);
    teren.durata = std::chrono::steady_clock::now() - inceput;
    if (!eroare.empty()) teren.eroare = eroare;
    return NoError;
}

std::string Ridicarea(int n, Ridicare fel) {
    std::mt19937_64 aleator(20261215);
    // Scattered: one point in each cell of a grid over 200 m × 200 m, anywhere in its middle, so no two meet.
    std::uniform_real_distribution<double> abatere(-0.4, 0.4), cota(-3.0, 12.0);
    const int latura = static_cast<int>(std::ceil(std::sqrt(n)));
    const double celula = 200.0 / latura;
    std::string text = R"({"tip":"teren","puncte":[)";
    for (int i = 0; i < n; ++i) {
        double x = (i % latura + 0.5 + abatere(aleator)) * celula, y = (i / latura + 0.5 + abatere(aleator)) * celula;
        if (fel == PeCerc) {
            const double unghi = 2.0 * std::numbers::pi * i / n;
            x = 100.0 + 100.0 * std::cos(unghi), y = 100.0 + 100.0 * std::sin(unghi);
        }
        text += (i > 0 ? ",[" : "[") + std::to_string(x) + "," + std::to_string(y) + "," +
                std::to_string(cota(aleator)) + "]";
    }
    text += "]";
    if (fel == SubContur) {
        text += R"(,"contur":[)";
        for (int i = 0; i < 400; ++i) {
            const double unghi = 2.0 * std::numbers::pi * i / 400;
            text += (i > 0 ? ",[" : "[") + std::to_string(100.0 + 90.0 * std::cos(unghi)) + "," +
                    std::to_string(100.0 + 90.0 * std::sin(unghi)) + "]";
        }
        text += "]";
    }
    return text + "}";
}

void TerenDinPuncte(benchmark::State& stare) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    gazda.DeschideModelul(generator::ProiectMare(100));
    Teren teren;
    teren.operatie.Parse(Ridicarea(n, static_cast<Ridicare>(stare.range(1))).c_str());
    const GS::UniString nume(u"Teren");
    for (auto _ : stare) {
        if (api::RuleazaPasAnulabil(&nume, RuleazaTerenul, &teren) != NoError || !teren.eroare.empty()) {
            stare.SkipWithError(("terenul a esuat: " + teren.eroare).c_str());
            return;
        }
        stare.SetIterationTime(teren.durata.count());
        gazda.Anuleaza();
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["puncte"] = n;
    stare.counters["per_punct"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(TerenDinPuncte)
    ->ArgNames({"puncte", "ridicare"})
    ->ArgsProduct({{1250, 2500, 5000}, {Imprastiate, PeCerc, SubContur}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace

// The stories and layers of a transfer file, against the stand-in host with the add-on loaded: the consent's count
// of what the file changes of the project's own (the project's stories and layers listed once each) and the
// import of N stories, most of them new above and below the project's, and N new layers, half of them hidden (the
// layers listed once, the stories once, each entry then a lookup), inside one undo step that is undone, untimed,
// before the next run. From 10^3 to 10^4 entries the time should grow at most 12x. Run:
//   bench-transfer-atribute --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <string>

#include <rapidjson/document.h>

#include "AnuleazaNecronometrat.hpp"
#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Generator/Desen2D.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "setari/transfer/AtributeTransfer.hpp"
#include "setari/transfer/SchimbarileExistente.hpp"

namespace {

bool PornesteGazda(benchmark::State& stare, simulata::Gazda& gazda) {
    if (gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) return true;
    stare.SkipWithError("add-on-ul nu a pornit");
    return false;
}

// A file's "atribute" with `etaje` stories, a tenth of them below the ground, each 0.4 m high (the lowest level
// and the highest within a building's), and `straturi` layers, every other one hidden.
std::string Atributele(int etaje, int straturi) {
    std::string lista;
    for (int i = -etaje / 10; i < etaje - etaje / 10; ++i) {
        if (!lista.empty()) lista += ",";
        lista += R"({"index":)" + std::to_string(i) + R"(,"nume":"Etaj )" + std::to_string(i) + R"(","cota_m":)" +
                 std::to_string(i * 0.4) + R"(,"inaltime_m":0.4})";
    }
    std::string straturile;
    for (int i = 0; i < straturi; ++i) {
        if (!straturile.empty()) straturile += ",";
        straturile += R"({"nume":"Strat )" + std::to_string(i) + R"(","ascuns":)" + (i % 2 == 0 ? "true" : "false") +
                      "}";
    }
    return R"({"atribute":{"etaje":{"lista":[)" + lista + R"(]},"straturi":[)" + straturile + "]}}";
}

// The file's stories and layers imported inside one undo step, as the transfer does: "" or the first refusal.
std::string ImportaInPas(const rapidjson::Document& document, bool cu_starile) {
    std::string eroare;
    teste::PasAnulabil(
        [&] {
            setari::ContextDeImport context;
            setari::RaportDeImport raport;
            eroare = setari::ImportaAtributeleDinTransfer(document, context, raport);
            if (!cu_starile) return NoError;
            setari::AplicaStarileStraturilor(document, context, raport);
            if (eroare.empty() && !raport.refuzate.empty()) eroare = raport.mesaje.front();
            return NoError;
        },
        "KERVO: transfer");
    return eroare;
}

void Importa(benchmark::State& stare, int etaje, int straturi) {
    simulata::Gazda gazda;
    if (!PornesteGazda(stare, gazda)) return;
    gazda.DeschideModelul(generator::Desen2D(1));
    rapidjson::Document document;
    document.Parse(Atributele(etaje, straturi).c_str());
    for (auto _ : stare) {
        const std::string eroare = ImportaInPas(document, true);
        if (!eroare.empty()) {
            stare.SkipWithError(eroare.c_str());
            return;
        }
        bench::AnuleazaNecronometrat(stare, gazda);
    }
}

// The consent's count on a project that already has the file's stories and layers.
void Descrie(benchmark::State& stare, int etaje, int straturi) {
    simulata::Gazda gazda;
    if (!PornesteGazda(stare, gazda)) return;
    gazda.DeschideModelul(generator::Desen2D(1));
    rapidjson::Document document;
    document.Parse(Atributele(etaje, straturi).c_str());
    ImportaInPas(document, false);
    for (auto _ : stare) benchmark::DoNotOptimize(setari::DescrieSchimbarileExistente(document));
}

void ImportaEtaje(benchmark::State& stare) { Importa(stare, static_cast<int>(stare.range(0)), 0); }
void ImportaStraturi(benchmark::State& stare) { Importa(stare, 0, static_cast<int>(stare.range(0))); }
void DescrieEtajeSiStraturi(benchmark::State& stare) {
    Descrie(stare, static_cast<int>(stare.range(0)), static_cast<int>(stare.range(0)));
}

BENCHMARK(ImportaEtaje)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ImportaStraturi)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(DescrieEtajeSiStraturi)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

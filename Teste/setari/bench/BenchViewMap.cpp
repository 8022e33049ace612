// The View Map's read and a folder's lookup (section "view_map") on a map of 600 views in one folder and 100 or
// 5000 in a folder after it, which the walk's bound leaves closed: the time stays that of the 600 views; and a renovation status set (section "renovare",
// `statut`) on 200 and 2000 elements of a generated project of 10^5 elements, inside an undo step undone untimed.
// The read and the lookup walk the map once: their time follows the views read, not the map's size.
// `per_element` of the status stays flat. Run:
//   bench-view-map --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "AnuleazaNecronometrat.hpp"
#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Api/ApelPasi.hpp"
#include "Api/Navigator.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "Simulata/GuidNou.hpp"
#include "json/Raspuns.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/OperatiaSetare.hpp"
#include "setari/SectiuneSetari.hpp"

namespace {

// A folder whose views are named after it and numbered from 0, so `Dosar("Planuri", 600)` holds
// "Planuri 0" to "Planuri 599". Only the views get a `tip` here; the folder keeps the one
// `ItemViewMap` starts with.
simulata::ItemViewMap Dosar(const std::string& nume, int vederi) {
    simulata::ItemViewMap dosar;
    dosar.guid = simulata::GuidNou();
    dosar.nume = GS::UniString::DinUtf8(nume);
    for (int i = 0; i < vederi; ++i) {
        simulata::ItemViewMap vedere;
        vedere.guid = simulata::GuidNou();
        vedere.tip = API_StoryNavItem;
        vedere.nume = GS::UniString::DinUtf8(nume + " " + std::to_string(i));
        vedere.setari.scara = 100;
        vedere.setari.straturi = "";
        dosar.copii.push_back(std::move(vedere));
    }
    return dosar;
}

// Takes the model by value so that callers can move a large one in. On false the benchmark is
// already marked as skipped, and the caller must return before its timing loop.
bool Porneste(benchmark::State& stare, simulata::Gazda& gazda, simulata::Model model) {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return false;
    }
    gazda.DeschideModelul(std::move(model));
    return true;
}

// Only the second folder grows with `dupa`; the 1,000 elements and the 600 views before it stay
// the same, so a difference between two sizes comes from the views of "Detalii" alone.
simulata::Model HartaMare(int dupa) {
    simulata::Model model = generator::ProiectMare(1000);
    model.documentatie.view_map = {Dosar("Planuri", 600), Dosar("Detalii", dupa)};
    return model;
}

void CitesteViewMap(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!Porneste(stare, gazda, HartaMare(static_cast<int>(stare.range(0))))) return;
    std::size_t marime = 0;
    for (auto _ : stare) {
        comenzi::Raspuns raspuns;
        raspuns.Obiect("view_map", [](comenzi::Raspuns& o) { setari::CitesteViewMap(o); });
        marime = raspuns.Gata().size();
        // The journal is emptied after each run with the clock stopped, so entries do not pile up
        // across iterations and their clearing stays out of the time.
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["octeti"] = static_cast<double>(marime);
    // Divides by the fixed 600, not by the argument: a run of 3 ms shows as 5 µs per view with
    // either 100 or 5000 views in the second folder.
    stare.counters["per_vedere"] = benchmark::Counter(600, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void PropuneDosar(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!Porneste(stare, gazda, HartaMare(static_cast<int>(stare.range(0))))) return;
    rapidjson::Document op;
    // The first name differs from "Planuri" in case, and the two after it match no folder, since
    // "Planuri" holds only views.
    op.Parse(R"({"tip":"setare","sectiune":"view_map","actiune":"dosar","dosar":"planuri/DTAC/Fațade"})");
    for (auto _ : stare) {
        setari::SchimbareSetare schimbare;
        if (const std::string eroare = setari::PropuneOperatiaSetare(op, schimbare); !eroare.empty()) {
            stare.SkipWithError(eroare.c_str());
            return;
        }
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
}

// What passes through the step's `void*`: `op` is borrowed and must outlive the step, and `eroare`
// brings the refusal back out.
struct StatutInPas {
    const rapidjson::Document* op;
    std::string eroare;
};

GSErrCode AplicaStatutul(void* date) {
    auto& pas = *static_cast<StatutInPas*>(date);
    setari::SchimbareSetare schimbare;
    // No proposal runs before this apply, so the section and action are filled in by hand and must
    // match those in the request.
    schimbare.sectiune = "renovare";
    schimbare.actiune = "statut";
    pas.eroare = setari::AplicaOperatiaSetare(*pas.op, schimbare);
    // NoError is returned even on a refusal, so the caller has to look at `pas.eroare`.
    return NoError;
}

void Statut(benchmark::State& stare) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Model model = generator::ProiectMare(100000);
    std::string guiduri;
    int luate = 0;
    // The guids are gathered before the model is moved into the host below. `luate++` is 0 only
    // for the first, which therefore gets no comma: "A","B".
    for (const simulata::Element& element : model.elemente) {
        if (luate == n) break;
        guiduri += (luate++ ? ",\"" : "\"") + element.guid.InText() + "\"";
    }
    simulata::Gazda gazda;
    if (!Porneste(stare, gazda, std::move(model))) return;
    rapidjson::Document op;
    op.Parse(R"({"tip":"setare","sectiune":"renovare","actiune":"statut","statut":"demolat","guiduri":[)" + guiduri + "]}");
    const GS::UniString nume = comenzi::UniStringDinUtf8("statut");
    for (auto _ : stare) {
        StatutInPas pas{&op, {}};
        api::RuleazaPasAnulabil(&nume, AplicaStatutul, &pas);
        if (!pas.eroare.empty()) {
            stare.SkipWithError(pas.eroare.c_str());
            return;
        }
        // Each run must start from the elements' original status; without the undo, later runs
        // would set "demolat" on elements that already have it.
        bench::AnuleazaNecronometrat(stare, gazda);
    }
    stare.counters["per_element"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(CitesteViewMap)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PropuneDosar)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Statut)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

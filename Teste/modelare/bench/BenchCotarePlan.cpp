// The plan dimensioned by itself on generated stories of 50, 200 and 800 rooms (Gazda/Generator: apartments of
// two rooms, five walls, a door and a window, ten to a row), with a second story as large above: `cotare_plan`
// described and run in one undo step, as the change command runs it, then undone. It reads every wall, opening
// and dimension of the story, tests the façades wall against wall and compares the chains pairwise, so its time
// per wall may grow at most linearly with the story's walls (per wall, 800 rooms against 200 by 16 at most);
// every element of the other story costs one header read (`antete_pe_plan` against `de_citit`, the walls, openings
// and rooms of both stories; `intregi_pe_plan`, the records read whole, against `pe_etaj`, those of the story).
// Run:
//   bench-cotare-plan --benchmark_counters_tabular=true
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

constexpr int kElementePeApartament = 11;
constexpr int kEtaje = 2;

struct Cotare {
    rapidjson::Document operatie;
    std::string eroare;
    std::size_t facute = 0;
    std::chrono::duration<double> durata{};
};

GSErrCode RuleazaCotarea(void* date) {
    Cotare& c = *static_cast<Cotare*>(date);
    const auto inceput = std::chrono::steady_clock::now();
    modelare::Schimbare schimbare;
    c.eroare = modelare::DescrieCotarePlan(c.operatie, schimbare);
    if (c.eroare.empty()) c.eroare = modelare::ExecutaCotarePlan(c.operatie, schimbare);
    c.facute = schimbare.noi.size();
    c.durata = std::chrono::steady_clock::now() - inceput;
    return NoError;
}

void CotarePlan(benchmark::State& stare) {
    const int camere = static_cast<int>(stare.range(0));
    const int apartamente = camere / 2;
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    gazda.DeschideModelul(generator::ProiectMare(kEtaje * apartamente * kElementePeApartament, apartamente));
    Cotare cotare;
    cotare.operatie.Parse(R"({"tip":"cotare_plan","etaj":0})");
    const GS::UniString nume(u"Cotez");
    double antete = 0, intregi = 0;
    for (auto _ : stare) {
        const int antete_inainte = gazda.NumarApeluri(api::IdOperatie::AntetElement);
        const int intregi_inainte = gazda.NumarApeluri(api::IdOperatie::CitesteElementul);
        const GSErrCode cod = api::RuleazaPasAnulabil(&nume, RuleazaCotarea, &cotare);
        if (cod != NoError || !cotare.eroare.empty() || cotare.facute == 0) {
            stare.SkipWithError(("cotarea a esuat: cod " + std::to_string(cod) + ", " + cotare.eroare).c_str());
            return;
        }
        stare.SetIterationTime(cotare.durata.count());
        antete = gazda.NumarApeluri(api::IdOperatie::AntetElement) - antete_inainte;
        intregi = gazda.NumarApeluri(api::IdOperatie::CitesteElementul) - intregi_inainte;
        gazda.GolesteJurnalul();
        if (!gazda.Anuleaza()) {
            stare.SkipWithError("anularea a esuat");
            return;
        }
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    // The planning runs twice (the describe's and the run's). The walls, openings and rooms of both stories are
    // read by their header once per plan; only the story's own are read whole.
    const double pereti = 5.0 * apartamente;
    const double pe_etaj = 9.0 * apartamente;
    stare.counters["pereti"] = pereti;
    stare.counters["cote_facute"] = static_cast<double>(cotare.facute);
    stare.counters["antete_pe_plan"] = antete / 2.0;
    stare.counters["de_citit"] = kEtaje * pe_etaj;
    stare.counters["intregi_pe_plan"] = intregi / 2.0;
    stare.counters["pe_etaj"] = pe_etaj;
    stare.counters["per_perete"] =
        benchmark::Counter(pereti, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(CotarePlan)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

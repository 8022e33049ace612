// The parcel index against the stand-in host with the add-on loaded, on generated cadastral drawings of 10^3,
// 10^4 and 10^5 parcels (as many labels and parcel contours, a building in every fourth). `Construirea`: the
// index built from the floor plan's lists; `per_eticheta` should stay flat. `Cautarea`: a search answered from
// the index, apart: `verificare_us` the staleness check (the project info and two element lists, which grow
// with the drawing), `cautare_us` the lookup of the number and its contour (which should not), and
// `poligoane_citite`, the polyline memos read by one search (its own contour's, at most once each).
// `ConstruireaCuContururiMari` and `CautareaCuContururiMari`: the same with two more contours on the parcels' layer,
// one around the whole plan and one reaching 90 km from the origin each way; they stand on the grid's list of
// large contours, not in its cells, so both should cost what they cost without them. `Suprapuse`: the sample
// cadastral drawing with N parcels of 5 km that overlap (ContururiSuprapuse.hpp: every one holds the 1,000 labels
// "998877" asked for), N contours shrunk to a point among them, N = 10^3 and 10^4: one search finds the contour of
// each label among the N that hold it, so `per_eticheta_us` should grow at most as N does. Run:
//   bench-parcele --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Api/Operatii.hpp"
#include "Generator/ContururiSuprapuse.hpp"
#include "Generator/DesenCadastral.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "surse/Surse.hpp"
#include "surse/parcele/ComandaParcela.hpp"
#include "surse/parcele/IndexulParcelelor.hpp"
#include "text/Text.hpp"

namespace {

using Ceas = std::chrono::steady_clock;

double Microsecunde(Ceas::time_point de_la) { return std::chrono::duration<double, std::micro>(Ceas::now() - de_la).count(); }

// The drawing with, when asked, a contour around its whole plan and one from -90 km to 90 km, copies of its first
// locality's on the parcels' story 0.
simulata::Model Desenul(int n, bool contururi_mari) {
    simulata::Model model = generator::DesenCadastral(n);
    if (!contururi_mari) return model;
    const simulata::Element* localitate = nullptr;
    for (const simulata::Element& e : model.elemente)
        if (e.tip == simulata::TipElement::Polilinie) {
            localitate = &e;
            break;
        }
    const double latime = 2000.0, inaltime = (n + 99) / 100 * 15.0;
    const std::array<std::array<double, 4>, 2> cutii = {{{-5.0, -5.0, latime + 5.0, inaltime + 5.0},
                                                         {-90000.0, -90000.0, 90000.0, 90000.0}}};
    std::vector<simulata::Element> mari;
    for (std::uint8_t i = 0; i < cutii.size(); ++i) {
        const auto& [x0, y0, x1, y1] = cutii[i];
        simulata::Element e = *localitate;
        e.guid = GS::Guid(std::array<std::uint8_t, 16>{0x4D, 0x41, 0x52, 0x45, 0x2D, 0x00, 0x40, 0x00, 0x80, i});
        e.strat = 2;  // "Imobile"
        e.contur = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        mari.push_back(std::move(e));
    }
    for (simulata::Element& e : mari) model.elemente.Adauga(std::move(e));
    return model;
}

bool Porneste(simulata::Gazda& gazda, benchmark::State& stare, int n, bool contururi_mari) {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return false;
    }
    gazda.DeschideModelul(Desenul(n, contururi_mari));
    return true;
}

void Construieste(benchmark::State& stare, bool contururi_mari) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!Porneste(gazda, stare, n, contururi_mari)) return;
    for (auto _ : stare) {
        std::vector<API_Guid> texte, polilinii;
        const surse::AmprentaProiectului amprenta = surse::CitesteAmprentaProiectului(texte, polilinii);
        surse::ConstruiesteIndexulParcelelor(amprenta, texte, polilinii);
    }
    if (surse::IndexulParcelelor().etichete.size() != static_cast<std::size_t>(n + 2)) stare.SkipWithError("etichete lipsa");
    stare.counters["contururi"] = static_cast<double>(surse::IndexulParcelelor().contururi.size());
    stare.counters["per_eticheta"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    surse::GolesteIndexulParcelelor();
    gazda.DescarcaAddOnul();
}

void Cauta(benchmark::State& stare, bool contururi_mari) {
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!Porneste(gazda, stare, n, contururi_mari)) return;
    surse::ComandaParcela(R"({"numar":"1","arata":false})");  // builds the index
    double verificare = 0.0, cautare = 0.0, eticheta = 0.0, memo = 0.0;
    int i = 0;
    for (auto _ : stare) {
        // A parcel spread over the drawing each time, so that no search finds a cache warm from the last.
        const std::string numar = std::to_string(100000 + (i++ * 7919) % n);
        const int memo_inainte = gazda.NumarApeluri(api::IdOperatie::CitesteMemo);
        auto inceput = Ceas::now();
        std::vector<API_Guid> texte, polilinii;
        benchmark::DoNotOptimize(surse::CitesteAmprentaProiectului(texte, polilinii));
        verificare += Microsecunde(inceput);
        inceput = Ceas::now();
        std::vector<surse::PotrivireParcela> gasite;
        surse::IndexulParcelelor().poligoane.Goleste();
        if (surse::CautaNumarulInIndex(numar, gasite)) stare.SkipWithError("eticheta schimbata");
        eticheta += Microsecunde(inceput);
        for (surse::PotrivireParcela& p : gasite) surse::GasesteConturulParcelei(p);
        cautare += Microsecunde(inceput);
        if (gasite.size() != 1 || gasite[0].contur == nullptr) stare.SkipWithError(("negasit " + numar).c_str());
        memo += gazda.NumarApeluri(api::IdOperatie::CitesteMemo) - memo_inainte;
    }
    const auto runde = static_cast<double>(stare.iterations());
    stare.counters["verificare_us"] = verificare / runde;
    stare.counters["cautare_us"] = cautare / runde;
    stare.counters["eticheta_us"] = eticheta / runde;
    stare.counters["memo_pe_cautare"] = memo / runde;
    // The whole command, answered from the index, without the highlight.
    const auto inceput = Ceas::now();
    const std::string r = surse::ComandaParcela(R"({"numar":"100001","arata":false})");
    stare.counters["comanda_us"] = Microsecunde(inceput);
    if (r.find("\"din_cache\":true") == std::string::npos) stare.SkipWithError(r.substr(0, 200).c_str());
    surse::GolesteIndexulParcelelor();
    gazda.DescarcaAddOnul();
}

void Suprapuse(benchmark::State& stare) {
    constexpr int kEtichete = 1000;
    const int n = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    simulata::Model cadastru;
    std::string eroare;
    if (!simulata::IncarcaProiectul(platforma::Utf16DinUtf8(KERVO_PROIECTE "/cadastru.pln"), cadastru, eroare)) {
        stare.SkipWithError(eroare.c_str());
        return;
    }
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    gazda.DeschideModelul(generator::ContururiSuprapuse(std::move(cadastru), n, kEtichete));
    surse::ComandaParcela(R"({"numar":"1","arata":false})");  // builds the index
    double contururi = 0.0, memo = 0.0;
    for (auto _ : stare) {
        std::vector<surse::PotrivireParcela> gasite;
        surse::IndexulParcelelor().poligoane.Goleste();
        if (surse::CautaNumarulInIndex("998877", gasite)) stare.SkipWithError("eticheta schimbata");
        const int memo_inainte = gazda.NumarApeluri(api::IdOperatie::CitesteMemo);
        const auto inceput = Ceas::now();
        for (surse::PotrivireParcela& p : gasite) surse::GasesteConturulParcelei(p);
        contururi += Microsecunde(inceput);
        memo += gazda.NumarApeluri(api::IdOperatie::CitesteMemo) - memo_inainte;
        if (gasite.size() != kEtichete || gasite[0].contur == nullptr) stare.SkipWithError("etichete negasite");
    }
    const auto runde = static_cast<double>(stare.iterations());
    stare.counters["construire_ms"] = static_cast<double>(surse::IndexulParcelelor().construit_ms);
    stare.counters["per_eticheta_us"] = contururi / runde / kEtichete;
    stare.counters["memo_pe_cautare"] = memo / runde;
    // The whole command, answered from the index, without the highlight.
    const auto inceput = Ceas::now();
    const std::string r = surse::ComandaParcela(R"({"numar":"998877","arata":false})");
    stare.counters["comanda_ms"] = Microsecunde(inceput) / 1000.0;
    if (r.find("\"din_cache\":true") == std::string::npos) stare.SkipWithError(r.substr(0, 200).c_str());
    surse::GolesteIndexulParcelelor();
    gazda.DescarcaAddOnul();
}

void Construirea(benchmark::State& stare) { Construieste(stare, false); }
void Cautarea(benchmark::State& stare) { Cauta(stare, false); }
void ConstruireaCuContururiMari(benchmark::State& stare) { Construieste(stare, true); }
void CautareaCuContururiMari(benchmark::State& stare) { Cauta(stare, true); }

BENCHMARK(Construirea)->Arg(1000)->Arg(10000)->Arg(100000)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Cautarea)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ConstruireaCuContururiMari)
    ->Arg(1000)->Arg(10000)->Arg(100000)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CautareaCuContururiMari)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Suprapuse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

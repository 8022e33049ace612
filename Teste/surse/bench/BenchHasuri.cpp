// The PDF redraw's hatches at their budget, against the stand-in host with the add-on loaded: batches of 20,000
// operations whose hatches spend the batch's whole hatch point budget on rings that cross themselves
// (LoturiHasuri.hpp), the rest cheap lines, drawn through the redraw command as the service sends them. `Admise`:
// rings just under the crossings a hatch may have, each split by the host; `Refuzate`: one crossing too many, each
// refused before the split. The arguments are the batches of one redraw and the hatch points of each (half the
// budget or all of it): `ms_lot` (a batch's time, `ms_lot1` the first's, `ms_lot_ultim` the last's) should stay
// flat from 1 to 10 batches, and `ns_punct` (its time per hatch point) from half the budget to all of it. Run:
//   bench-hasuri --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Generator/Desen2D.hpp"
#include "LoturiHasuri.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "surse/pdf/ComandaDesenPdf.hpp"

namespace {

constexpr char kCategorii[] = R"([{"id":1,"strat":"KERVO-PDF H - Hasuri","culoare":"#000000","grosime_mm":0.25}])";

std::string Propune(const std::string& cod) {
    rapidjson::Document d;
    d.Parse(surse::ComandaDesenPdf(R"({"pregateste":{"cod":")" + cod + R"("}})").c_str());
    return d["propunere"].GetString();
}

std::size_t Hasuri(const simulata::Model& model) {
    std::size_t n = 0;
    for (const simulata::Element& e : model.elemente) n += e.tip == simulata::TipElement::Hasura ? 1 : 0;
    return n;
}

// The batch's reply checked: every operation drawn but the refused hatches, each refused for its ring.
std::string Verifica(const std::string& raspuns, const bench::LotHasuri& lot, bool peste) {
    rapidjson::Document d;
    d.Parse(raspuns.c_str());
    if (!d.IsObject() || !d.HasMember("create")) return raspuns.substr(0, 200);
    const int asteptate = bench::kOperatiiLot - (peste ? lot.hasuri : 0);
    if (d["create"].GetInt() != asteptate)
        return "create " + std::to_string(d["create"].GetInt()) + ": " + raspuns.substr(0, 300);
    for (const auto& e : d["erori"].GetArray())
        if (std::string_view(e.GetString()).find(surse::kInelPdfGresit) == std::string_view::npos) return e.GetString();
    return "";
}

void Loturi(benchmark::State& stare, bench::FelHasuri fel, bool peste) {
    const int loturi = static_cast<int>(stare.range(0));
    const auto puncte = static_cast<std::size_t>(stare.range(1));
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    std::vector<bench::LotHasuri> date;
    for (int lot = 0; lot < loturi; ++lot) date.push_back(bench::LotulHasurilor(fel, peste, lot, puncte));
    if (date[0].incrucisari != (peste ? 32u : fel == bench::FelHasuri::Zigzaguri ? 31u : 30u)) {
        stare.SkipWithError(("incrucisari " + std::to_string(date[0].incrucisari)).c_str());
        return;
    }
    double ms = 0.0, primul = 0.0, ultimul = 0.0;
    std::size_t facute = 0;
    int runda = 0;
    for (auto _ : stare) {
        stare.PauseTiming();
        gazda.DeschideModelul(generator::Desen2D(120));
        const std::size_t inainte = Hasuri(gazda.Modelul());
        const std::string cod = "H-" + std::to_string(++runda), id = Propune(cod);
        stare.ResumeTiming();
        for (int lot = 0; lot < loturi; ++lot) {
            const auto inceput = std::chrono::steady_clock::now();
            const std::string r = surse::ComandaDesenPdf(
                R"({"cod":")" + cod + R"(","propunere":")" + id + R"(","lot":)" + std::to_string(lot) +
                R"(,"loturi":)" + std::to_string(loturi) + R"(,"categorii":)" + kCategorii +
                R"(,"operatii":)" + date[static_cast<std::size_t>(lot)].operatii + "}");
            const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inceput).count();
            ms += t;
            if (lot == 0) primul += t;
            if (lot + 1 == loturi) ultimul += t;
            if (const std::string gresit = Verifica(r, date[static_cast<std::size_t>(lot)], peste); !gresit.empty())
                stare.SkipWithError(gresit.c_str());
        }
        stare.PauseTiming();
        facute += Hasuri(gazda.Modelul()) - inainte;
        stare.ResumeTiming();
    }
    const double toate = static_cast<double>(stare.iterations()) * loturi;
    stare.counters["ms_lot"] = ms / toate;
    stare.counters["ms_lot1"] = primul / static_cast<double>(stare.iterations());
    stare.counters["ms_lot_ultim"] = ultimul / static_cast<double>(stare.iterations());
    stare.counters["ns_punct"] = ms * 1e6 / (toate * static_cast<double>(date[0].puncte));
    stare.counters["hasuri_pe_lot"] = date[0].hasuri;
    stare.counters["puncte_pe_lot"] = static_cast<double>(date[0].puncte);
    stare.counters["facute_pe_lot"] = static_cast<double>(facute) / toate;
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
}

void Admise(benchmark::State& stare, bench::FelHasuri fel) { Loturi(stare, fel, false); }
void Refuzate(benchmark::State& stare, bench::FelHasuri fel) { Loturi(stare, fel, true); }

// Half the budget and all of it in one batch, then all of it in each of ten.
void Marimi(benchmark::internal::Benchmark* b) {
    b->Args({1, 20000})->Args({1, 40000})->Args({10, 40000})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(Admise, zigzaguri, bench::FelHasuri::Zigzaguri)->Apply(Marimi);
BENCHMARK_CAPTURE(Admise, serpentine, bench::FelHasuri::Serpentine)->Apply(Marimi);
BENCHMARK_CAPTURE(Refuzate, zigzaguri, bench::FelHasuri::Zigzaguri)->Apply(Marimi);
BENCHMARK_CAPTURE(Refuzate, serpentine, bench::FelHasuri::Serpentine)->Apply(Marimi);

}  // namespace

// `ia_planse` of 20 layouts of the sample house against the stand-in host with the add-on loaded, and the same
// command with a host that draws nothing: the difference is the host's drawing of the 20 PDFs, the second the
// add-on's own work (listing, naming, window switches, the answer). Run: bench-planse --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Comun/MagazinCredentialeFals.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "Simulata/GuidNou.hpp"
#include "citire/ComenziPlanse.hpp"
#include "text/Text.hpp"

namespace {

constexpr int kPlanse = 20;

// The sample house with its layout book grown to 20 layouts, each with the ground floor's drawing.
simulata::Model CasaCu20DePlanse() {
    simulata::Model model;
    std::string eroare;
    const auto cale = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                      "Gazda" / "Proiecte" / "casa.pln";
    if (!simulata::IncarcaProiectul(platforma::Utf16DinUtf8(cale.string()), model, eroare)) return model;
    auto& baze = model.documentatie.baze;
    const simulata::BazaDocumentatie* prima = nullptr;
    int planse = 0;
    for (const auto& baza : baze) planse += baza.tip == APIWind_LayoutID ? 1 : 0;
    for (const auto& baza : baze)
        if (baza.tip == APIWind_LayoutID && prima == nullptr) prima = &baza;
    const simulata::BazaDocumentatie sablon = *prima;
    simulata::Element desen;
    for (const auto& e : model.elemente)
        if (e.tip == simulata::TipElement::Desen && static_cast<int>(e.baza) == sablon.numar) desen = e;
    for (int i = planse; i < kPlanse; ++i) {
        simulata::BazaDocumentatie noua = sablon;
        noua.guid = simulata::GuidNou();
        noua.numar = 1000 + i;
        noua.titlu = GS::UniString::DinUtf8("A." + std::to_string(i + 1) + " Plan parter");
        baze.push_back(noua);
        simulata::Element copie = desen;
        copie.guid = simulata::GuidNou();
        copie.baza = static_cast<simulata::IdBaza>(noua.numar);
        model.elemente.Adauga(copie);
    }
    return model;
}

void IaPlanse20(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    gazda.DeschideModelul(CasaCu20DePlanse());
    for (auto _ : stare) {
        benchmark::DoNotOptimize(citire::ComandaIaPlanse("{}"));
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    stare.counters["planse"] = kPlanse;
}

// The same command with a host whose save answers 0 and draws nothing: the add-on's own work and the host's
// bookkeeping (every layout then fails without a file, and the command ends in its error).
void IaPlanse20FaraDesen(benchmark::State& stare) {
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    gazda.DeschideModelul(CasaCu20DePlanse());
    gazda.Vederea().documentare.salvare_fara_fisier = true;
    for (auto _ : stare) {
        try {
            benchmark::DoNotOptimize(citire::ComandaIaPlanse("{}"));
        } catch (const std::exception&) {
        }
        stare.PauseTiming();
        gazda.GolesteJurnalul();
        stare.ResumeTiming();
    }
    stare.counters["planse"] = kPlanse;
}

BENCHMARK(IaPlanse20)->Unit(benchmark::kMillisecond);
BENCHMARK(IaPlanse20FaraDesen)->Unit(benchmark::kMillisecond);

}  // namespace

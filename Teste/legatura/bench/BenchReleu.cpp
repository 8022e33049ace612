// The relay's cost: a command run from another thread through the host's main thread (the connection
// thread's way, legatura::RuleazaPeFirulPrincipal, with the host pumping its loop on the main thread) against
// the same command run by the dispatcher directly on the main thread, in turn, in the same run. The relay's
// own cost ("plus": relay minus direct, iteration by iteration) should stay well under a millisecond.
// ReleuDupaComenzi times the relay after a long session, the host's records (its journal of calls, its alerts
// and saves) left to grow as the host program leaves them: it should cost what it costs in a fresh one.
// Run: bench-releu --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Api/ApelExport.hpp"
#include "Casa.hpp"
#include "Api/DG/Alerta.hpp"
#include "Durate.hpp"
#include "FirCronometrat.hpp"
#include "comenzi/Distribuie.hpp"
#include "legatura/Releu.hpp"

namespace {

void Releu(benchmark::State& stare, const std::string& comanda) {
    simulata::Gazda gazda;
    if (const std::string eroare = bench::PornesteCuCasa(gazda); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
        return;
    }
    bench::FirCronometrat fir;
    bench::Durate directe, releuri, plus;
    for (auto _ : stare) {
        const auto inceput = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(comenzi::Dispecer(comanda, "{}"));
        const std::chrono::nanoseconds direct = std::chrono::steady_clock::now() - inceput;

        legatura::Rezultat rezultat;
        const auto releu = fir.Cronometreaza(gazda, [&] {
            rezultat = legatura::RuleazaPeFirulPrincipal(comanda, "{}", 5);
        });
        if (releu.count() < 0 || !rezultat.reusit) {
            stare.SkipWithError(("releul nu a adus raspunsul: " + rezultat.eroare).c_str());
            break;
        }
        stare.SetIterationTime(std::chrono::duration<double>(releu).count());
        directe.Adauga(direct);
        releuri.Adauga(releu);
        plus.Adauga(releu - direct);

        stare.PauseTiming();
        gazda.GolesteJurnalul();  // the host's journal of calls would grow with every iteration
        stare.ResumeTiming();
    }
    directe.Raporteaza(stare, "direct");
    releuri.Raporteaza(stare, "releu");
    plus.Raporteaza(stare, "plus");
    if (const std::string eroare = bench::DescarcaSiVerifica(gazda); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
    }
}

// A session of `comenzi` commands (`context`, each followed by an alert and a save, as a change and an export
// leave them), then `_info` relayed and timed, the records never emptied.
void ReleuDupaComenzi(benchmark::State& stare, int comenzi) {
    simulata::Gazda gazda;
    if (const std::string eroare = bench::PornesteCuCasa(gazda); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
        return;
    }
    bench::FirCronometrat fir;
    const IO::Location locatie{GS::UniString(u"/tmp/nu-se-scrie.pdf")};
    const API_FileSavePars fisier{APIFType_PdfFile, &locatie};
    const API_SavePars_Pdf pdf;
    gazda.Vederea().documentare.salvare_fara_fisier = true;  // the save's record without its drawing
    for (int i = 0; i < comenzi; ++i) {
        legatura::Rezultat rezultat;
        fir.Cronometreaza(gazda, [&] { rezultat = legatura::RuleazaPeFirulPrincipal("context", "{}", 5); });
        DG::Alerta(DG::kAlertaInformare, u"KERVO", u"Modific modelul?", u"", u"OK");
        if (!rezultat.reusit || api::Salveaza(&fisier, &pdf, nullptr, nullptr) != NoError) {
            stare.SkipWithError("sesiunea dinaintea masuratorii nu a mers");
            return;
        }
    }
    gazda.Vederea().documentare.salvare_fara_fisier = false;
    bench::Durate releuri;
    for (auto _ : stare) {
        legatura::Rezultat rezultat;
        const auto releu =
            fir.Cronometreaza(gazda, [&] { rezultat = legatura::RuleazaPeFirulPrincipal("_info", "{}", 5); });
        if (releu.count() < 0 || !rezultat.reusit) {
            stare.SkipWithError(("releul nu a adus raspunsul: " + rezultat.eroare).c_str());
            break;
        }
        stare.SetIterationTime(std::chrono::duration<double>(releu).count());
        releuri.Adauga(releu);
    }
    releuri.Raporteaza(stare, "releu");
    if (const std::string eroare = bench::DescarcaSiVerifica(gazda); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
    }
}

// `_info` asks the host one thing; `context` reads the whole sample house.
BENCHMARK_CAPTURE(Releu, info, std::string("_info"))->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Releu, context, std::string("context"))
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReleuDupaComenzi, info_dupa_3000, 3000)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

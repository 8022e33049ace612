// A whole command over the loopback: the fake service queues it, the add-on's long poll takes it, the main
// thread runs it, and the reply reaches the service; timed at the service, from queueing to the reply's
// arrival, with the add-on's poll already waiting each time (as between a person's questions).
// Run: bench-comanda --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "Casa.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "Durate.hpp"
#include "FirCronometrat.hpp"
#include "ServiciuFals/ServiciuFals.hpp"
#include "serviciu/StareaLegaturii.hpp"

namespace {

using namespace std::chrono_literals;

// The add-on's long poll is held at the service: the last poll among the requests from `de_la` on has
// no answer yet.
bool PollInAsteptare(const serviciu_fals::ServiciuFals& fals, std::size_t de_la) {
    const auto cereri = fals.Cererile(de_la);
    for (auto cerere = cereri.rbegin(); cerere != cereri.rend(); ++cerere) {
        if (cerere->cale == "/archicad/asteapta") return cerere->status == 0;
    }
    return false;
}

void Comanda(benchmark::State& stare, const std::string& fel) {
    teste::VariabileDeMediu mediu;
    serviciu_fals::ServiciuFals fals;
    mediu.Pune("KERVO_SERVER", fals.Adresa());
    mediu.Pune("KERVO_CHEIE_PROBA", fals.Cheia());
    simulata::Gazda gazda;
    if (const std::string eroare = bench::PornesteCuCasa(gazda); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
        return;
    }
    if (!gazda.Pompeaza(10s, [&] { return !legatura::IaSesiunea().empty() && PollInAsteptare(fals, 0); })) {
        stare.SkipWithError("add-on-ul nu s-a conectat la serviciul fals");
        return;
    }

    bench::FirCronometrat fir;
    bench::Durate durate;
    std::size_t cereri = 0;  // requests the service had before this command; only those after it are copied
    for (auto _ : stare) {
        std::optional<serviciu_fals::RaspunsPrimit> raspuns;
        cereri += fals.Cererile(cereri).size();
        const auto durata = fir.Cronometreaza(gazda, [&] {
            raspuns = fals.AsteaptaRaspunsul(fals.PuneComanda(fel), 10s);
        });
        if (durata.count() < 0 || !raspuns || !raspuns->eroare.empty()) {
            const std::string motiv = raspuns ? ": " + raspuns->eroare : std::string();
            stare.SkipWithError(("comanda nu si-a primit raspunsul" + motiv).c_str());
            break;
        }
        stare.SetIterationTime(std::chrono::duration<double>(durata).count());
        durate.Adauga(durata);

        stare.PauseTiming();
        gazda.GolesteJurnalul();
        // The next command finds the add-on's next poll waiting.
        if (!gazda.Pompeaza(10s, [&] { return PollInAsteptare(fals, cereri); })) {
            stare.SkipWithError("add-on-ul nu a revenit la asteptare");
            break;
        }
        stare.ResumeTiming();
    }
    durate.Raporteaza(stare, fel);
    // Unloaded while the service still answers its goodbye.
    if (const std::string eroare = bench::DescarcaSiVerifica(gazda); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
    }
    fals.Opreste();
}

BENCHMARK_CAPTURE(Comanda, context, std::string("context"))
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

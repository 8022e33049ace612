// The host's main-thread loop: runs the queued service calls, one at a time and never inside a running
// handler.
#include "Simulata/Gazda/Gazda.hpp"

namespace simulata {

namespace {
// How long the loop sleeps at most between looks at the caller's condition, which other threads may make true.
constexpr std::chrono::milliseconds kPasDeAsteptare{5};
}  // namespace

void Gazda::UrmatorulApelDinBucla(Livrare livrare, std::chrono::milliseconds intarziere) {
    coada_.UrmatorulApel(livrare, intarziere);
}

bool Gazda::RuleazaUnApel() {
    if (apeluri_.InTratare()) return false;  // the loop waits until the running handler returns
    const auto apel = coada_.IaScadent();
    if (!apel) return false;
    // The service may have gone with its add-on since the call was queued.
    APIModulCommandProc* tratare = servicii_.Tratarea(apel->cod, apel->versiune);
    if (tratare != nullptr) apeluri_.Cheama([&] { return tratare(apel->parametri, nullptr, apel->tacut); });
    return true;
}

void Gazda::BuclaInAlerte(bool da) {
    if (da) {
        alerte_.BuclaModala([this] { RuleazaInBuclaModala(); });
    } else {
        alerte_.BuclaModala({});
    }
}

void Gazda::RuleazaInBuclaModala() {
    // Unlike the main loop, a modal loop runs queued calls inside the handler that is waiting in the alert.
    for (std::size_t ramase = coada_.Numar(); ramase > 0; --ramase) {
        const auto apel = coada_.IaScadent();
        if (!apel) return;
        APIModulCommandProc* tratare = servicii_.Tratarea(apel->cod, apel->versiune);
        if (tratare != nullptr) apeluri_.Cheama([&] { return tratare(apel->parametri, nullptr, apel->tacut); });
    }
}

bool Gazda::Pompeaza(std::chrono::milliseconds limita, const std::function<bool()>& pana_cand) {
    if (!VerificaFirul("Pompeaza")) return false;
    const auto termen = std::chrono::steady_clock::now() + limita;
    while (true) {
        if (pana_cand && pana_cand()) return true;
        // The system's windows see their time pass (their timers run) and get the messages posted to them (a
        // button's click) as the loop runs: a posted click waits for this turn.
        fereastra_principala_.TreceTimpul();
        const bool livrate = fereastra_principala_.LivreazaPostate() > 0;
        // The pages' timers run from the loop too, between queued calls.
        const bool rulat = RuleazaUnApel() || RuleazaTimereleDePagina() > 0 || livrate;
        const auto acum = std::chrono::steady_clock::now();
        // The deadline holds even against a service that keeps asking for itself.
        if (acum >= termen) return pana_cand ? pana_cand() : true;
        if (!rulat) coada_.Asteapta(std::min(termen, acum + kPasDeAsteptare), !apeluri_.InTratare());
    }
}

int Gazda::RuleazaCeEScadent() {
    if (!VerificaFirul("RuleazaCeEScadent")) return 0;
    int rulate = 0;
    for (std::size_t ramase = coada_.Numar(); ramase > 0 && RuleazaUnApel(); --ramase) ++rulate;
    return rulate;
}

}  // namespace simulata

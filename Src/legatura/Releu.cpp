/*
 * Passes one command at a time to the main thread through a single record guarded by
 * MutexulLegaturii. RuleazaPeFirulPrincipal fills the record, calls the service and waits on
 * SemnalulLegaturii; RuleazaCerereaInAsteptare copies the command out, runs it and writes the
 * outcome back. The request's id ties the two sides together, so an outcome that comes after the
 * waiter gave up is dropped.
 */
#include "legatura/Releu.hpp"

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>

#include "serviciu/ServiciulPropriu.hpp"
#include "Resources/Identitate.hpp"
#include "comenzi/Distribuie.hpp"
#include "json/Eroare.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"
#include "jurnal/NumeleTipului.hpp"
#include "jurnal/Rapoarte.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "platforma/Ceas.hpp"

namespace legatura {

namespace {

std::atomic<FunctieDispecer> dispecerul{nullptr};  // null: Dispecer

}  // namespace

// The atomic exchange gives the caller exactly the function it displaced, to put back later; a
// command already running keeps the one it loaded.
FunctieDispecer FolosesteDispecerul(FunctieDispecer dispecer) { return dispecerul.exchange(dispecer); }


Rezultat RuleazaComanda(const std::string& comanda, const std::function<std::string()>& handler) {
    try {
        return Rezultat::Reusit(handler());
    } catch (const comenzi::Eroare& e) {
        // An error the handler words itself is an answer, so it goes back without an error report.
        return Rezultat::Esuat(e.Mesaj());
    } catch (const std::exception& e) {
        RaporteazaEroare("comanda." + comanda, NumeleTipului(typeid(e)), e.what(), "");
        return Rezultat::Esuat(e.what());
    } catch (...) {
        RaporteazaEroare("comanda." + comanda, "exceptie necunoscuta", "eroare neasteptata in add-on", "");
        return Rezultat::Esuat("eroare neasteptata in add-on");
    }
}

Rezultat RuleazaPeFirulPrincipal(const std::string& comanda, const std::string& parametri, int limita_secunde) {
    Releul& releul = ReleulComun();
    auto& cererea = releul.cererea;
    auto& activa = releul.activa;
    std::int32_t id = 0;
    {
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        // Resetting the whole record clears the previous request's `gata` and texts, which would
        // otherwise pass for this one's outcome.
        cererea = CerereInAsteptare{};
        id = releul.urmatorul_id++;
        cererea.id = id;
        cererea.comanda = comanda;
        cererea.parametri = parametri;
        activa = true;
    }

    // Called without the lock: should the host run the service inside this call,
    // RuleazaCerereaInAsteptare locks the same non-recursive mutex on this thread.
    const GSErrCode cod = CheamaServiciulPropriu(kServiciulComanda);

    std::unique_lock<std::mutex> blocare(MutexulLegaturii);
    if (cod != NoError) {
        activa = false;
        return Rezultat::Esuat("Archicad nu a primit cererea (cod " + std::to_string(cod) + ")");
    }
    auto terminata = [&] { return activa && cererea.id == id && cererea.gata; };
    if (limita_secunde > 0) {
        platforma::Ceas& ceas = platforma::CeasulCurent();
        const auto termen = ceas.AcumStabil() + std::chrono::seconds(limita_secunde);
        ceas.AsteaptaPana(SemnalulLegaturii, blocare, termen, [&] { return oprire.load() || terminata(); });
    }
    // Tested before `oprire`, so an outcome that arrived together with the stop is still returned.
    if (terminata()) {
        activa = false;
        return {cererea.reusit, cererea.rezultat, cererea.eroare};
    }
    // Withdraws the request: a command not yet picked up will not start, and one already running
    // finds `activa` false and discards its outcome.
    activa = false;
    return Rezultat::Esuat(oprire.load() ? "add-on-ul se opreste"
                                         : "Archicad e ocupat (poate un dialog deschis sau o operatie lunga)");
}

void RuleazaCerereaInAsteptare() {
    Releul& releul = ReleulComun();
    const auto& cererea = releul.cererea;
    std::int32_t id = 0;
    std::string comanda;
    std::string parametri;
    {
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        // A relay runs once: not when nothing waits, not when done, and not again while its first run goes
        // on (the host may deliver the service call twice, or again from inside a dialog of the command).
        if (!releul.activa || cererea.gata || releul.preluat == cererea.id) return;
        id = cererea.id;
        comanda = cererea.comanda;
        parametri = cererea.parametri;
        releul.preluat = id;
    }

    // Runs on the copies with the lock released, since the waiter must take it again to notice its
    // time limit or the stop.
    Rezultat rezultat = RuleazaComanda(comanda, [&] {
        const FunctieDispecer dispecer = dispecerul.load();
        return dispecer != nullptr ? dispecer(comanda, parametri) : comenzi::Dispecer(comanda, parametri);
    });

    {
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        // With request 7 given up and 8 in the record, the late outcome of 7 must not be stored as
        // that of 8.
        if (releul.activa && cererea.id == id) {
            releul.cererea.rezultat = std::move(rezultat.raspuns);
            releul.cererea.eroare = std::move(rezultat.eroare);
            releul.cererea.reusit = rezultat.reusit;
            releul.cererea.gata = true;
        }
    }
    SemnalulLegaturii.notify_all();
}

bool EstePermis(const std::string& raspuns) {
    rapidjson::Document document;
    return comenzi::ParseazaJson(raspuns, document) && comenzi::CitireOperatie(document).EsteAdevarat("permis");
}

}  // namespace legatura

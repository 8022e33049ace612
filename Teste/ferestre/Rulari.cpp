/*
 * Runs commands as the add-on would get them and gathers what came of them. A command enters
 * either from a helper thread through the relay or from the fake service; in both cases the test's
 * own thread pumps the host until the answer is in. The dispatcher installed by the fixture
 * records each outcome in a static list before passing it on, so a test can also see the result of
 * a command whose caller has given up. Each test starts with that list empty and the sample house
 * open and connected.
 */
#include "ferestre/Rulari.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "citire/Marcaje.hpp"
#include "comenzi/Distribuie.hpp"
#include "json/Eroare.hpp"
#include "legatura/Releu.hpp"

namespace teste {

// Static because the recording dispatcher is a free function and has no fixture object to reach.
std::vector<Rulare> Acorduri::rulari;

namespace {

// The dispatcher, with a record of what each command answered.
std::string DispecerCuInregistrare(const std::string& comanda, const std::string& parametri) {
    try {
        std::string rezultat = comenzi::Dispecer(comanda, parametri);
        Acorduri::rulari.push_back({comanda, rezultat});
        return rezultat;
    } catch (const comenzi::Eroare& e) {
        // The error is recorded and then thrown again, so the relay still reports it as it would
        // without the recording.
        Acorduri::rulari.push_back({comanda, std::string("eroare: ") + e.what()});
        throw;
    }
}

}  // namespace

Acorduri::Acorduri() : dispecer_(DispecerCuInregistrare) { rulari.clear(); }

Acorduri::~Acorduri() {
    citire::UitaMarcajele();  // the store outlives the host in this process
}

void Acorduri::SetUp() {
    Porneste();
    DeschideProiectul(CaleaCasei());
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
    // connection.
    ASSERT_TRUE(AsteaptaConectarea());
}

std::string Acorduri::Releu(const std::string& comanda, const std::string& parametri, int limita_secunde) {
    std::atomic<bool> gata{false};
    std::string raspuns;
    std::string eroare;
    bool reusit = false;
    // The relay blocks its caller until the main thread has run the command. Called from here it
    // would wait for itself, so it gets its own thread while this one pumps.
    std::thread fir([&] {
        const auto rezultat = legatura::RuleazaPeFirulPrincipal(comanda, parametri, limita_secunde);
        reusit = rezultat.reusit;
        raspuns = rezultat.raspuns;
        eroare = rezultat.eroare;
        gata = true;
    });
    // Five seconds beyond the relay's limit let its own timeout come back as an error before the
    // pumping stops.
    Pana([&] { return gata.load(); }, std::chrono::seconds(limita_secunde + 5));
    fir.join();
    return reusit ? raspuns : "eroare: " + eroare;
}

std::string Acorduri::PrinServiciu(const std::string& fel, const std::string& parametri) {
    const std::string id = fals.PuneComanda(fel, parametri);
    std::optional<serviciu_fals::RaspunsPrimit> gasit;
    Pana([&] {
        for (const auto& raspuns : fals.Raspunsurile())
            if (raspuns.comanda == id) gasit = raspuns;
        return gasit.has_value();
    });
    if (!gasit) return "fara raspuns";
    return gasit->are_rezultat ? gasit->rezultat : "eroare: " + gasit->eroare;
}

bool Acorduri::PanaLaRulari(std::size_t numar) {
    return Pana([&] { return rulari.size() >= numar; });
}

std::string Acorduri::ProiectSalvat(const std::string& nume) {
    const auto dosar = std::filesystem::temp_directory_path() / "proiecte-acord";
    std::filesystem::create_directories(dosar);
    const std::string cale = (dosar / nume).string();
    std::string eroare;
    EXPECT_TRUE(simulata::SalveazaProiectul(platforma::Utf16DinUtf8(cale), simulata::ProiectNou(), eroare)) << eroare;
    return cale;
}

const simulata::AlertaInregistrata& Acorduri::UltimaAlerta() const {
    if (!gazda->Alertele().empty()) return gazda->Alertele().back();
    ADD_FAILURE() << "nicio alerta aratata";
    // Static, because the caller receives a reference that must outlive this call.
    static const simulata::AlertaInregistrata niciuna = [] {
        simulata::AlertaInregistrata alerta;
        alerta.butoane.emplace_back();
        return alerta;
    }();
    return niciuna;
}

}  // namespace teste

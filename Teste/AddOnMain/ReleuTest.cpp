#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <new>
#include <stdexcept>

#include "AddOnKervo.hpp"
#include "Comun/CeasFals.hpp"
#include "Comun/InFolosinta.hpp"
#include "Comun/LimiteDeProba.hpp"
#include "comenzi/Distribuie.hpp"
#include "json/Eroare.hpp"
#include "legatura/Dirijare.hpp"
#include "legatura/Releu.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "platforma/ClientHttp.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/FerestreleBulinei.hpp"

namespace {

using namespace std::chrono_literals;
using simulata::Livrare;

constexpr char kInfo[] = R"j({"proiect":"(proiect nesalvat)","versiune_archicad":"28 (build 6100)","limba":"ROM"})j";
constexpr char kOcupat[] = "Archicad e ocupat (poate un dialog deschis sau o operatie lunga)";

using legatura::Rezultat;

// Plays the connection thread: relays from a thread of its own while the caller, the host's main thread,
// pumps the host's loop.
std::future<Rezultat> PornesteReleul(const std::string& comanda, int limita) {
    return std::async(std::launch::async, [comanda, limita] {
        return legatura::RuleazaPeFirulPrincipal(comanda, "{}", limita);
    });
}

// The relays wait on the test's clock (see Releul): a relay's limit passes only when the test moves it.
teste::CeasFals& CeasulTestului() { return dynamic_cast<teste::CeasFals&>(platforma::CeasulCurent()); }

Rezultat Asteapta(simulata::Gazda& gazda, std::future<Rezultat>& releu, std::chrono::milliseconds cel_mult = 10s) {
    // A relay still waiting then is let go, its limit passed, so the test fails instead of hanging.
    if (!gazda.Pompeaza(cel_mult, [&] { return releu.wait_for(0s) == std::future_status::ready; })) {
        CeasulTestului().Avanseaza(std::chrono::hours(24));
    }
    return releu.get();
}

Rezultat Releu(simulata::Gazda& gazda, const std::string& comanda, int limita = 5) {
    auto releu = PornesteReleul(comanda, limita);
    return Asteapta(gazda, releu);
}

// The _info handler is the one that asks the host for the application's description: one call per run.
int RulariInfo(const simulata::Gazda& gazda) { return gazda.NumarApeluri(api::IdOperatie::InformatiiAplicatie); }

class Releul : public testing::Test {
protected:
    // A stopped connection leaves its stop flag set until it starts again; a relay runs while it runs.
    Releul() {
        legatura::oprire = false;
        addon.gazda.ProiectNou();
    }
    teste::CeasFals ceas;  // outlives the add-on
    teste::AddOnKervo addon;
    simulata::Gazda& gazda = addon.gazda;
};

TEST_F(Releul, RuleazaComandaPeFirulPrincipal) {
    // The badge's timer also asks to stay loaded, every 250 ms: stopped, so that only the relay's request counts
    // however long the relay takes on a busy machine.
    platforma::OpresteCeasul(1);
    const int inainte = RulariInfo(gazda);
    const int pastrari = gazda.CereriDePastrare();
    const Rezultat info = Releu(gazda, "_info");
    EXPECT_TRUE(info.reusit) << info.eroare;
    EXPECT_EQ(info.raspuns, kInfo);
    EXPECT_EQ(RulariInfo(gazda), inainte + 1);
    EXPECT_EQ(gazda.CereriDePastrare(), pastrari + 1);

    const Rezultat necunoscuta = Releu(gazda, "x");
    EXPECT_FALSE(necunoscuta.reusit);
    EXPECT_EQ(necunoscuta.eroare, "comanda necunoscuta: x");
    EXPECT_EQ(necunoscuta.raspuns, "");
    EXPECT_TRUE(addon.Rapoartele().empty()) << "the command's own error is no fault of the add-on";
}

TEST_F(Releul, LivrareaDublaRuleazaOData) {
    const int inainte = RulariInfo(gazda);
    gazda.UrmatorulApelDinBucla(Livrare::Dubla);
    const Rezultat info = Releu(gazda, "_info");
    EXPECT_TRUE(info.reusit) << info.eroare;
    gazda.Pompeaza(1s, [&] { return gazda.ApeluriInCoada() == 0; });
    gazda.Pompeaza(50ms);
    EXPECT_EQ(RulariInfo(gazda), inainte + 1);
}

TEST_F(Releul, ApelulPierdutSauTarziuNuRuleazaNimicIarUrmatorulMerge) {
    struct Caz {
        const char* nume;
        Livrare livrare;
        std::chrono::milliseconds intarziere;
    };
    const Caz cazuri[] = {{"pierdut", Livrare::Pierduta, 0ms}, {"tarziu", Livrare::Intarziata, 1500ms}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const int inainte = RulariInfo(gazda);
        gazda.UrmatorulApelDinBucla(caz.livrare, caz.intarziere);
        auto releu = PornesteReleul("_info", 1);
        EXPECT_TRUE(ceas.AsteaptaAsteptari(1));
        ceas.Avanseaza(1s);
        const Rezultat ocupat = Asteapta(gazda, releu);
        EXPECT_FALSE(ocupat.reusit);
        EXPECT_EQ(ocupat.eroare, kOcupat);
        // The late call comes after the relay gave up: it finds nothing waiting.
        EXPECT_TRUE(gazda.Pompeaza(2s, [&] { return gazda.ApeluriInCoada() == 0; }));
        gazda.Pompeaza(20ms);
        EXPECT_EQ(RulariInfo(gazda), inainte);

        const Rezultat urmatorul = Releu(gazda, "_info");
        EXPECT_TRUE(urmatorul.reusit) << urmatorul.eroare;
        EXPECT_EQ(urmatorul.raspuns, kInfo);
        EXPECT_EQ(RulariInfo(gazda), inainte + 1);
    }
}

TEST_F(Releul, OprireaInTimpulAsteptarii) {
    gazda.UrmatorulApelDinBucla(Livrare::Pierduta);
    const auto inceput = std::chrono::steady_clock::now();
    auto releu = PornesteReleul("_info", 30);
    EXPECT_TRUE(ceas.AsteaptaAsteptari(1)) << "the relay waits";
    {
        std::lock_guard<std::mutex> blocare(legatura::MutexulLegaturii);
        legatura::oprire = true;
    }
    legatura::SemnalulLegaturii.notify_all();
    const Rezultat oprit = Asteapta(gazda, releu);
    legatura::oprire = false;
    EXPECT_FALSE(oprit.reusit);
    EXPECT_EQ(oprit.eroare, "add-on-ul se opreste");
    EXPECT_LT(std::chrono::steady_clock::now() - inceput, 10s);
}

TEST_F(Releul, GazdaRefuzaCererea) {
    gazda.ImpuneCodul(api::IdOperatie::CheamaServiciulDinBucla, 1, api::kRefuzat);
    const Rezultat refuzat = Releu(gazda, "_info");
    EXPECT_FALSE(refuzat.reusit);
    EXPECT_EQ(refuzat.eroare, "Archicad nu a primit cererea (cod " + std::to_string(api::kRefuzat) + ")");
    EXPECT_EQ(Releu(gazda, "_info").raspuns, kInfo);
}

// Handlers that fail as no handler of the add-on does yet; every other name goes to the dispatcher.
std::string DispecerCuEsecuri(const std::string& comanda, const std::string& parametri) {
    if (comanda == "aloca") throw std::bad_alloc();
    if (comanda == "indice") throw std::out_of_range("indicele 7 e in afara");
    if (comanda == "ciudata") throw 7;
    if (comanda == "refuzata") throw comenzi::Eroare("nu se poate");
    if (comanda == "cu_nul") throw comenzi::Eroare(std::string("stratul a\0b nu exista", 21));
    return comenzi::Dispecer(comanda, parametri);
}

using CuDispecer = teste::InFolosinta<legatura::FolosesteDispecerul>;

TEST_F(Releul, ExceptiileHandleruluiDevinEroriSiRapoarte) {
    struct Caz {
        const char* comanda;
        const char* eroare;
        const char* tip;  // of the report; null when none is made
        const char* mesaj;
    };
    const Caz cazuri[] = {
        {"aloca", "std::bad_alloc", "std::bad_alloc", "std::bad_alloc"},
        {"indice", "indicele 7 e in afara", "std::out_of_range", "indicele 7 e in afara"},
        {"ciudata", "eroare neasteptata in add-on", "exceptie necunoscuta", "eroare neasteptata in add-on"},
        {"refuzata", "nu se poate", nullptr, nullptr},
    };
    CuDispecer dispecer(DispecerCuEsecuri);
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.comanda);
        const std::string loc = std::string("comanda.") + caz.comanda;
        for (int data = 1; data <= 2; ++data) {
            const Rezultat esuat = Releu(gazda, caz.comanda);
            EXPECT_FALSE(esuat.reusit);
            EXPECT_EQ(esuat.eroare, caz.eroare);
            EXPECT_EQ(esuat.raspuns, "");
        }
        const auto rapoarte = addon.Rapoartele();
        if (caz.tip == nullptr) {
            EXPECT_TRUE(rapoarte.empty());
            continue;
        }
        // Logged each time, queued the first time only.
        EXPECT_EQ(addon.Numar(loc + " EROARE: " + caz.tip + ": " + caz.mesaj), 2);
        ASSERT_EQ(rapoarte.size(), 1u);
        EXPECT_EQ(rapoarte[0].loc, loc);
        EXPECT_EQ(rapoarte[0].tip, caz.tip);
        EXPECT_EQ(rapoarte[0].mesaj, caz.mesaj);
        EXPECT_EQ(rapoarte[0].detalii, "");
    }
    // The command's own message goes back whole, past a U+0000 a name from outside put in it.
    EXPECT_EQ(Releu(gazda, "cu_nul").eroare, std::string("stratul a\0b nu exista", 21));
    EXPECT_EQ(Releu(gazda, "_info").raspuns, kInfo);
}

// A handler that holds the main thread (a dialog left open) until its relay has given up: the relay's
// limit passes on the test's clock while it runs.
bool asteptat_la_inceput = false;
bool asteptat_la_sfarsit = true;
std::string DispecerLung(const std::string& comanda, const std::string& parametri) {
    if (comanda != "lunga") return comenzi::Dispecer(comanda, parametri);
    asteptat_la_inceput = legatura::RaspunsulEsteAsteptat();
    EXPECT_TRUE(CeasulTestului().AsteaptaAsteptari(1));
    EXPECT_TRUE(CeasulTestului().AvanseazaPentruAsteptari(1s));
    asteptat_la_sfarsit = legatura::RaspunsulEsteAsteptat();
    return R"({"vechi":true})";
}

TEST_F(Releul, ComandaPreaLungaEAbandonataIarUrmatoareaIsiPrimesteRaspunsul) {
    CuDispecer dispecer(DispecerLung);
    const Rezultat lunga = Releu(gazda, "lunga", 1);
    EXPECT_FALSE(lunga.reusit);
    EXPECT_EQ(lunga.eroare, kOcupat);
    EXPECT_TRUE(asteptat_la_inceput);
    EXPECT_FALSE(asteptat_la_sfarsit);

    const Rezultat urmatoarea = Releu(gazda, "_info");
    EXPECT_TRUE(urmatoarea.reusit) << urmatoarea.eroare;
    EXPECT_EQ(urmatoarea.raspuns, kInfo);
}

// Holds the main thread a little longer than the ordinary limit, as a dialog left open does: the time
// passes on the test's clock while the relay waits.
std::string DispecerCareTine(const std::string&, const std::string&) {
    EXPECT_TRUE(CeasulTestului().AsteaptaAsteptari(1));
    EXPECT_TRUE(CeasulTestului().AvanseazaPentruAsteptari(1300ms));
    return "{}";
}

TEST_F(Releul, ComenzileGreleAuMaiMultTimpPeFirulPrincipal) {
    teste::LimiteDeProba limite;
    limite.releu_obisnuit = std::chrono::seconds(1);
    limite.releu_greu = std::chrono::seconds(3);
    CuDispecer dispecer(DispecerCareTine);
    const std::pair<const char*, bool> cazuri[] = {
        {"context", false}, {"plan_incheie", false}, {"plan", true}, {"modifica", true}};
    for (const auto& [fel, reusit] : cazuri) {
        SCOPED_TRACE(fel);
        auto releu = std::async(std::launch::async, [fel = std::string(fel)] {
            platforma::ClientHttp client;
            const std::string fara;
            return legatura::DirijeazaComanda(fel, "{}", {client, fara, fara, "c1"});
        });
        const Rezultat dirijat = Asteapta(gazda, releu);
        EXPECT_EQ(dirijat.reusit, reusit) << dirijat.eroare;
        EXPECT_EQ(dirijat.eroare, reusit ? "" : kOcupat);
    }
}

}  // namespace

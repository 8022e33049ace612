// The consent alert and the internal commands that ask or tell the user, relayed to the main thread as the
// connection thread relays them.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Comun/CeasFals.hpp"
#include "comenzi/Distribuie.hpp"
#include "json/Eroare.hpp"
#include "ferestre/Rulari.hpp"
#include "legatura/Releu.hpp"

namespace {

using Acord = teste::Acorduri;

// Keeps the order of the buttons, which matters: answer 1 stands for the first label and answer 2
// for the second, the one that accepts.
std::vector<std::string> Butoanele(const simulata::AlertaInregistrata& alerta) {
    std::vector<std::string> butoane;
    for (const auto& buton : alerta.butoane) butoane.push_back(buton.InUtf8());
    return butoane;
}

// A folder given as non-empty text gets the question about that folder. A missing, empty or
// non-text "dosar" gets the broader question about the usual places, and is not an error.
TEST_F(Acord, CautareaIntrebaDespreDosarSauDespreTotCalculatorul) {
    const std::string despre_dosar = "Caută proiecte Archicad (.pln, .pla, .mod; șabloane .tpl doar când le cere AI-ul) în:\n/acasa/ana/Proiecte\n(și în "
                                     "subdosarele lui). AI-ul vede numele fișierelor și dosarele în care stau; nu "
                                     "vede conținutul lor.";
    const std::string despre_tot =
        "Caută proiecte Archicad (.pln, .pla, .mod; șabloane .tpl doar când le cere AI-ul) în dosarul proiectului deschis, pe Desktop, în Documente, "
        "Descărcări și OneDrive. AI-ul vede numele fișierelor și dosarele în care stau; nu vede conținutul "
        "lor.\n\nPermisiunea ține până închizi Archicad.";
    // Each row holds the request, the button the user presses, and what must come of it: the
    // reply, the two texts of the alert and the line in the log.
    const struct {
        const char* parametri;
        short buton;
        const char* raspuns;
        const char* titlu;
        std::string detalii;
        const char* jurnal;
    } cazuri[] = {
        {R"({"dosar":"/acasa/ana/Proiecte"})", 2, R"({"permis":true})",
         "AI-ul vrea să caute proiecte într-un dosar anume", despre_dosar, "cautarea intr-un dosar anume: permisa"},
        {R"({"dosar":"/acasa/ana/Proiecte"})", 1, R"({"permis":false})",
         "AI-ul vrea să caute proiecte într-un dosar anume", despre_dosar, "cautarea intr-un dosar anume: refuzata"},
        {R"({})", 1, R"({"permis":false})", "AI-ul vrea să vadă proiectele de pe acest calculator", despre_tot,
         "cautarea proiectelor: refuzata"},
        {R"({"dosar":""})", 2, R"({"permis":true})", "AI-ul vrea să vadă proiectele de pe acest calculator",
         despre_tot, "cautarea proiectelor: permisa"},
        {R"({"dosar":7})", 2, R"({"permis":true})", "AI-ul vrea să vadă proiectele de pe acest calculator",
         despre_tot, "cautarea proiectelor: permisa"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.parametri);
        // The answer has to be queued before the relay, because the alert opens and takes its
        // answer while the relayed command is still running.
        gazda->AdaugaRaspunsLaAlerta(caz.buton);
        EXPECT_EQ(Releu("_confirma_cautarea", caz.parametri), caz.raspuns);
        const auto& alerta = UltimaAlerta();
        EXPECT_EQ(alerta.tip, -2);
        EXPECT_EQ(alerta.titlu.InUtf8(), "KERVO");
        EXPECT_EQ(alerta.mare.InUtf8(), caz.titlu);
        EXPECT_EQ(alerta.mic.InUtf8(), caz.detalii);
        EXPECT_EQ(Butoanele(alerta), (std::vector<std::string>{"Renunță", "Permite"}));
        // Searching with the line ending included makes sure that nothing follows the text on its
        // line, so "raspuns 1" cannot match a longer number.
        EXPECT_NE(Jurnalul().find(std::string("dialog: raspuns ") + std::to_string(caz.buton) + "\r\n"),
                  std::string::npos);
        EXPECT_NE(Jurnalul().find(std::string(caz.jurnal) + "\r\n"), std::string::npos);
    }
}

// Without a version in the parameters, the title and the details both show "?" in its place and
// the question is still asked.
TEST_F(Acord, ActualizareaCereAcordCuVersiunea) {
    gazda->AdaugaRaspunsLaAlerta(2);
    EXPECT_EQ(Releu("_confirma_actualizare", "{}"), R"({"permis":true})");
    EXPECT_EQ(UltimaAlerta().mare.InUtf8(), "E disponibilă versiunea nouă KERVO ?");
    EXPECT_EQ(UltimaAlerta().mic.InUtf8(),
              "Add-on-ul KERVO are o versiune nouă (?; acum ai 0.9.59). O descarc de la Kervo-ai, îi verific "
              "semnătura și o pun în locul celei de acum; intră în lucru la următoarea pornire a lui Archicad.\n\n"
              "Dacă add-on-ul stă într-un dosar protejat, Windows îți cere confirmarea de administrator.");
    EXPECT_EQ(Butoanele(UltimaAlerta()), (std::vector<std::string>{"Renunță", "Actualizează"}));

    // The second request names a version, which reaches the title, and button 1 turns the reply
    // into a refusal.
    gazda->AdaugaRaspunsLaAlerta(1);
    EXPECT_EQ(Releu("_confirma_actualizare", R"({"versiune":"1.0.2"})"), R"({"permis":false})");
    EXPECT_EQ(UltimaAlerta().mare.InUtf8(), "E disponibilă versiunea nouă KERVO 1.0.2");
}

// There is a single button and no answer is queued, because the reply does not depend on the
// user's choice. A "text" that is not a string shows an empty message and still counts as
// announced.
TEST_F(Acord, AnuntulDeActualizareDoarInformeaza) {
    EXPECT_EQ(Releu("_anunta_actualizare", R"({"text":"Versiunea 1.0.2 cere Archicad 28."})"), R"({"anuntat":true})");
    EXPECT_EQ(UltimaAlerta().tip, -3);
    EXPECT_EQ(UltimaAlerta().titlu.InUtf8(), "KERVO");
    EXPECT_EQ(UltimaAlerta().mare.InUtf8(), "Actualizarea KERVO");
    EXPECT_EQ(UltimaAlerta().mic.InUtf8(), "Versiunea 1.0.2 cere Archicad 28.");
    EXPECT_EQ(Butoanele(UltimaAlerta()), std::vector<std::string>{"OK"});

    EXPECT_EQ(Releu("_anunta_actualizare", R"({"text":5})"), R"({"anuntat":true})");
    EXPECT_EQ(UltimaAlerta().mic.InUtf8(), "");
}

TEST_F(Acord, ParametriiCareNuSuntObiectNuArataNimic) {
    // An empty array is valid JSON but not an object. All three commands refuse it before they
    // open an alert, as the empty list of alerts shows after the loop.
    for (const char* comanda : {"_confirma_cautarea", "_confirma_actualizare", "_anunta_actualizare"}) {
        EXPECT_EQ(Releu(comanda, "[]"), "eroare: parametri invalizi") << comanda;
    }
    EXPECT_TRUE(gazda->Alertele().empty());
}

// The service never runs the add-on's own commands.
TEST_F(Acord, ServiciulNuPoateCereAcordulDirect) {
    // An accepting answer is ready on purpose: were the command run, its alert would be recorded
    // and the check below would fail.
    gazda->AdaugaRaspunsLaAlerta(2);
    fals.PuneComanda("_confirma_cautarea", "{}");
    // Nothing is expected to happen, so there is no event to wait for; the main loop simply gets
    // 300 ms in which the command could have come through.
    Pompeaza(std::chrono::milliseconds(300));
    EXPECT_TRUE(gazda->Alertele().empty());
    EXPECT_TRUE(rulari.empty());
}

// The user accepts after the relay stopped waiting: the caller already counted it as no answer, and the
// accept must not count. While the alert is open, the relay's limit passes on the test's clock.
TEST_F(Acord, AcordulTarziuNuMaiConteaza) {
    // The clock is declared ahead of the thread and of the callback that moves it, and lives until
    // the thread has been joined.
    teste::CeasFals ceas;
    limite.releu_greu = std::chrono::seconds(1);
    std::atomic<bool> releu_terminat{false};
    // The callback decides when the alert gets its answer. While the relay still waits, each call
    // moves the clock one second, the whole limit set above, and returns false. Once the relay has
    // given up it returns true and button 2 is pressed, so the accept is late whatever the speed
    // of the machine.
    gazda->AdaugaRaspunsIntarziat(2, std::chrono::milliseconds(0), [&] {
        if (releu_terminat.load()) return true;
        ceas.Avanseaza(std::chrono::seconds(1));
        return false;
    });
    std::string eroare;
    // The relay blocks its caller until the main thread serves it, so it needs a thread of its own
    // while the test thread plays the main one. The error is stored before the flag is raised.
    std::thread fir([&] {
        eroare = legatura::RuleazaPeFirulPrincipal("_confirma_cautarea", "{}", 1).eroare;
        releu_terminat = true;
    });
    ASSERT_TRUE(PanaLaRulari(1));
    // After the join the error text can be read without a lock, since the thread that wrote it has
    // ended.
    fir.join();
    EXPECT_EQ(eroare, "Archicad e ocupat (poate un dialog deschis sau o operatie lunga)");
    // The two sides see different outcomes: the caller got the busy error when the limit passed,
    // and the command on the main thread ends with its own error when the accept arrives. The log
    // must not record a permission.
    EXPECT_EQ(rulari[0].rezultat, "eroare: omul a raspuns dupa ce AI-ul nu mai astepta; nu s-a facut nimic");
    EXPECT_EQ(Jurnalul().find("cautarea proiectelor: permisa"), std::string::npos);
}

}  // namespace

// The fake service speaks the protocol: greeting, long poll, replies, updates, reports, goodbye,
// transfers and the token, as a plain client sees them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ClientDeTest.hpp"

using namespace std::chrono_literals;
using serviciu_fals::OptiuniServiciu;
using serviciu_fals::ServiciuFals;
using testing::HasSubstr;

namespace {

// Walks one session from greeting to goodbye. The order of the requests matters, because the
// checks at the end index the recorded list: 0 is the greeting, 1 and 2 the polls, 3 and 4 the
// replies, 5 the error report, 6 the goodbye and 7 the poll refused after it. A request added in
// between shifts these positions and the total of 8.
TEST(ServiciuFalsProtocol, SalutComandaRaspunsSiLaRevedere) {
    ServiciuFals serviciu;
    auto client = teste::ClientPentru(serviciu);

    // Kept in one string because the recorded body is compared with it byte for byte: the service
    // has to store the text as it came, not a rewritten form.
    const std::string corp_salut =
        R"({"instanta":"i-1","proiect":"Casa","amprenta":"","dosar_proiect":"","calculator":"PC",)"
        R"("versiune_archicad":"28.0.0","versiune_addon":"0.9.59","platforma":"win"})";
    const std::string sesiune = teste::Saluta(*client, corp_salut);
    ASSERT_FALSE(sesiune.empty());
    ASSERT_EQ(serviciu.Saluturile().size(), 1u);
    EXPECT_EQ(serviciu.Saluturile()[0].corp, corp_salut);
    EXPECT_EQ(serviciu.Saluturile()[0].calculator, "PC");
    EXPECT_EQ(serviciu.Saluturile()[0].sesiune, sesiune);
    EXPECT_EQ(serviciu.Sesiunile(), std::vector<std::string>{sesiune});

    // Both commands are queued before the first poll, so each GET finds one waiting. A poll hands
    // over a single command, in the order they were queued.
    const std::string id = serviciu.PuneComanda("context", R"({"detaliu":true})");
    const std::string id_fara = serviciu.PuneComanda("_info", "");
    const auto poll = client->Get(("/archicad/asteapta?sesiune=" + sesiune).c_str());
    ASSERT_TRUE(poll);
    EXPECT_EQ(poll->status, 200);
    // The parameters given as text arrive as a nested JSON object, not as a quoted string.
    EXPECT_EQ(poll->body, R"({"comanda":{"id":")" + id + R"(","fel":"context","parametri":{"detaliu":true}}})");
    const auto poll_fara = client->Get(("/archicad/asteapta?sesiune=" + sesiune).c_str());
    ASSERT_TRUE(poll_fara);
    // A command queued with empty parameters has no "parametri" key at all, rather than an empty
    // object or null.
    EXPECT_EQ(poll_fara->body, R"({"comanda":{"id":")" + id_fara + R"(","fel":"_info"}})");

    const auto raspuns = client->Post(
        "/archicad/raspuns", R"({"sesiune":")" + sesiune + R"(","comanda":")" + id + R"(","rezultat":[1, {"a":"ș"}]})",
        "application/json");
    ASSERT_TRUE(raspuns);
    EXPECT_EQ(raspuns->status, 200);
    // The reply was already accepted with 200, so the second is only an upper limit.
    const auto primit = serviciu.AsteaptaRaspunsul(id, 1s);
    ASSERT_TRUE(primit);
    EXPECT_TRUE(primit->are_rezultat);
    EXPECT_EQ(primit->rezultat, R"([1,{"a":"ș"}])");
    EXPECT_EQ(primit->sesiune, sesiune);

    // A reply carries either "rezultat" or "eroare"; with the latter, are_rezultat is false and
    // the message is found in eroare.
    client->Post("/archicad/raspuns",
                 R"({"sesiune":")" + sesiune + R"(","comanda":")" + id_fara + R"(","eroare":"nu"})",
                 "application/json");
    const auto esuat = serviciu.AsteaptaRaspunsul(id_fara, 1s);
    ASSERT_TRUE(esuat);
    EXPECT_FALSE(esuat->are_rezultat);
    EXPECT_EQ(esuat->eroare, "nu");
    // No reply exists under this id, so the wait runs out and gives back an empty value; 10 ms
    // keeps the test short.
    EXPECT_FALSE(serviciu.AsteaptaRaspunsul("c-niciuna", 10ms));

    // The report names no session: the key alone is enough for it to be accepted.
    client->Post("/archicad/eroare", R"({"program":"archicad","tip":"T","mesaj":"M","loc":"L"})", "application/json");
    ASSERT_EQ(serviciu.Rapoartele().size(), 1u);
    EXPECT_EQ(serviciu.Rapoartele()[0].loc, "L");

    const auto plecare = client->Post("/archicad/la-revedere",
                                      R"({"sesiune":")" + sesiune + R"(","motiv":"dezactivat"})", "application/json");
    ASSERT_TRUE(plecare);
    EXPECT_EQ(plecare->status, 200);
    ASSERT_EQ(serviciu.Plecarile().size(), 1u);
    EXPECT_EQ(serviciu.Plecarile()[0].motiv, "dezactivat");
    // The session ended with the goodbye.
    EXPECT_EQ(client->Get(("/archicad/asteapta?sesiune=" + sesiune).c_str())->status, 404);

    // Every request was recorded with its key and its answer's status.
    const auto cereri = serviciu.Cererile();
    ASSERT_EQ(cereri.size(), 8u);
    for (const auto& cerere : cereri) EXPECT_EQ(cerere.Antet("authorization"), "Bearer " + serviciu.Cheia());
    EXPECT_EQ(cereri[1].metoda, "GET");
    EXPECT_EQ(cereri[1].tinta, "/archicad/asteapta?sesiune=" + sesiune);
    EXPECT_EQ(cereri[1].status, 200);
    // Refused requests are recorded too, with the status they were given.
    EXPECT_EQ(cereri.back().status, 404);
}

TEST(ServiciuFalsProtocol, CheiaGresitaSauLipsaEsteRefuzataCu401) {
    ServiciuFals serviciu;
    // The last case is the right key with one character more, which a comparison of the beginning
    // alone would let through. It is built from this service's own key, so the service must exist
    // before the table.
    const struct {
        const char* caz;
        std::string cheie;
    } cazuri[] = {{"fara cheie", ""},
                  {"alta cheie", "krvalta0001.cheie-straina"},
                  {"cheia plus ceva", serviciu.Cheia() + "x"}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        auto client = teste::ClientPentru(serviciu, caz.cheie);
        for (const char* cale : {"/archicad/salut", "/archicad/eroare", "/archicad/jeton-asistent"}) {
            const auto raspuns = client->Post(cale, "{}", "application/json");
            ASSERT_TRUE(raspuns);
            EXPECT_EQ(raspuns->status, 401) << cale;
            EXPECT_THAT(raspuns->body, HasSubstr("\"mesaj\""));
        }
        // With the right key an unknown session gets 404, so 401 here shows that the key is
        // checked before the session.
        EXPECT_EQ(client->Get("/archicad/asteapta?sesiune=sesiune-1")->status, 401);
    }
    // A refused request may leave nothing behind: no greeting, no report and no session.
    EXPECT_TRUE(serviciu.Saluturile().empty());
    EXPECT_TRUE(serviciu.Rapoartele().empty());
    EXPECT_TRUE(serviciu.Sesiunile().empty());
}

TEST(ServiciuFalsProtocol, AsteptareaFaraComandaSeIncheieCu204IarSesiuneaNecunoscutaCu404) {
    OptiuniServiciu optiuni;
    optiuni.asteptare = 300ms;
    ServiciuFals serviciu(optiuni);
    auto client = teste::ClientPentru(serviciu);
    const std::string sesiune = teste::Saluta(*client);

    // The service holds the poll on the real clock, so its length is measured in real time.
    const auto inceput = std::chrono::steady_clock::now();
    const auto gol = client->Get(("/archicad/asteapta?sesiune=" + sesiune).c_str());
    const auto durata = std::chrono::steady_clock::now() - inceput;
    ASSERT_TRUE(gol);
    EXPECT_EQ(gol->status, 204);
    EXPECT_TRUE(gol->body.empty());
    // The lower limit is the configured wait itself; the upper one is loose, so that a slow
    // machine does not fail the test.
    EXPECT_GE(durata, 300ms);
    EXPECT_LT(durata, 3s);

    // A command queued while the poll waits ends the wait at once.
    std::thread pune([&] {
        // The number is 2 because the poll that ended with 204 above already counts as one; the
        // second is the poll made below. Queued any earlier, the command could be waiting before
        // that poll and the wait would go untested.
        serviciu.AsteaptaCererile("/archicad/asteapta", 2, 5s);
        serviciu.PuneComanda("rezumat");
    });
    // Has to come before the next poll: with the 300 ms set at the start, that poll could end with
    // 204 before the other thread queues its command.
    serviciu.SeteazaAsteptarea(20s);
    const auto cu_comanda = client->Get(("/archicad/asteapta?sesiune=" + sesiune).c_str());
    // Joined before the first ASSERT, which returns from the test when it fails; destroying a
    // thread still joinable would end the whole program.
    pune.join();
    ASSERT_TRUE(cu_comanda);
    EXPECT_EQ(cu_comanda->status, 200);
    EXPECT_THAT(cu_comanda->body, HasSubstr("\"fel\":\"rezumat\""));

    EXPECT_EQ(client->Get("/archicad/asteapta?sesiune=sesiune-99")->status, 404);
    EXPECT_EQ(client->Get("/archicad/asteapta")->status, 404);
    // A restarted service no longer knows the session.
    serviciu.UitaSesiunile();
    EXPECT_EQ(client->Get(("/archicad/asteapta?sesiune=" + sesiune).c_str())->status, 404);
}

TEST(ServiciuFalsProtocol, DosarulEsteConfirmatDoarCandContulIlAre) {
    OptiuniServiciu optiuni;
    optiuni.dosare = {"D-1", "D-2"};
    ServiciuFals serviciu(optiuni);
    auto client = teste::ClientPentru(serviciu);

    const auto salut = client->Post("/archicad/salut", R"({"proiect":"Casa","amprenta":"ab","dosar_proiect":"D-1"})",
                                    "application/json");
    ASSERT_TRUE(salut);
    EXPECT_THAT(salut->body, HasSubstr(R"("dosar":"D-1")"));
    const std::string sesiune = serviciu.Sesiunile().at(0);

    const auto alege = [&](const std::string& cod) {
        const std::string corp = R"({"sesiune":")" + sesiune + R"(","dosar_ales":")" + cod + R"("})";
        return client->Post("/archicad/actualizeaza", corp, "application/json")->body;
    };
    EXPECT_EQ(alege("D-2"), R"({"dosar":"D-2"})");
    // A folder the account does not have is not an error: the answer repeats the binding already
    // in force, here D-2.
    EXPECT_EQ(alege("D-straina"), R"({"dosar":"D-2"})");
    // An empty code removes the binding, and the answer is null.
    EXPECT_EQ(alege(""), R"({"dosar":null})");

    // Another project, then back: the binding belongs to the project, not to the session.
    const auto actualizeaza = [&](const std::string& proiect, const std::string& dosar) {
        const std::string corp = R"({"sesiune":")" + sesiune + R"(","proiect":")" + proiect +
                                 R"(","amprenta":"cd","dosar_proiect":")" + dosar + R"("})";
        return client->Post("/archicad/actualizeaza", corp, "application/json")->body;
    };
    EXPECT_EQ(actualizeaza("Birou", "D-2"), R"({"dosar":"D-2"})");
    EXPECT_EQ(alege("D-1"), R"({"dosar":"D-1"})");
    EXPECT_EQ(actualizeaza("Scoala", ""), R"({"dosar":null})");
    // Birou came with D-2, then D-1 was chosen while it was the current project. Coming back with
    // no folder of its own, it gets D-1, the latest choice, although Scoala had none in between.
    EXPECT_EQ(actualizeaza("Birou", ""), R"({"dosar":"D-1"})");

    const auto actualizari = serviciu.Actualizarile();
    // Three choices, Birou, one more choice, Scoala and Birou again make seven; the greeting is
    // not among them. Index 3 is thus the first change of project, the kind where alegere is
    // false.
    ASSERT_EQ(actualizari.size(), 7u);
    EXPECT_TRUE(actualizari[0].alegere);
    EXPECT_FALSE(actualizari[3].alegere);
    EXPECT_EQ(actualizari[3].proiect, "Birou");
}

TEST(ServiciuFalsProtocol, TransferurileOfertaSiJetonul) {
    ServiciuFals serviciu;
    auto client = teste::ClientPentru(serviciu);
    // Set before the greeting, since the offer travels in the greeting's answer.
    serviciu.SeteazaOferta(R"({"versiune":"0.9.60","sha256":"00","semnatura":"11"})");
    const auto salut = client->Post("/archicad/salut", "{}", "application/json");
    ASSERT_TRUE(salut);
    EXPECT_THAT(salut->body, HasSubstr(R"("actualizare":{"versiune":"0.9.60","sha256":"00","semnatura":"11"})"));
    const std::string sesiune = serviciu.Sesiunile().at(0);
    // No command c7 was queued: the uploads need a known session, while the command id is only
    // recorded with them.
    const std::string interogare = "?sesiune=" + sesiune + "&comanda=c7";

    const auto plansa = client->Post(("/archicad/plansa" + interogare + "&nume=Plan%20etaj%201.pdf").c_str(), "%PDF",
                                     "application/json");
    ASSERT_TRUE(plansa);
    EXPECT_EQ(plansa->body, R"({"document":1})");
    // %C8%99 is the letter ș in UTF-8, so the name must be decoded as bytes. The answer is the
    // SHA-256 of the body "abc".
    const auto sablon = client->Post(("/archicad/sablon-tpl" + interogare + "&nume=%C8%99.tpl").c_str(), "abc",
                                     "application/json");
    ASSERT_TRUE(sablon);
    EXPECT_EQ(sablon->body, R"({"sha256":"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"})");
    const auto incarcari = serviciu.Incarcarile();
    ASSERT_EQ(incarcari.size(), 2u);
    EXPECT_EQ(incarcari[0].nume, "Plan etaj 1.pdf");
    EXPECT_EQ(incarcari[0].comanda, "c7");
    EXPECT_EQ(incarcari[0].continut, "%PDF");
    EXPECT_EQ(incarcari[1].nume, "ș.tpl");
    EXPECT_EQ(client->Post("/archicad/plansa?sesiune=sesiune-99&nume=a", "x", "application/json")->status, 404);

    // The template uploaded above is not what a GET serves: the download has its own content and
    // answers 404 until that is set.
    EXPECT_EQ(client->Get(("/archicad/sablon-tpl" + interogare).c_str())->status, 404);
    serviciu.SeteazaSablonul("SABLON");
    EXPECT_EQ(client->Get(("/archicad/sablon-tpl" + interogare).c_str())->body, "SABLON");
    // The offer announced in the greeting does not bring the file with it; that is set separately.
    EXPECT_EQ(client->Get(("/archicad/actualizare?sesiune=" + sesiune + "&ac=28").c_str())->status, 404);
    serviciu.SeteazaFisierulActualizarii("APX");
    EXPECT_EQ(client->Get(("/archicad/actualizare?sesiune=" + sesiune + "&ac=28").c_str())->body, "APX");
    // The file is there by now, so this 404 can only come from the unknown session.
    EXPECT_EQ(client->Get("/archicad/actualizare?sesiune=sesiune-99&ac=28")->status, 404);

    const auto jeton = client->Post("/archicad/jeton-asistent", "{}", "application/json");
    ASSERT_TRUE(jeton);
    EXPECT_EQ(jeton->status, 200);
    EXPECT_THAT(jeton->body, HasSubstr(R"("expira_s":900)"));

    EXPECT_EQ(client->Get("/archicad/nu-exista")->status, 404);
    serviciu.Reseteaza();
    // Read before the next request, which would itself be recorded and leave the list no longer
    // empty.
    EXPECT_TRUE(serviciu.Cererile().empty());
    EXPECT_TRUE(serviciu.Incarcarile().empty());
    EXPECT_EQ(client->Get(("/archicad/sablon-tpl" + interogare).c_str())->status, 404);
}

}  // namespace

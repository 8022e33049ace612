// The fake service misbehaves on purpose, and a plain client sees each misbehaviour; stopping never
// hangs on a held request.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "ClientDeTest.hpp"

using namespace std::chrono_literals;
using serviciu_fals::Abatere;
using serviciu_fals::OptiuniServiciu;
using serviciu_fals::ServiciuFals;
using testing::HasSubstr;

namespace {

// Each case queues one rule on the greeting path, posts a greeting to meet it, then posts a second
// one that must succeed. The second post also shows that the service keeps serving after a
// truncated answer or a dropped connection.
TEST(ServiciuFalsAbateri, FiecareAbatereSeVedeDinClient) {
    const struct {
        const char* caz;
        Abatere abatere;
        int status;           // 0: no answer reaches the client
        std::string corp;     // expected body when answered
    } cazuri[] = {
        {"401", Abatere::Raspunde(401, R"({"mesaj":"cheie revocata"})"), 401, R"({"mesaj":"cheie revocata"})"},
        {"403", Abatere::Raspunde(403), 403, ""},
        {"404", Abatere::Raspunde(404), 404, ""},
        {"409 cu mesajul implicit", Abatere::Raspunde(409), 409,
         std::string(R"({"mesaj":")") + serviciu_fals::kMesajRefuz409 + "\"}"},
        {"429", Abatere::Raspunde(429), 429, ""},
        {"500", Abatere::Raspunde(500), 500, ""},
        {"503", Abatere::Raspunde(503, "x"), 503, "x"},
        {"200 cu alt corp", Abatere::Raspunde(200, R"({"jeton":"j","expira_s" : 30})"), 200,
         R"({"jeton":"j","expira_s" : 30})"},
        {"trunchiat", Abatere::Trunchiaza(), 0, ""},
        {"inchis", Abatere::Inchide(), 0, ""},
    };
    // One service and one client serve the whole table, so a rule left over from one case would
    // spoil the next.
    ServiciuFals serviciu;
    auto client = teste::ClientPentru(serviciu);
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        serviciu.Abate("/archicad/salut", caz.abatere);
        const auto raspuns = client->Post("/archicad/salut", "{}", "application/json");
        if (caz.status == 0) {
            // An httplib result is false when no complete response arrived, which is how both the
            // truncated and the closed case look to the client.
            EXPECT_FALSE(raspuns);
        } else {
            // The assertion leaves the whole test, not only this case, because the lines below
            // dereference the result.
            ASSERT_TRUE(raspuns);
            EXPECT_EQ(raspuns->status, caz.status);
            EXPECT_EQ(raspuns->body, caz.corp);
        }
        // The rule had one turn: the next greeting is answered normally.
        const auto urmator = client->Post("/archicad/salut", "{}", "application/json");
        ASSERT_TRUE(urmator);
        EXPECT_EQ(urmator->status, 200);
    }
}

TEST(ServiciuFalsAbateri, TrunchiereaAnuntaTotCorpulSiTrimiteJumatate) {
    ServiciuFals serviciu;
    auto client = teste::ClientPentru(serviciu);
    const std::string sesiune = teste::Saluta(*client);
    // The queued command gives the poll a body of known length, so there is something to cut in
    // half.
    serviciu.PuneComanda("context", R"({"lung":"0123456789"})");
    serviciu.Abate("/archicad/asteapta", Abatere::Trunchiaza());

    std::string primit;
    std::size_t anuntat = 0;
    const auto raspuns = client->Get(
        ("/archicad/asteapta?sesiune=" + sesiune).c_str(),
        [&](const httplib::Response& r) {
            // The announced length is taken while the headers arrive, since the result of a broken
            // transfer is false and carries no response to read it from.
            anuntat = std::stoul(r.get_header_value("Content-Length"));
            return true;
        },
        [&](const char* date, std::size_t lungime) {
            primit.append(date, lungime);
            return true;
        });
    EXPECT_FALSE(raspuns);
    // Without this check, a header handler that never ran would leave 0 on both sides of the next
    // comparison, and it would pass.
    ASSERT_GT(anuntat, 0u);
    // The division rounds down: the full body is 73 bytes, so 36 arrive and the text stops just
    // before the closing quote of "context".
    EXPECT_EQ(primit.size(), anuntat / 2);
    const std::string intreg = R"({"comanda":{"id":"c1","fel":"context","parametri":{"lung":"0123456789"}}})";
    EXPECT_EQ(anuntat, intreg.size());
    EXPECT_EQ(primit, intreg.substr(0, intreg.size() / 2));
    // The command went out in the broken answer: it is not sent again.
    EXPECT_EQ(serviciu.ComenziInAsteptare(), 0u);
}

TEST(ServiciuFalsAbateri, PicurareaTrimiteCorpulIntregOctetCuOctet) {
    ServiciuFals serviciu;
    auto client = teste::ClientPentru(serviciu);
    serviciu.Abate("/archicad/jeton-asistent", Abatere::Picura(5ms));
    // The pause between bytes is real time, and so is what measures it.
    const auto inceput = std::chrono::steady_clock::now();
    const auto raspuns = client->Post("/archicad/jeton-asistent", "{}", "application/json");
    ASSERT_TRUE(raspuns);
    const auto durata = std::chrono::steady_clock::now() - inceput;
    EXPECT_EQ(raspuns->status, 200);
    EXPECT_THAT(raspuns->body, HasSubstr(R"("expira_s":900})"));
    // A body of n bytes has n - 1 pauses between them, so 101 bytes take at least 500 ms. Only a
    // lower bound is checked, because a busy machine may be slower.
    EXPECT_GE(durata, (raspuns->body.size() - 1) * 5ms);
}

TEST(ServiciuFalsAbateri, RegulaPentruUrmatoareleCereriSiPentruTotdeauna) {
    ServiciuFals serviciu;
    auto client = teste::ClientPentru(serviciu);
    // The empty path matches a request to any path, and the 2 is a number of requests shared by
    // all of them, not a number for each path.
    serviciu.Abate("", Abatere::Raspunde(500), 2);
    serviciu.Abate("/archicad/eroare", Abatere::Raspunde(429), ServiciuFals::kMereu);
    EXPECT_EQ(client->Post("/archicad/jeton-asistent", "{}", "application/json")->status, 500);
    // Both rules match this request and the one added first wins. It uses the second and last turn
    // of the general rule, so the next token request gets 200 and the next report falls to the 429
    // rule.
    EXPECT_EQ(client->Post("/archicad/eroare", "{}", "application/json")->status, 500);
    EXPECT_EQ(client->Post("/archicad/jeton-asistent", "{}", "application/json")->status, 200);
    // Three requests in a row tell a permanent rule from one with a single turn, which would give
    // 200 on the second pass.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client->Post("/archicad/eroare", "{}", "application/json")->status, 429);
    // Refused reports are not recorded as received.
    EXPECT_TRUE(serviciu.Rapoartele().empty());
    serviciu.ScoateAbaterile();
    EXPECT_EQ(client->Post("/archicad/eroare", "{}", "application/json")->status, 200);
}

TEST(ServiciuFalsAbateri, CerereaTinutaPrimesteRaspunsAbiaDupaEliberare) {
    ServiciuFals serviciu;
    serviciu.Abate("/archicad/salut", Abatere::Tine());
    // The post blocks until the release, so it runs on its own thread with its own client. The
    // future is declared after the service and is therefore destroyed first, waiting for the
    // thread while the service still exists.
    auto salut = std::async(std::launch::async, [&] {
        auto client = teste::ClientPentru(serviciu);
        const auto raspuns = client->Post("/archicad/salut", "{}", "application/json");
        return raspuns ? raspuns->status : 0;
    });
    // The request must have arrived before the checks below, otherwise the timeout and the empty
    // session list would prove nothing.
    ASSERT_TRUE(serviciu.AsteaptaCererile("/archicad/salut", 1, 5s));
    EXPECT_EQ(salut.wait_for(200ms), std::future_status::timeout);
    EXPECT_EQ(serviciu.CereriTinute(), 1u);
    // A held request is not processed yet: the session appears only after the release, as the last
    // check shows.
    EXPECT_TRUE(serviciu.Sesiunile().empty());
    serviciu.ElibereazaCererileTinute();
    EXPECT_EQ(salut.get(), 200);
    EXPECT_EQ(serviciu.Sesiunile().size(), 1u);
}

TEST(ServiciuFalsAbateri, OprireaElibereazaRepedeAsteptareaSiCerereaTinuta) {
    auto serviciu = std::make_unique<ServiciuFals>();  // the 40-second long poll
    auto client = teste::ClientPentru(*serviciu);
    const std::string sesiune = teste::Saluta(*client);
    serviciu->Abate("/archicad/eroare", Abatere::Tine());
    serviciu->Abate("/archicad/jeton-asistent", Abatere::Picura(1s));

    // The path is copied into the task because the thread outlives this call, while the service is
    // captured by reference and must stay alive until the futures are read. A result of 0 stands
    // for no answer.
    auto cerere = [&](const char* metoda, std::string cale) {
        return std::async(std::launch::async, [&serviciu, metoda, cale] {
            auto c = teste::ClientPentru(*serviciu);
            const auto raspuns = std::string(metoda) == "GET" ? c->Get(cale.c_str())
                                                              : c->Post(cale.c_str(), "{}", "application/json");
            return raspuns ? raspuns->status : 0;
        });
    };
    auto poll = cerere("GET", "/archicad/asteapta?sesiune=" + sesiune);
    auto tinuta = cerere("POST", "/archicad/eroare");
    auto picurata = cerere("POST", "/archicad/jeton-asistent");
    // The four requests are the greeting and the three started above; the empty path counts them
    // all together.
    ASSERT_TRUE(serviciu->AsteaptaCererile("", 4, 5s));
    // The held request waits from its arrival on; the long poll and the drip enter their waits just after,
    // and nothing of the service tells when. A short real pause lets them get there, so the stop is seen
    // to wake them and not only to be found by them before they wait.
    std::this_thread::sleep_for(100ms);

    const auto inceput = std::chrono::steady_clock::now();
    serviciu->Opreste();
    // The limit is well under the 40-second poll and the client's 10-second read timeout, so
    // neither of them running out can pass for a prompt stop.
    EXPECT_LT(std::chrono::steady_clock::now() - inceput, 3s);
    // The poll still gets a proper empty answer when the service stops, while the held and the
    // dripped requests are broken off without one.
    EXPECT_EQ(poll.get(), 204);
    EXPECT_EQ(tinuta.get(), 0);
    EXPECT_EQ(picurata.get(), 0);
    EXPECT_FALSE(serviciu->AsteaptaRaspunsul("c1", 5s));
    // Destroying a service that was already stopped must work too. The three futures have been
    // read by now, so no request thread still uses it.
    serviciu.reset();
}

}  // namespace

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "Comun/ServerLocal.hpp"
#include "platforma/ClientHttp.hpp"

namespace {

using namespace platforma;
using teste::CerereLocala;
using teste::ConexiuneLocala;
using teste::RaspunsText;
using teste::ServerLocal;
using Stabil = std::chrono::steady_clock;

constexpr char kCheie[] = "kervo_cheie_de_test";
constexpr char kAgent[] = "KERVO-Archicad-AddOn";

TextLat L(std::string_view text) { return Utf16DinUtf8(text); }

long long MsDe(Stabil::time_point inceput) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Stabil::now() - inceput).count();
}

// Answers every request of the connection with 200 and `corp`.
ServerLocal::Tratare RaspundeMereu(std::string corp = "ok") {
    return [corp](ConexiuneLocala& conexiune) {
        CerereLocala cerere;
        while (conexiune.Citeste(cerere) && conexiune.Scrie(RaspunsText(200, corp))) {
        }
    };
}

ClientHttp& Conectat(ClientHttp& client, const std::string& adresa) {
    EXPECT_TRUE(client.Conecteaza(L(adresa), L(kAgent))) << adresa;
    return client;
}

RaspunsHttp Cere(ClientHttp& client, std::string_view verb, std::string_view cale, std::string_view corp = {},
                 std::uint32_t timp_primire_ms = 10000, const std::string& cheie = kCheie) {
    return client.TrimiteCererea(L(verb), L(cale), corp, cheie, timp_primire_ms);
}

void EsteEsec(const RaspunsHttp& raspuns, std::uint32_t eroare, bool anulat = false) {
    EXPECT_EQ(raspuns.status, 0);
    EXPECT_EQ(raspuns.corp, "");
    EXPECT_EQ(raspuns.eroare, eroare);
    EXPECT_EQ(raspuns.anulat, anulat);
}

TEST(ClientHttp, ConecteazaDoarAdreseHttpCareSeDespart) {
    const struct {
        std::string adresa;
        bool bine;
    } cazuri[] = {
        {"https://gazda:8443/api/", true},
        {"http://localhost:8080", true},
        {"HTTPS://Gazda.Exemplu/", true},
        {"", false},
        {"nu e o adresa", false},
        {"gazda/api", false},
        {"ftp://gazda/x", false},
        {"https://", false},
        {"https://" + std::string(256, 'a') + "/", false},
        {"https://gazda/" + std::string(511, 'c'), false},
    };
    for (const auto& caz : cazuri) {
        ClientHttp client;
        EXPECT_EQ(client.Conecteaza(L(caz.adresa), L(kAgent)), caz.bine) << caz.adresa;
        if (!caz.bine) EsteEsec(Cere(client, "GET", "/archicad/salut"), kEroareFaraConexiune);
    }
    ClientHttp neconectat;
    EsteEsec(Cere(neconectat, "GET", "/archicad/salut"), kEroareFaraConexiune);
    // No connection is told before anything wrong in the request.
    EsteEsec(Cere(neconectat, "PUT", "fara bara", {}, 10000, "cheie\n"), kEroareFaraConexiune);
}

TEST(ClientHttp, CaleaSeAdaugaLaCaleaAdreseiDeBaza) {
    ServerLocal server(RaspundeMereu());
    const struct {
        const char* baza;
        const char* cale;
        const char* tinta;
    } cazuri[] = {
        {"/api/", "/archicad/salut", "/api/archicad/salut"},
        {"/api//", "/archicad/salut", "/api/archicad/salut"},
        {"", "/archicad/salut", "/archicad/salut"},
        {"/", "/archicad/asteapta?sesiune=s%20x&ac=28", "/archicad/asteapta?sesiune=s%20x&ac=28"},
        {"/api/?ignorat=1", "/archicad/salut", "/api/archicad/salut"},
    };
    for (const auto& caz : cazuri) {
        ClientHttp client;
        const RaspunsHttp raspuns = Cere(Conectat(client, server.Adresa() + caz.baza), "GET", caz.cale);
        EXPECT_EQ(raspuns.status, 200) << caz.baza << caz.cale;
        EXPECT_EQ(raspuns.corp, "ok");
        ASSERT_FALSE(server.Cereri().empty());
        EXPECT_EQ(server.Cereri().back().tinta, caz.tinta);
    }
}

TEST(ClientHttp, TrimiteCheiaCaBearerSiCorpulIntreg) {
    ServerLocal server(RaspundeMereu("{\"gata\":true}"));
    ClientHttp client;
    Conectat(client, server.Adresa() + "/api");
    // Over a megabyte, where libcurl would otherwise ask for "100-continue" and wait for it.
    std::string mare(2 * 1024 * 1024 + 17, 'x');
    mare.front() = '{';
    const RaspunsHttp postare = Cere(client, "POST", "/archicad/raspuns", mare);
    EXPECT_EQ(postare.status, 200);
    EXPECT_EQ(postare.corp, "{\"gata\":true}");
    EXPECT_EQ(postare.eroare, 0u);
    EXPECT_EQ(Cere(client, "GET", "/archicad/asteapta").status, 200);
    EXPECT_EQ(Cere(client, "POST", "/archicad/la-revedere").status, 200);

    const auto cereri = server.Cereri();
    ASSERT_EQ(cereri.size(), 3u);
    EXPECT_EQ(cereri[0].verb, "POST");
    EXPECT_EQ(cereri[0].corp, mare);
    EXPECT_FALSE(cereri[0].AreAntet("Expect"));
    EXPECT_EQ(cereri[1].verb, "GET");
    EXPECT_EQ(cereri[1].corp, "");
    EXPECT_EQ(cereri[2].verb, "POST");
    EXPECT_EQ(cereri[2].Antet("Content-Length"), "0");
    for (const auto& cerere : cereri) {
        EXPECT_EQ(cerere.Antet("Authorization"), std::string("Bearer ") + kCheie);
        EXPECT_EQ(cerere.Antet("Content-Type"), "application/json");
        EXPECT_EQ(cerere.Antet("User-Agent"), kAgent);
    }
    // The connection stays open between requests.
    EXPECT_EQ(server.Conexiuni(), 1);
}

TEST(ClientHttp, StatusulVineCaAtareSiRedirectareaNuSeUrmeaza) {
    const struct {
        int status;
        std::string corp;
        std::string antete;
    } cazuri[] = {
        {302, "mutat", "Location: /altundeva\r\n"},
        {401, "{\"mesaj\":\"cheie gresita\"}", ""},
        {204, "", ""},
        {500, "eroare", ""},
    };
    for (const auto& caz : cazuri) {
        ServerLocal server([&](ConexiuneLocala& conexiune) {
            CerereLocala cerere;
            while (conexiune.Citeste(cerere) && conexiune.Scrie(RaspunsText(caz.status, caz.corp, caz.antete))) {
            }
        });
        ClientHttp client;
        const RaspunsHttp raspuns = Cere(Conectat(client, server.Adresa()), "GET", "/archicad/salut");
        EXPECT_EQ(raspuns.status, caz.status);
        EXPECT_EQ(raspuns.corp, caz.corp);
        EXPECT_EQ(raspuns.eroare, 0u);
        EXPECT_EQ(server.Cereri().size(), 1u) << caz.status;
    }
}

TEST(ClientHttp, CerereleNepotriviteNuAjungLaServer) {
    ServerLocal server(RaspundeMereu());
    const struct {
        const char* verb;
        std::string cale;
        std::string cheie;
        std::uint32_t eroare;
    } cazuri[] = {
        // A key that could add header lines of its own is never sent.
        {"GET", "/archicad/salut", "cheie\r\nX-Strecurat: 1", 12153},
        {"POST", "/archicad/salut", "cheie\n", 12153},
        {"GET", "/archicad/salut", std::string("che\0ie", 6), 12153},
        {"GET", "/archicad/salut", "che\tie", 12153},
        {"GET", "/archicad/salut", "cheie\x7f", 12153},
        {"PUT", "/archicad/salut", kCheie, 87},
        {"get", "/archicad/salut", kCheie, 87},
        {"", "/archicad/salut", kCheie, 87},
        // A path that does not begin with "/" would run on into the host part.
        {"GET", "@altundeva.test/x", kCheie, kEroareAdresaGresita},
        {"GET", "archicad/salut", kCheie, kEroareAdresaGresita},
        {"GET", "", kCheie, kEroareAdresaGresita},
        // A blank or a control character would end the request line early or add lines.
        {"GET", "/archicad/salut\r\nX-Strecurat: 1", kCheie, kEroareAdresaGresita},
        {"GET", "/archicad/cu spatiu", kCheie, kEroareAdresaGresita},
        {"GET", "/archicad/cu\ttab", kCheie, kEroareAdresaGresita},
        {"GET", "/archicad/salut\x7f", kCheie, kEroareAdresaGresita},
        {"GET", std::string("/archicad/salut\0/altceva", 24), kCheie, kEroareAdresaGresita},
        // Checked in this order: the verb, the key, the path.
        {"PUT", "fara bara", "cheie\n", 87},
        {"POST", "fara bara", "cheie\n", 12153},
    };
    ClientHttp client;
    Conectat(client, server.Adresa());
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(testing::Message() << caz.verb << " " << caz.cale);
        EsteEsec(Cere(client, caz.verb, caz.cale, "{}", 10000, caz.cheie), caz.eroare);
    }
    // A request refused for what it holds is refused so even while the client is cancelled.
    client.AnuleazaCererea();
    EsteEsec(Cere(client, "GET", "fara bara"), kEroareAdresaGresita);
    EXPECT_EQ(server.Conexiuni(), 0);
}

TEST(ClientHttp, AnulareaInainteDeTrimitereNuAtingeReteaua) {
    ServerLocal server(RaspundeMereu());
    ClientHttp client;
    Conectat(client, server.Adresa());
    client.AnuleazaCererea();
    const auto inceput = Stabil::now();
    const RaspunsHttp raspuns = Cere(client, "POST", "/archicad/salut", "{}");
    // Refused at once; the bound only keeps a busy machine from failing it, the connections count tells the fault.
    EXPECT_LT(MsDe(inceput), 10000);
    EsteEsec(raspuns, 0, true);
    EXPECT_EQ(server.Conexiuni(), 0);

    client.StergeAnularea();
    EXPECT_EQ(Cere(client, "POST", "/archicad/salut", "{}").status, 200);
}

TEST(ClientHttp, AnulareaDinAltFirOpresteAsteptareaLungaIndata) {
    // The first connection holds the long poll without answering; later ones answer.
    std::atomic<int> numar{0};
    ServerLocal server([&](ConexiuneLocala& conexiune) {
        if (numar++ == 0) {
            CerereLocala cerere;
            conexiune.Citeste(cerere);
            conexiune.AsteaptaInchiderea();
            return;
        }
        RaspundeMereu()(conexiune);
    });
    ClientHttp client;
    Conectat(client, server.Adresa());

    RaspunsHttp raspuns;
    Stabil::time_point intors;
    std::thread legatura([&] {
        raspuns = Cere(client, "GET", "/archicad/asteapta", {}, 40000);
        intors = Stabil::now();
    });
    ASSERT_TRUE(server.AsteaptaCereri(1, std::chrono::seconds(10)));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the request is now in its wait
    const auto anulat = Stabil::now();
    client.AnuleazaCererea();
    legatura.join();

    // The wait would last 40 s: a cancelled one returns within 10 s however busy the machine is.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(intors - anulat).count(), 10000);
    EsteEsec(raspuns, kEroareAnulata, true);
    // Still cancelled: refused without the network; cleared: the goodbye goes out on a new connection.
    EsteEsec(Cere(client, "POST", "/archicad/la-revedere", "{}"), 0, true);
    EXPECT_EQ(server.Conexiuni(), 1);
    client.StergeAnularea();
    EXPECT_EQ(Cere(client, "POST", "/archicad/la-revedere", "{}", 3000).status, 200);
}

TEST(ClientHttp, TimpulDePrimireNumaraLinisteaNuTotalul) {
    using Tratare = void (*)(ConexiuneLocala&);
    const struct {
        const char* nume;
        const char* verb;
        Tratare tratare;
        int status;
        std::uint32_t eroare;
    } cazuri[] = {
        {"nu raspunde", "GET",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.AsteaptaInchiderea();
         },
         0, kEroareTimpExpirat},
        {"nu raspunde la un corp trimis", "POST",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.AsteaptaInchiderea();
         },
         0, kEroareTimpExpirat},
        {"tace la jumatatea corpului", "GET",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.Scrie("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345");
             c.AsteaptaInchiderea();
         },
         0, kEroareTimpExpirat},
        // Five bytes 100 ms apart take longer than the limit in all, but no gap reaches it.
        {"picura", "GET",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.Scrie("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n");
             for (const char* bucata : {"a", "b", "c", "d", "e"}) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(100));
                 c.Scrie(bucata);
             }
         },
         200, 0},
    };
    for (const auto& caz : cazuri) {
        ServerLocal server(caz.tratare);
        ClientHttp client;
        Conectat(client, server.Adresa());
        const auto inceput = Stabil::now();
        const RaspunsHttp raspuns = Cere(client, caz.verb, "/archicad/asteapta", "{\"a\":1}", 300);
        const long long durata = MsDe(inceput);
        EXPECT_EQ(raspuns.status, caz.status) << caz.nume;
        EXPECT_EQ(raspuns.eroare, caz.eroare) << caz.nume;
        EXPECT_EQ(raspuns.corp, caz.status == 200 ? "abcde" : "") << caz.nume;
        EXPECT_FALSE(raspuns.anulat);
        if (caz.eroare == kEroareTimpExpirat) {
            EXPECT_GE(durata, 290) << caz.nume;
            EXPECT_LT(durata, 10000) << caz.nume;  // without the limit it would wait for ever
        } else {
            EXPECT_GE(durata, 500) << caz.nume;
        }
    }
}

// A body of 3 bytes every 50 ms, 24 a window, `bucati` times: two seconds in all for 40, ten for 200 (a bound for
// the whole that did not hold would show many times over).
template <int bucati>
void Curge(ConexiuneLocala& c) {
    CerereLocala cerere;
    c.Citeste(cerere);
    c.Scrie("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(3 * bucati) + "\r\n\r\n");
    for (int i = 0; i < bucati; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!c.Scrie("abc")) return;
    }
}

// Sends `text` one byte every 100 ms, until the client gives up.
void Picura(ConexiuneLocala& conexiune, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!conexiune.Scrie(text.substr(i, 1))) return;
    }
}

// A service that drips its answer keeps every gap under the receive limit, yet the request ends once the
// limit and the margin have passed since it went out, as a time-out: whatever arrived is no answer.
TEST(ClientHttp, RaspunsulPicuratSeIncheieLaTimpulDePrimirePlusMarja) {
    using Tratare = void (*)(ConexiuneLocala&);
    const struct {
        const char* nume;
        const char* verb;
        Tratare tratare;
    } cazuri[] = {
        {"corpul", "GET",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.Scrie("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
             Picura(c, std::string(100, 'x'));
         }},
        {"antetele", "GET",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             Picura(c, "HTTP/1.1 200 OK\r\nX-Lung: " + std::string(100, 'x') + "\r\nContent-Length: 0\r\n\r\n");
         }},
        {"raspunsul la un corp trimis", "POST",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.Scrie("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
             Picura(c, std::string(100, 'x'));
         }},
    };
    constexpr std::uint32_t kLimita = 300;
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        ServerLocal server(caz.tratare);
        ClientHttp client;
        Conectat(client, server.Adresa());
        const auto inceput = Stabil::now();
        const RaspunsHttp raspuns = Cere(client, caz.verb, "/archicad/asteapta", "{\"a\":1}", kLimita);
        const long long durata = MsDe(inceput);
        EsteEsec(raspuns, kEroareTimpExpirat);
        EXPECT_GE(durata, kLimita);
        // A drip that ran its course would take 10 s and more.
        EXPECT_LT(durata, kLimita + kMarjaRaspunsuluiMs + 5000);
    }
}

// A transfer has no deadline for the whole: a body that keeps flowing comes whole long after its receive limit
// and the margin; one that flows under the floor of pace, or stops, ends as timed out within a window; a
// bound for the whole, when given, holds. Limit 300 ms, at least 10 bytes in every 400 ms.
TEST(ClientHttp, TransferulAreRitmMinimNuTermenTotal) {
    using Tratare = void (*)(ConexiuneLocala&);
    const struct {
        const char* nume;
        Tratare tratare;
        std::uint32_t total_ms;
        int status;
        long long minim_ms, maxim_ms;
    } cazuri[] = {
        {"curge incet", Curge<40>, 0, 200, 300 + kMarjaRaspunsuluiMs, 6000},
        {"termen pentru tot", Curge<200>, 700, 0, 700, 5000},
        // One byte every 100 ms: no gap reaches the limit, but 4 bytes a window are under the floor.
        {"picura sub prag",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.Scrie("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
             Picura(c, std::string(100, 'x'));
         },
         0, 0, 400, 5000},
        {"tace la jumatate",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.Scrie("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(50, 'x'));
             c.AsteaptaInchiderea();
         },
         0, 0, 300, 10000},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        ServerLocal server(caz.tratare);
        ClientHttp client;
        Conectat(client, server.Adresa());
        const auto inceput = Stabil::now();
        const RaspunsHttp raspuns =
            client.TrimiteTransferul(u"GET", u"/archicad/sablon-tpl", {}, kCheie, {300, 10, 400, caz.total_ms});
        const long long durata = MsDe(inceput);
        if (caz.status == 200) {
            EXPECT_EQ(raspuns.status, 200);
            EXPECT_EQ(raspuns.eroare, 0u);
            std::string asteptat;
            for (int i = 0; i < 40; ++i) asteptat += "abc";
            EXPECT_EQ(raspuns.corp, asteptat);
        } else {
            EsteEsec(raspuns, kEroareTimpExpirat);
        }
        EXPECT_GE(durata, caz.minim_ms);
        EXPECT_LT(durata, caz.maxim_ms);
    }
}

// A transfer's body goes out whole, in as many pieces as it takes, and the answer comes back.
TEST(ClientHttp, TransferulTrimiteCorpulIntreg) {
    ServerLocal server([](ConexiuneLocala& c) {
        CerereLocala cerere;
        if (c.Citeste(cerere)) c.Scrie(RaspunsText(200, std::to_string(cerere.corp.size())));
    });
    ClientHttp client;
    Conectat(client, server.Adresa());
    std::string corp(3 * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < corp.size(); ++i) corp[i] = static_cast<char>(i * 7 % 251);
    const RaspunsHttp raspuns = client.TrimiteTransferul(u"POST", u"/archicad/plansa", corp, kCheie,
                                                         {10000, 64 * 1024, 1000, 0});
    EXPECT_EQ(raspuns.status, 200);
    EXPECT_EQ(raspuns.corp, std::to_string(corp.size()));
    ASSERT_EQ(server.Cereri().size(), 1u);
    EXPECT_TRUE(server.Cereri()[0].corp == corp);
}

TEST(ClientHttp, ConexiuneaIntreruptaNuEsteUnRaspuns) {
    using Tratare = void (*)(ConexiuneLocala&);
    // WinHTTP reports an answer that never began as an invalid answer.
#ifdef _WIN32
    constexpr std::uint32_t kFaraRaspuns = 12152;
#else
    constexpr std::uint32_t kFaraRaspuns = kEroareConexiuneIntrerupta;
#endif
    const struct {
        const char* nume;
        Tratare tratare;
        std::uint32_t eroare = kEroareConexiuneIntrerupta;
    } cazuri[] = {
        {"resetata in corp",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.Scrie("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(100, 'x'));
             std::this_thread::sleep_for(std::chrono::milliseconds(50));
             c.Reseteaza();
         }},
        {"inchisa in corp",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
             c.Scrie("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(100, 'x'));
         }},
        {"inchisa fara raspuns",
         [](ConexiuneLocala& c) {
             CerereLocala cerere;
             c.Citeste(cerere);
         },
         kFaraRaspuns},
    };
    for (const auto& caz : cazuri) {
        ServerLocal server(caz.tratare);
        ClientHttp client;
        SCOPED_TRACE(caz.nume);
        EsteEsec(Cere(Conectat(client, server.Adresa()), "GET", "/archicad/actualizare"), caz.eroare);
    }
}

TEST(ClientHttp, ConexiuneaRefuzata) {
    ClientHttp client;
    Conectat(client, "http://127.0.0.1:" + std::to_string(teste::PortFaraServer()) + "/api/");
    EsteEsec(Cere(client, "GET", "/archicad/salut"), kEroareNuSeConecteaza);
}

TEST(ClientHttp, UnCorpPestePragSeOpresteLaPragFaraEroare) {
    // Sent chunk by chunk, never held whole; a prime period shows a lost or repeated chunk.
    constexpr std::size_t kTotal = std::size_t{150} << 20;
    std::string bucata(1000003, '\0');
    for (std::size_t i = 0; i < bucata.size(); ++i) bucata[i] = static_cast<char>(i % 256);
    ServerLocal server([&](ConexiuneLocala& conexiune) {
        CerereLocala cerere;
        if (!conexiune.Citeste(cerere) ||
            !conexiune.Scrie("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kTotal) + "\r\n\r\n")) {
            return;
        }
        for (std::size_t trimis = 0; trimis < kTotal; trimis += bucata.size()) {
            const std::string_view parte(bucata.data(), std::min(bucata.size(), kTotal - trimis));
            if (!conexiune.Scrie(parte)) return;  // the client stopped reading
        }
    });
    ClientHttp client;
    // The whole answer must come within the receive limit (and its margin): one that a slow run under the
    // sanitizers or wine still meets.
    const RaspunsHttp raspuns = Cere(Conectat(client, server.Adresa()), "GET", "/archicad/actualizare", {}, 90000);
    EXPECT_EQ(raspuns.status, 200);
    EXPECT_EQ(raspuns.eroare, 0u);
    EXPECT_FALSE(raspuns.anulat);
    ASSERT_EQ(raspuns.corp.size(), kMarimeMaximaCorp);
    for (std::size_t de_la = 0; de_la < raspuns.corp.size(); de_la += bucata.size()) {
        const std::size_t cat = std::min(bucata.size(), raspuns.corp.size() - de_la);
        ASSERT_EQ(std::memcmp(raspuns.corp.data() + de_la, bucata.data(), cat), 0) << de_la;
    }
}

}  // namespace

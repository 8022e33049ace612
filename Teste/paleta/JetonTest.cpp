// The assistant token through the page's KERVO.Jeton: fetched from the service once, served from the cache
// until a minute before it expires, tied to the key it was fetched with; refusals as error objects.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Comun/CeasFals.hpp"
#include "fisiere/DosarulLegat.hpp"
#include "paleta/JetonulAsistentului.hpp"
#include "paleta/PaletaDeProba.hpp"

namespace teste {
namespace {

using namespace std::chrono_literals;
using Jeton = PaletaDeProba;
using serviciu_fals::Abatere;
using serviciu_fals::ServiciuFals;

TEST_F(Jeton, SeServestePanaCuUnMinutInainteDeExpirare) {
    struct Caz {
        const char* nume;
        std::string corp;                     // the service's answer; empty: its own, with "expira_s" 900
        std::chrono::seconds inca_pastrat;    // served from the cache this long after it was fetched
        bool apoi_cerut_iar;                  // one second later it is fetched again
    };
    const Caz cazuri[] = {
        {"900", "", 839s, true},
        {"fara expira_s", "{\"jeton\":\"a\"}", 839s, true},
        {"zero", "{\"jeton\":\"a\",\"expira_s\":0}", 839s, true},
        {"negativ", "{\"jeton\":\"a\",\"expira_s\":-5}", 839s, true},
        {"spatiu inainte de doua puncte", "{\"jeton\":\"a\",\"expira_s\" :100}", 839s, true},
        {"120", "{\"jeton\":\"a\",\"expira_s\":120}", 59s, true},
        {"30: mereu cerut", "{\"jeton\":\"a\",\"expira_s\":30}", 0s, true},
        {"urias", "{\"jeton\":\"a\",\"expira_s\":99999999999999999999999}", std::chrono::hours(24 * 365 * 5), false},
    };
    // The clock outlives the add-on: the host quits before it goes.
    CeasFals ceas;
    PornesteCuPagina();
    ComutaDinMeniu();
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        paleta::UitaJetonul();
        fals.ScoateAbaterile();
        if (!caz.corp.empty()) {
            fals.Abate("/archicad/jeton-asistent", Abatere::Raspunde(200, caz.corp), ServiciuFals::kMereu);
        }
        const std::size_t inainte = NumarCereri("/archicad/jeton-asistent");

        const std::string primul = Js("KERVO.Jeton()");
        ASSERT_EQ(NumarCereri("/archicad/jeton-asistent"), inainte + 1);
        if (!caz.corp.empty()) {
            EXPECT_EQ(primul, caz.corp);
        }
        if (caz.inca_pastrat > 0s) {
            ceas.Avanseaza(caz.inca_pastrat);
            EXPECT_EQ(Js("KERVO.Jeton()"), primul);
            EXPECT_EQ(NumarCereri("/archicad/jeton-asistent"), inainte + 1);
            ceas.Avanseaza(1s);
        }
        Js("KERVO.Jeton()");
        EXPECT_EQ(NumarCereri("/archicad/jeton-asistent"), inainte + (caz.apoi_cerut_iar ? 2 : 1));
    }
    const auto cereri = fals.Cererile("/archicad/jeton-asistent");
    EXPECT_EQ(cereri.back().metoda, "POST");
    EXPECT_EQ(cereri.back().corp, "{}");
    EXPECT_EQ(cereri.back().Antet("User-Agent"), "KERVO-Archicad-Paleta");
    gazda->Iesire();
}

TEST_F(Jeton, RefuzurileServiciuluiDevinErori) {
    struct Caz {
        int status;
        std::string corp;
        std::string asteptat;  // the whole answer, or the error code
    };
    const Caz cazuri[] = {
        {401, "{\"mesaj\":\"cheie expirata\"}", "{\"mesaj\":\"cheie expirata\"}"},
        {403, "", "cheie"},
        {500, "", "server"},
        {502, "{\"mesaj\":\"mentenanta\"}", "{\"mesaj\":\"mentenanta\"}"},
    };
    PornesteCuPagina();
    ComutaDinMeniu();
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.status);
        fals.Abate("/archicad/jeton-asistent", Abatere::Raspunde(caz.status, caz.corp));
        const std::string raspuns = Js("KERVO.Jeton()");
        if (caz.asteptat.front() == '{') {
            EXPECT_EQ(raspuns, caz.asteptat);
        } else {
            EXPECT_EQ(raspuns.rfind("{\"eroare\":\"" + caz.asteptat + "\",", 0), 0u) << raspuns;
        }
        EXPECT_NE(Jurnalul().find("paleta: jetonul chatului a fost refuzat, HTTP " + std::to_string(caz.status)),
                  std::string::npos);
    }
}

TEST_F(Jeton, FaraCheieFaraReteaSauCuAdresaGresita) {
    struct Caz {
        const char* nume;
        std::function<void()> porneste;
        const char* eroare;
        std::size_t cereri;
    };
    const Caz cazuri[] = {
        {"fara cheie", [&] { Porneste(fals.Adresa(), std::nullopt); }, "fara_cheie", 0},
        {"fara retea", [&] { Porneste("http://127.0.0.1:9", fals.Cheia()); }, "retea", 0},
        {"http spre alt calculator", [&] { Porneste("http://exemplu.ro", fals.Cheia()); }, "adresa", 0},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        paleta::UitaJetonul();
        caz.porneste();
        gazda->PunePagina(kPagina, "<p id='gol'></p>");
        ComutaDinMeniu();
        EXPECT_EQ(Js("JSON.parse(KERVO.Jeton()).eroare"), caz.eroare);
        EXPECT_EQ(NumarCereri("/archicad/jeton-asistent"), caz.cereri);
        gazda->Iesire();
    }
    EXPECT_NE(Jurnalul().find("paleta: jetonul chatului a fost refuzat, HTTP 0"), std::string::npos);
}

TEST_F(Jeton, CacheulEDoarAlCheiiCuCareAFostLuat) {
    PornesteCuPagina();
    ComutaDinMeniu();
    const std::string primul = Js("KERVO.Jeton()");
    ASSERT_NE(primul.find("jeton-proba-"), std::string::npos);

    mediu.Pune("KERVO_CHEIE_PROBA", "krvalta00001.cheie-noua");  // another key: not the cached answer
    EXPECT_NE(Js("KERVO.Jeton()"), primul);
    EXPECT_EQ(NumarCereri("/archicad/jeton-asistent"), 2u);

    mediu.Pune("KERVO_CHEIE_PROBA", std::nullopt);  // no key at all: no token, cached or not
    EXPECT_EQ(Js("JSON.parse(KERVO.Jeton()).eroare"), "fara_cheie");

    mediu.Pune("KERVO_CHEIE_PROBA", fals.Cheia());
    EXPECT_EQ(Js("KERVO.Jeton()"), primul);
    EXPECT_EQ(NumarCereri("/archicad/jeton-asistent"), 2u);

    gazda->AlegeDinMeniu(resurse::kMeniu, 2);  // disconnect: the cache goes with the key
    EXPECT_NE(Js("KERVO.Jeton()"), primul);
    EXPECT_EQ(NumarCereri("/archicad/jeton-asistent"), 3u);
}

TEST_F(Jeton, LeagaDosarulLaServiciuSiInProiect) {
    PornesteCuPagina();
    fals.SeteazaDosarele({"D-12"});
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    ComutaDinMeniu();

    const std::size_t inainte = NumarCereri("/archicad/actualizeaza");
    EXPECT_EQ(Js("JSON.parse(KERVO.LeagaDosar('X-1')).mesaj"), "codul dosarului nu e valid");
    EXPECT_EQ(NumarCereri("/archicad/actualizeaza"), inainte);

    EXPECT_EQ(Js("JSON.parse(KERVO.LeagaDosar('D-99')).eroare"), "dosar");
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "");

    EXPECT_EQ(Js("KERVO.LeagaDosar('D-12')"), "{\"ok\":true,\"project_info\":true}");
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "D-12");
    EXPECT_EQ(Js("JSON.parse(KERVO.Context()).dosar"), "D-12");
    EXPECT_NE(Jurnalul().find("paleta: LeagaDosar 'D-12'"), std::string::npos);
}

// The folder code is the page's text: the answer to the page names the refusal, the log holds the code cut
// and on one line.
TEST_F(Jeton, CodulDosaruluiDinPaginaIntraTaiatInJurnal) {
    PornesteCuPagina();
    ASSERT_TRUE(AsteaptaConectarea());
    ComutaDinMeniu();
    EXPECT_EQ(Js("JSON.parse(KERVO.LeagaDosar('x\\r\\n2030-01-01 00:00:00.000 [1] fals' + new Array(1000001).join('z')))"
                 ".mesaj"),
              "codul dosarului nu e valid");
    const std::string jurnal = Jurnalul();
    EXPECT_NE(jurnal.find("paleta: LeagaDosar 'x  2030-01-01 00:00:00.000 [1] falszzz"), std::string::npos);
    EXPECT_EQ(jurnal.find("\n2030-01-01"), std::string::npos);
    EXPECT_LT(jurnal.size(), 20'000u);
}

}  // namespace
}  // namespace teste

// Where the access key may go, and what happens when there is no usable key or address.
#include <gtest/gtest.h>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Comun/ServerLocal.hpp"
#include "serviciu/CheiaDeAcces.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"
#include "serviciu/AdresaServerului.hpp"
#include "serviciu/Protocol.hpp"
#include "paleta/DosarulAles.hpp"

namespace {

using Conexiune = teste::LegaturaDeProba;
using namespace std::chrono_literals;

// A key with a control character could bend the request's header lines: it counts as no key at all.
TEST_F(Conexiune, FaraCheieUtilizabilaNuPornesteNimic) {
    struct Caz {
        const char* nume;
        std::optional<std::string> de_proba;
        std::optional<std::string> salvata;
    };
    const Caz cazuri[] = {
        {"nicio cheie", std::nullopt, std::nullopt},
        {"cheie de proba cu LF", "krvproba\nX-Alt: 1", std::nullopt},
        {"cheie de proba cu DEL", "krvproba\x7f", std::nullopt},
        {"cheie salvata cu tab", std::nullopt, "krv\tsalvata"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        legatura::StergeCheiaSalvata();
        if (caz.salvata) {
            ASSERT_TRUE(legatura::SalveazaCheia(*caz.salvata));
        }
        Porneste(fals.Adresa(), caz.de_proba);
        Pompeaza(200ms);
        EXPECT_EQ(legatura::CitesteStarea(), "neconectat: lipseste cheia (meniul KERVO > Conectare)");
        EXPECT_TRUE(fals.Cererile().empty());
        EXPECT_EQ(Jurnalul().find("porneste legatura"), std::string::npos);
    }
}

// A connection whose address is refused: the status and the log line show it as `aratata`, with nothing of a
// password anywhere in the log.
class AdresaRefuzata : public Conexiune {
protected:
    void RefuzataSiAratataFaraParola(const std::string& adresa, const std::string& aratata) {
        SCOPED_TRACE(adresa);
        Porneste(adresa, fals.Cheia());
        ASSERT_TRUE(Pana([] { return legatura::CitesteStarea().rfind("adresa serverului", 0) == 0; }));
        EXPECT_EQ(legatura::CitesteStarea(), "adresa serverului e gresita: " + aratata);
        const std::string jurnal = Jurnalul();
        EXPECT_NE(jurnal.find("] porneste legatura spre " + aratata + ", add-on 0.9.59\r\n"), std::string::npos)
            << jurnal;
        EXPECT_EQ(jurnal.find("parola"), std::string::npos) << jurnal;
        EXPECT_EQ(jurnal.find("rola@"), std::string::npos) << jurnal;
    }
};

// The key goes over plain HTTP only to this computer; an address that is no URL, or names another
// computer over HTTP, ends the connection before any request. Credentials in the address are never shown.
TEST_F(AdresaRefuzata, NuPrimesteNicioCerere) {
    const std::string port = std::to_string(fals.Port());
    const std::pair<std::string, std::string> cazuri[] = {
        {"nu e url", "nu e url"},
        {"http://example.invalid:1", "http://example.invalid:1"},
        {"http://ana:parola@example.invalid:1/api", "http://example.invalid:1/api"},
        {"http://127.0.0.1.example.invalid:" + port, "http://127.0.0.1.example.invalid:" + port},
        {"ftp://127.0.0.1:" + port, "ftp://127.0.0.1:" + port},
    };
    for (const auto& [adresa, aratata] : cazuri) {
        RefuzataSiAratataFaraParola(adresa, aratata);
    }
    Pompeaza(200ms);
    EXPECT_TRUE(fals.Cererile().empty());
}

// An address in another shape is refused, and shown without what may be its password.
TEST_F(AdresaRefuzata, StrambaNuArataParola) {
    const std::string port = std::to_string(fals.Port());
    const std::pair<std::string, std::string> cazuri[] = {
        {"http:/ana:parola@127.0.0.1:" + port, "http:/127.0.0.1:" + port},
        {"ana:parola@127.0.0.1:" + port, "ana:127.0.0.1:" + port},
        {"http://ana:pa/rola@127.0.0.1:" + port, "http://127.0.0.1:" + port},
    };
    for (const auto& [adresa, aratata] : cazuri) {
        RefuzataSiAratataFaraParola(adresa, aratata);
    }
    Pompeaza(std::chrono::milliseconds(200));
    EXPECT_TRUE(fals.Cererile().empty());
}

// The palette's folder choice makes its own request with the key, under the same rule.
TEST_F(Conexiune, AlegereaDosaruluiNuTrimiteCheiaPeHttpInAfara) {
    fals.SeteazaDosarele({"D-1"});
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    EXPECT_EQ(paleta::TrimiteDosarulAles("D-1"), "");
    ASSERT_EQ(fals.Actualizarile().size(), 1u);

    mediu.Pune("KERVO_SERVER", "http://example.invalid:1");
    EXPECT_EQ(paleta::TrimiteDosarulAles("D-1"), "adresa serverului Kervo-ai e gresita");
    EXPECT_EQ(fals.Actualizarile().size(), 1u);
}

TEST_F(Conexiune, CredentialeleDinAdresaNuSeArataSiNuPleaca) {
    const std::string curata = fals.Adresa();
    Porneste("http://ana:parola@" + curata.substr(7), fals.Cheia());
    ASSERT_TRUE(AsteaptaConectarea());
    EXPECT_EQ(legatura::CitesteStarea(), "conectat la " + curata + " (proba)");
    const std::string jurnal = Jurnalul();
    EXPECT_NE(jurnal.find("] porneste legatura spre " + curata + ", add-on 0.9.59\r\n"), std::string::npos) << jurnal;
    EXPECT_EQ(jurnal.find("parola"), std::string::npos);
    for (const auto& cerere : fals.Cererile()) EXPECT_EQ(cerere.Antet("Authorization"), "Bearer " + fals.Cheia());
}

// The connection's client trusts only the system's authorities: the fake's own test authority is not
// among them, so the handshake fails before any request is made.
TEST_F(Conexiune, CertificatulNeverificabilOpresteCerereaInainteDeCheie) {
    serviciu_fals::OptiuniServiciu optiuni;
    optiuni.https = true;
    serviciu_fals::ServiciuFals sigur(optiuni);
    Porneste(sigur.Adresa(), sigur.Cheia());
    ASSERT_TRUE(Pana([] { return legatura::CitesteStarea().rfind("fara legatura", 0) == 0; }));
    EXPECT_EQ(legatura::CitesteStarea(), "fara legatura cu kervo.ai (retea, cod 12175); reincerc");
    EXPECT_TRUE(sigur.Cererile().empty());
}

// A redirect is an answer like any other: the greeting is not repeated at the address it names.
TEST_F(Conexiune, RedirectareaNuEUrmata) {
    teste::ServerLocal redirectare([&](teste::ConexiuneLocala& conexiune) {
        teste::CerereLocala cerere;
        while (conexiune.Citeste(cerere)) {
            conexiune.Scrie(teste::RaspunsText(307, "", "Location: " + fals.Adresa() + "/archicad/salut\r\n"));
        }
    });
    Porneste(redirectare.Adresa(), fals.Cheia());
    ASSERT_TRUE(Pana([] { return legatura::CitesteStarea().rfind("fara legatura", 0) == 0; }));
    EXPECT_EQ(legatura::CitesteStarea(), "fara legatura cu kervo.ai (HTTP 307); reincerc");
    EXPECT_EQ(redirectare.Cereri().size(), 1u);
    Pompeaza(200ms);
    EXPECT_TRUE(fals.Cererile().empty());
}

}  // namespace

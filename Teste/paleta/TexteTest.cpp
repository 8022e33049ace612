// The palette's small pure pieces: page literals and error objects, the integer read from the token's
// answer, the palette's reference number and the portal address.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "Comun/VariabileDeMediu.hpp"
#include "serviciu/AdresaServerului.hpp"
#include "jurnal/Jurnal.hpp"
#include "paleta/AdresaPortalului.hpp"
#include "paleta/GuidPaleta.hpp"
#include "paleta/JetonulAsistentului.hpp"
#include "paleta/TextJs.hpp"
#include "platforma/Fisiere.hpp"

namespace {

TEST(TextJs, EscapeazaCeRupeLiteralulSiLasaUtf8) {
    EXPECT_EQ(paleta::TextJs("a\"b\n\t\r\\"), "\"a\\\"b\\n\\t\\r\\\\\"");
    EXPECT_EQ(paleta::TextJs(std::string("x\x01y\x1f", 4)), "\"x\\u0001y\\u001f\"");
    EXPECT_EQ(paleta::TextJs("ăț"), "\"ăț\"");
    EXPECT_EQ(paleta::EroarePentruPagina("dosar", "codul \"x\""),
              "{\"eroare\":\"dosar\",\"mesaj\":\"codul \\\"x\\\"\"}");
}

TEST(JetonCitire, IntregDupaCheie) {
    struct Caz {
        const char* text;
        std::int64_t asteptat;
    };
    const Caz cazuri[] = {
        {"{\"jeton\":\"j\",\"expira_s\":900}", 900},
        {"{\"expira_s\": \t-30,\"x\":1}", -30},
        {"{\"expira_s\":+45}", 45},
        {"{\"expira_s\" : 900}", 0},  // a space before the colon: not found
        {"{\"expira_s\":\"900\"}", 0},
        {"{}", 0},
        {"{\"expira_s\":99999999999999999999999}", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(paleta::CitesteIntregDupaCheie(caz.text, "expira_s"), caz.asteptat) << caz.text;
    }
}

TEST(Paleta, ReferintaDinGuid) {
    EXPECT_EQ(paleta::GuidPaleta().InText(), "6B2C9E41-7F3A-4D8B-9A51-3C0E2D7B8A64");
    EXPECT_EQ(paleta::ReferintaPaletei(), 729737794);
}

TEST(Paleta, AdresaPortaluluiDinMediuSauImplicita) {
    {
        teste::VariabileDeMediu mediu;
        mediu.Pune("KERVO_PORTAL", "https://p.test");
        EXPECT_EQ(paleta::AdresaPaginii(), u"https://p.test/asistent?mod=paleta");
        for (const std::string& valoare : {std::string(), std::string(511, 'a')}) {
            mediu.Pune("KERVO_PORTAL", valoare);
            EXPECT_EQ(paleta::AdresaPortalului(), u"https://cont.kervo.ai");
        }
        mediu.Pune("KERVO_PORTAL", "https://" + std::string(502, 'a'));
        EXPECT_EQ(paleta::AdresaPortalului().size(), 510u);
    }

    EXPECT_TRUE(paleta::EsteSubAdresa(u"https://p.test", u"https://p.test"));
    EXPECT_TRUE(paleta::EsteSubAdresa(u"https://p.test/a", u"https://p.test"));
    EXPECT_TRUE(paleta::EsteSubAdresa(u"https://p.test?a", u"https://p.test"));
    EXPECT_FALSE(paleta::EsteSubAdresa(u"https://p.testrau.ro", u"https://p.test"));
    EXPECT_FALSE(paleta::EsteSubAdresa(u"https://p.test@rau.ro", u"https://p.test"));
    EXPECT_FALSE(paleta::EsteSubAdresa(u"HTTPS://p.test", u"https://p.test"));
    EXPECT_FALSE(paleta::EsteSubAdresa(u"", u""));
}

// The page gets a token made with the access key, so its address follows the service address's rule: plain
// HTTP only to this computer. A refused value is logged once, without its credentials.
TEST(Paleta, AdresaPortaluluiUrmeazaRegulaServerului) {
    const std::pair<std::string, std::u16string> cazuri[] = {
        {"http://127.0.0.1:8080", u"http://127.0.0.1:8080"},
        {"https://portal.proba", u"https://portal.proba"},
        {"http://portal.proba", u"https://cont.kervo.ai"},
        {"http://ana:parola@portal.proba", u"https://cont.kervo.ai"},
        {"http:/ana:parola@127.0.0.1", u"https://cont.kervo.ai"},
        {"portal.proba", u"https://cont.kervo.ai"},
        {"http://portal.proba\x01@127.0.0.1", u"https://cont.kervo.ai"},
        {"ftp://127.0.0.1", u"https://cont.kervo.ai"},
    };
    teste::VariabileDeMediu mediu;
    for (const auto& [valoare, asteptata] : cazuri) {
        std::string inainte;
        platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), inainte);
        mediu.Pune("KERVO_PORTAL", valoare);
        EXPECT_EQ(paleta::AdresaPortalului(), asteptata) << valoare;
        EXPECT_EQ(paleta::AdresaPaginii(), asteptata + u"/asistent?mod=paleta") << valoare;

        std::string jurnal;
        platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), jurnal);
        jurnal = jurnal.substr(inainte.size());
        const std::string rand = "paleta: KERVO_PORTAL nu e permis: " + legatura::AdresaFaraCredentiale(valoare) +
                                 "; folosesc https://cont.kervo.ai\r\n";
        const bool refuzat = asteptata == u"https://cont.kervo.ai";
        EXPECT_EQ(jurnal.find(rand) != std::string::npos, refuzat) << jurnal;
        EXPECT_EQ(jurnal.find(rand), jurnal.rfind(rand)) << "logged once for a value";
        EXPECT_EQ(jurnal.find("parola"), std::string::npos) << jurnal;
    }
}

}  // namespace

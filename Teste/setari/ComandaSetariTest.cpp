// The command "setari" through the dispatcher, with the real add-on in the stand-in host and the sample house.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"
#include "setari/SectiuneSetari.hpp"

namespace {

using teste::Json;

std::string Cunosc() { return "; cunosc: " + setari::EnumeraSectiunile(); }

// How many times the log holds `linie`.
int Aparitii(const std::string& jurnal, const std::string& linie) {
    int numar = 0;
    for (std::size_t i = jurnal.find(linie); i != std::string::npos; i = jurnal.find(linie, i + 1)) ++numar;
    return numar;
}

// Every form that names no section gives the listing: the thirty names with their descriptions in table
// order, and `preferintele_se_scriu` last.
TEST(ComandaSetari, FaraSectiuniDaListaInOrdine) {
    teste::Casa c;
    for (const char* parametri : {R"({})", R"({"sectiuni":[]})", R"({"sectiune":""})", R"({"sectiune":7})",
                                  R"({"sectiuni":"etaje"})", R"({"sectiune":null,"sectiuni":{"etaje":1}})"}) {
        SCOPED_TRACE(parametri);
        const rapidjson::Document r = Json(c.Ruleaza("setari", parametri));
        ASSERT_TRUE(r.IsObject());
        ASSERT_EQ(r.MemberCount(), 2u);
        const auto membri = r.MemberBegin();
        EXPECT_STREQ(membri[0].name.GetString(), "sectiuni");
        EXPECT_STREQ(membri[1].name.GetString(), "preferintele_se_scriu");
        EXPECT_TRUE(membri[1].value.IsTrue());
        const rapidjson::Value& lista = membri[0].value;
        ASSERT_EQ(lista.MemberCount(), setari::kNumarSectiuni);
        std::size_t i = 0;
        for (const auto& rand : lista.GetObject()) {
            EXPECT_EQ(rand.name.GetString(), setari::SectiuniSetari[i].nume);
            EXPECT_EQ(rand.value.GetString(), setari::SectiuniSetari[i].descriere);
            ++i;
        }
    }
    EXPECT_EQ(c.JurnalulNou().find("setari: citit"), std::string::npos);
}

// The sections asked for, each read in the order asked (twice when named twice), each with its log line.
TEST(ComandaSetari, CitesteSectiunileCeruteInOrdine) {
    teste::Casa c;
    const rapidjson::Document r =
        Json(c.Ruleaza("setari", R"({"sectiuni":["etaje","info_proiect","etaje"]})"));
    ASSERT_TRUE(r.IsObject());
    std::vector<std::string> chei;
    for (const auto& membru : r.GetObject()) {
        chei.emplace_back(membru.name.GetString());
        if (chei.size() <= 3) {
            EXPECT_TRUE(membru.value.IsObject()) << chei.back();
        }
    }
    EXPECT_EQ(chei, (std::vector<std::string>{"etaje", "info_proiect", "etaje", "preferintele_se_scriu"}));
    const std::string jurnal = c.JurnalulNou();
    EXPECT_EQ(Aparitii(jurnal, "setari: citit etaje"), 2) << jurnal;
    EXPECT_EQ(Aparitii(jurnal, "setari: citit info_proiect"), 1) << jurnal;
    EXPECT_LT(jurnal.find("setari: citit etaje"), jurnal.find("setari: citit info_proiect"));

    // `sectiune` wins over `sectiuni`.
    const rapidjson::Document una = Json(c.Ruleaza("setari", R"({"sectiune":"straturi","sectiuni":["etaje"]})"));
    ASSERT_TRUE(una.IsObject());
    EXPECT_EQ(una.MemberCount(), 2u);
    EXPECT_TRUE(una.HasMember("straturi"));
}

// A name that is no section (case counts), an element that is no text, or more names than one request may read:
// the error, and nothing read.
TEST(ComandaSetari, NumeleNecunoscuteSauPreaMulteNuCitescNimic) {
    teste::Casa c;
    std::string multe = R"({"sectiuni":[)";
    for (int i = 0; i < 101; ++i) multe += std::string(i ? "," : "") + "\"etaje\"";
    multe += "]}";
    std::string o_suta = multe;
    o_suta.erase(o_suta.find("\"etaje\","), 8);
    const struct {
        std::string parametri;
        std::string eroare;
    } cazuri[] = {
        {R"({"sectiune":"Etaje"})", "eroare: secțiune necunoscută: Etaje" + Cunosc()},
        {R"({"sectiune":"etaje ","sectiuni":["etaje"]})", "eroare: secțiune necunoscută: etaje " + Cunosc()},
        {R"({"sectiuni":["etaje",5]})", "eroare: secțiune necunoscută" + Cunosc()},
        {R"({"sectiuni":["etaje","Etaje"]})", "eroare: secțiune necunoscută" + Cunosc()},
        {R"({"sectiuni":[null]})", "eroare: secțiune necunoscută" + Cunosc()},
        {multe, "eroare: cel mult 100 de secțiuni o dată"},
        {"[]", "eroare: parametri invalizi"},
        {"{", "eroare: parametri invalizi"},
        {"\"etaje\"", "eroare: parametri invalizi"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(c.Ruleaza("setari", caz.parametri), caz.eroare) << caz.parametri;
    EXPECT_EQ(c.JurnalulNou().find("setari: citit"), std::string::npos);
    // A hundred names are read.
    const rapidjson::Document r = Json(c.Ruleaza("setari", o_suta));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r.MemberCount(), 101u);
}

}  // namespace

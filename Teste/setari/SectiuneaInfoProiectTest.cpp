// The section "info_proiect" through "setari" and the change command, with the real add-on in the stand-in host
// and the sample house (five fields of the host's with the two it computes from them, and "Fază" and "Număr
// cadastral" of the project's own).
#include <gtest/gtest.h>

#include <string>

#include "FixturaSetari.hpp"
#include "modelare/Modifica.hpp"

namespace {

using teste::Cerere;
using teste::Json;

std::string SetareInfo(const std::string& chei) {
    return R"({"tip":"setare","sectiune":"info_proiect","actiune":"modifica",)" + chei + "}";
}

constexpr char kCodRefuzat[] = "-2130313211";  // the host's refusal, 0x81060005, as a signed number

class SectiuneaInfoProiect : public teste::FixturaSetari {
protected:
    const simulata::CampInfoProiect* Campul(const std::string& eticheta) const {
        for (const auto& camp : casa_.gazda.Modelul().proiect.info)
            if (camp.eticheta.InUtf8() == eticheta) return &camp;
        return nullptr;
    }
    std::string Valoarea(const std::string& eticheta) const {
        const simulata::CampInfoProiect* camp = Campul(eticheta);
        return camp ? camp->valoare.InUtf8() : "(lipsește)";
    }
};

TEST_F(SectiuneaInfoProiect, SeCitescCampurileCuCeleProprii) {
    simulata::Model model = casa_.gazda.Modelul();
    std::string lunga;
    for (int i = 0; i < 250; ++i) lunga += "ă";  // 500 bytes: cut at 400, never inside a letter
    model.proiect.info[5].valoare = GS::UniString::DinUtf8("x" + lunga);
    casa_.gazda.DeschideModelul(std::move(model));
    const rapidjson::Document r = Json(casa_.Ruleaza("setari", R"({"sectiune":"info_proiect"})"));
    const rapidjson::Value& campuri = r["info_proiect"]["campuri"];
    ASSERT_EQ(campuri.Size(), 9u);
    EXPECT_STREQ(campuri[0]["eticheta"].GetString(), "Nume proiect");
    EXPECT_STREQ(campuri[0]["cheie"].GetString(), "PROJECTNAME");
    EXPECT_STREQ(campuri[0]["valoare"].GetString(), "Casa Popescu");
    EXPECT_STREQ(campuri[3]["cheie"].GetString(), "CLIENT_FULLNAME");
    EXPECT_STREQ(campuri[3]["valoare"].GetString(), "Ion și Maria Popescu");
    EXPECT_STREQ(campuri[7]["eticheta"].GetString(), "Fază");
    EXPECT_EQ(std::string(campuri[7]["valoare"].GetString()), "x" + lunga.substr(0, 398) + "…");
    for (unsigned i = 0; i < 7; ++i) EXPECT_FALSE(campuri[i].HasMember("propriu")) << i;
    EXPECT_TRUE(campuri[7]["propriu"].IsTrue());
    EXPECT_TRUE(campuri[8]["propriu"].IsTrue());
    EXPECT_STREQ(campuri[8]["eticheta"].GetString(), "Număr cadastral");

    // No Project Info: no fields; no list of the project's own: no `propriu`.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteRandurileInfo, 1, api::kRefuzat);
    EXPECT_EQ(casa_.Ruleaza("setari", R"({"sectiune":"info_proiect"})"),
              R"({"info_proiect":{"campuri":[]},"preferintele_se_scriu":true})");
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteRandurileInfo, 2, api::kRefuzat);
    const rapidjson::Document fara = Json(casa_.Ruleaza("setari", R"({"sectiune":"info_proiect"})"));
    EXPECT_FALSE(fara["info_proiect"]["campuri"][8].HasMember("propriu"));
}

// A field named by its label in capitals; one Undo gives the project's bytes back.
TEST_F(SectiuneaInfoProiect, ValoareNouaDupaEticheta) {
    const rapidjson::Document r = Ruleaza(SetareInfo(R"("valori":{"NUME PROIECT":"Casa Ionescu"})"));
    ASSERT_TRUE(r.HasMember("schimbari"));
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), "Project Info: Nume proiect: „Casa Popescu” → „Casa Ionescu”");
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_EQ(Valoarea("Nume proiect"), "Casa Ionescu");
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte_);
}

TEST_F(SectiuneaInfoProiect, CampNouCuValoareaLui) {
    const rapidjson::Document r =
        Ruleaza(SetareInfo(R"("valori":{"FAZA":"PT"},"campuri_noi":[{"eticheta":"Verificator","valoare":"ing. Radu"},{"eticheta":"Gol"}])"));
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(),
                 "Project Info: Fază: „DTAC” → „PT”; câmp nou „Verificator” = „ing. Radu”; câmp nou „Gol” = „”");
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_FALSE(r["schimbari"][0].HasMember("atentie"));
    EXPECT_EQ(Valoarea("Fază"), "PT");
    EXPECT_EQ(Valoarea("Verificator"), "ing. Radu");
    ASSERT_NE(Campul("Verificator"), nullptr);
    EXPECT_TRUE(Campul("Verificator")->propriu);
    EXPECT_EQ(Valoarea("Gol"), "");
}

// Two new fields of one label, each by its own operation: each gets its own value, none writes into the other.
TEST_F(SectiuneaInfoProiect, DouaCampuriNoiCuAceeasiEticheta) {
    const rapidjson::Document r = Ruleaza(SetareInfo(R"("campuri_noi":[{"eticheta":"Notă","valoare":"unu"}])") + "," +
                                          SetareInfo(R"("campuri_noi":[{"eticheta":"NOTĂ","valoare":"doi"}])"));
    EXPECT_EQ(r["facute"].GetInt(), 2);
    std::vector<std::string> valori;
    for (const auto& camp : casa_.gazda.Modelul().proiect.info)
        if (camp.eticheta.InUtf8() == "Notă" || camp.eticheta.InUtf8() == "NOTĂ") valori.push_back(camp.valoare.InUtf8());
    EXPECT_EQ(valori, (std::vector<std::string>{"unu", "doi"}));
}

TEST_F(SectiuneaInfoProiect, IntrarileGresiteSuntRefuzate) {
    const simulata::Model inainte = casa_.gazda.Modelul();
    const struct {
        std::string operatie;
        std::string eroare;
    } cazuri[] = {
        {SetareInfo(R"("valori":{"nume_proiect":"X"})"),
         "Project Info n-are câmpul „nume_proiect” (vezi secțiunea info_proiect; unul nou merge în `campuri_noi`)"},
        {SetareInfo(R"("valori":[["Fază","PT"]])"), "`valori` e {\"eticheta sau cheia\": \"valoarea\"}"},
        {SetareInfo(R"("valori":null)"), "`valori` e {\"eticheta sau cheia\": \"valoarea\"}"},
        {SetareInfo(R"("valori":{"FAZA":3})"), "valoarea lui „FAZA” e text"},
        {SetareInfo(R"("valori":{})"), "la info_proiect dai `valori` și/sau `campuri_noi`"},
        {SetareInfo(R"("campuri_noi":[{"eticheta":"fază","valoare":"PT"}])"),
         "câmpul „fază” există deja: scrie-l prin `valori`"},
        {SetareInfo(R"("campuri_noi":[{"eticheta":"FAZA"}])"), "câmpul „FAZA” există deja: scrie-l prin `valori`"},
        {SetareInfo(R"("campuri_noi":[{"valoare":"PT"}])"), "fiecare câmp nou are `eticheta`"},
        {SetareInfo(R"("campuri_noi":["Verificator"])"), "fiecare câmp nou are `eticheta`"},
        {SetareInfo(R"("campuri_noi":{"eticheta":"Verificator"})"), "`campuri_noi` e o listă de {eticheta, valoare}"},
        {R"({"tip":"setare","sectiune":"info_proiect","actiune":"adauga","valori":{"FAZA":"PT"}})",
         "la info_proiect, `actiune` e modifica (cu `valori` și/sau `campuri_noi`)"},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(casa_.Modifica(Cerere(caz.operatie)), "eroare: operatia 1: " + caz.eroare + "; nu s-a modificat nimic")
            << caz.operatie;
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteRandurileInfo, 1, api::kRefuzat);
    EXPECT_EQ(casa_.Modifica(Cerere(SetareInfo(R"("valori":{"FAZA":"PT"})"))),
              "eroare: operatia 1: Archicad n-a dat Project Info; nu s-a modificat nimic");
    EXPECT_EQ(casa_.gazda.Modelul(), inainte);
}

// One write of three refused: done, with the warning; every write refused: the operation fails, and only a
// refusal in a Teamwork project, or one the host gives no reason for, sends the user to reserve Project Info.
TEST_F(SectiuneaInfoProiect, ScrierileRefuzate) {
    const std::string cod_general = std::to_string(api::kEroareGenerala);
    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaRindInfo, 2, api::kEroareGenerala);
    const rapidjson::Document r = Ruleaza(SetareInfo(R"("valori":{"FAZA":"PT","Beneficiar":"Ion Ionescu","SITEADDRESS1":"Sibiu"})"));
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()), "s-au scris 2 din 3 câmpuri (cod " + cod_general + ")");
    EXPECT_EQ(Valoarea("Fază"), "PT");
    EXPECT_EQ(Valoarea("Beneficiar"), "Ion și Maria Popescu");

    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaRindInfo, 1, api::kEroareGenerala);
    const rapidjson::Document nimic = Ruleaza(SetareInfo(R"("valori":{"FAZA":"DTAC"})"));
    EXPECT_EQ(nimic["facute"].GetInt(), 0);
    ASSERT_EQ(nimic["erori"].Size(), 1u);
    EXPECT_EQ(std::string(nimic["erori"][0].GetString()),
              "operatia 1: Project Info nu s-a putut modifica (cod " + cod_general +
                  "); într-un proiect Teamwork, rezervă întâi Project Info");
}

// A field the host works out from others takes no value in any project: its own sentence, alone or beside the
// fields that were written.
TEST_F(SectiuneaInfoProiect, CampulCalculatAreFrazaLui) {
    const std::string calculat = std::string("câmpul „Numele complet al beneficiarului” îl calculează Archicad din alte "
                                             "câmpuri: nu se scrie (cod ") + kCodRefuzat + ")";
    const rapidjson::Document nimic = Ruleaza(SetareInfo(R"("valori":{"CLIENT_FULLNAME":"Ion Ionescu"})"));
    EXPECT_EQ(nimic["facute"].GetInt(), 0);
    ASSERT_EQ(nimic["erori"].Size(), 1u);
    EXPECT_EQ(std::string(nimic["erori"][0].GetString()), "operatia 1: " + calculat);

    const rapidjson::Document r = Ruleaza(SetareInfo(R"("valori":{"FAZA":"PT","CLIENT_FULLNAME":"Ion Ionescu"})"));
    EXPECT_EQ(r["facute"].GetInt(), 1);
    ASSERT_TRUE(r["schimbari"][0].HasMember("atentie"));
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()),
              std::string("s-au scris 1 din 2 câmpuri (cod ") + kCodRefuzat + "); " + calculat);
    EXPECT_EQ(Valoarea("Fază"), "PT");
}

// A Teamwork project takes no write to Project Info until the user reserves it: every write is refused with the
// host's own code, and the message says what to do; reserved, the same write goes through.
TEST_F(SectiuneaInfoProiect, TeamworkScrieDoarDupaRezervare) {
    simulata::Model model = casa_.gazda.Modelul();
    model.proiect.teamwork = true;
    casa_.gazda.DeschideModelul(std::move(model));
    const std::string operatie = SetareInfo(R"("valori":{"FAZA":"PT"},"campuri_noi":[{"eticheta":"Verificator"}])");
    const rapidjson::Document nimic = Ruleaza(operatie);
    EXPECT_EQ(nimic["facute"].GetInt(), 0);
    ASSERT_EQ(nimic["erori"].Size(), 1u);
    EXPECT_EQ(std::string(nimic["erori"][0].GetString()),
              "operatia 1: Project Info nu s-a putut modifica (cod -2130312910); într-un proiect Teamwork, rezervă "
              "întâi Project Info");
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte_);

    casa_.gazda.RezervaInfoProiectul(true);
    const rapidjson::Document scris = Ruleaza(operatie);
    EXPECT_EQ(scris["facute"].GetInt(), 1);
    EXPECT_EQ(Valoarea("Fază"), "PT");
    EXPECT_NE(Campul("Verificator"), nullptr);
}

// A new field made whose value does not go in is made all the same: the operation is done, and its warning names
// the value not set, whether the field was not found again or the host refused its value.
TEST_F(SectiuneaInfoProiect, CampulNouFaraValoareEFacutCuAtentie) {
    // The lists: the propose's, the apply's, then the one read after the field is made.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteRandurileInfo, 3, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(SetareInfo(R"("campuri_noi":[{"eticheta":"Verificator","valoare":"ing. Radu"}])"));
    EXPECT_EQ(r["facute"].GetInt(), 1);
    ASSERT_TRUE(r.HasMember("schimbari") && r["schimbari"][0].HasMember("atentie"));
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()),
              "câmpul nou „Verificator” s-a făcut, dar fără valoarea „ing. Radu” (cod -2130313215)");
    ASSERT_NE(Campul("Verificator"), nullptr);
    EXPECT_EQ(Valoarea("Verificator"), "");

    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaRindInfo, 1, api::kEroareGenerala);
    const rapidjson::Document s = Ruleaza(SetareInfo(R"("campuri_noi":[{"eticheta":"Desenator","valoare":"A. Pop"}])"));
    EXPECT_EQ(s["facute"].GetInt(), 1);
    ASSERT_TRUE(s["schimbari"][0].HasMember("atentie"));
    EXPECT_EQ(std::string(s["schimbari"][0]["atentie"].GetString()),
              "câmpul nou „Desenator” s-a făcut, dar fără valoarea „A. Pop” (cod " +
                  std::to_string(api::kEroareGenerala) + ")");
    EXPECT_NE(Campul("Desenator"), nullptr);
}

}  // namespace

// The composites section through "setari" and the change command, with the real add-on in the stand-in host and
// the sample house.
#include <gtest/gtest.h>

#include <string>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/Atribute.hpp"
#include "Comun/Gazda/Campuri.hpp"
#include "Comun/Json.hpp"
#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"
#include "setari/SectiuneSetari.hpp"

namespace {

using teste::Cerere;
using teste::Json;
using teste::Setare;
using teste::TextJson;

std::string StratCerut(const std::string& material, const std::string& grosime, const std::string& rest = "") {
    return R"({"material":")" + material + R"(","grosime":)" + grosime + rest + "}";
}

// `numar` skins of 10 cm of plaster.
std::string StraturiDeTencuiala(int numar) {
    std::string lista;
    for (int i = 0; i < numar; ++i) lista += (i == 0 ? "" : ",") + StratCerut("Tencuială", "0.1");
    return "[" + lista + "]";
}

class SectiuneaCompozite : public teste::FixturaSetari {
protected:
    // The composite of that name as the section reads it; null JSON when it is not listed.
    std::string Compozitul(const std::string& nume) { return DinLista("compozite", nume); }
};

TEST_F(SectiuneaCompozite, Citita) {
    EXPECT_EQ(Compozitul("Perete exterior 30"),
              R"({"nume":"Perete exterior 30","grosime_m":0.3,"perete":true,"placa":false,"acoperis":false,)"
              R"("invelitoare":false,"straturi":[{"material":"Tencuială","grosime_m":0.015,"miez":false,"finisaj":false},)"
              R"({"material":"Zidărie cărămidă","grosime_m":0.2,"miez":true,"finisaj":false},)"
              R"({"material":"Polistiren expandat","grosime_m":0.08,"miez":false,"finisaj":false},)"
              R"({"material":"Tencuială","grosime_m":0.005,"miez":false,"finisaj":false}]})");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// One request that makes, changes and deletes: each description, each change seen by the read, and Undo gives
// the project back byte for byte.
TEST_F(SectiuneaCompozite, OCerereCuToateActiunile) {
    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    const rapidjson::Document r = Ruleaza(
        Setare("materiale", "creeaza", R"("nume":"Lut")") + "," +
        Setare("compozite", "creeaza",
               R"("nume":"Perete lut","perete":true,"placa":true,"straturi":[)" +
                   StratCerut("lut", "0.2", R"(,"miez":true)") + "," + StratCerut("Tencuială", "0.02", R"(,"finisaj":true)") + "]") +
        "," + Setare("compozite", "creeaza", R"("nume":"Copie planșeu","din":"planșeu 20")") + "," +
        Setare("compozite", "modifica", R"("nume":"Perete exterior 30","perete":false)") + "," +
        Setare("compozite", "modifica",
               R"("nume":"Placă pe sol 15","nume_nou":"Placă pe sol 12","straturi":[)" + StratCerut("Vată minerală", "0.02") +
                   "," + StratCerut("Șapă ciment", "0.1") + "]") +
        "," + Setare("compozite", "creeaza", R"("nume":"De șters","din":"Planșeu 20","straturi":)" + StraturiDeTencuiala(30)) +
        "," + Setare("compozite", "sterge", R"("nume":"de șters")"));
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    EXPECT_EQ(r["facute"].GetInt(), 7) << TextJson(r);
    const char* descrieri[] = {
        "Compozit nou „Perete lut”, 2 straturi, 22,0 cm: lut 20,0 cm (miez) | Tencuială 2,0 cm, pereți: da, plăci: da",
        "Compozit nou „Copie planșeu”",
        "Compozitul „Perete exterior 30”, pereți: nu",
        "Compozitul „Placă pe sol 15” → „Placă pe sol 12”, 2 straturi, 12,0 cm: Vată minerală 2,0 cm | "
        "Șapă ciment 10,0 cm (niciun strat marcat miez) (pereții și plăcile care îl folosesc își schimbă grosimea)",
    };
    for (unsigned i = 0; i < std::size(descrieri); ++i)
        EXPECT_STREQ(r["schimbari"][i + 1]["descriere"].GetString(), descrieri[i]) << i;
    EXPECT_STREQ(r["schimbari"][6]["descriere"].GetString(),
                 "ȘTERGE compozitul „De șters” (elementele care îl folosesc trec pe alt compozit)");
    // A deletion is marked as one for the change engine.
    setari::SchimbareSetare stergere;
    stergere.actiune = "sterge";
    EXPECT_EQ(setari::PropuneCompozite(Json(Setare("compozite", "sterge", R"("nume":"Planșeu 20")")), stergere), "");
    EXPECT_TRUE(stergere.sterge);

    // The material made earlier in the request has its index in the skin.
    EXPECT_EQ(Compozitul("Perete lut"),
              R"({"nume":"Perete lut","grosime_m":0.22,"perete":true,"placa":true,"acoperis":false,)"
              R"("invelitoare":false,"straturi":[{"material":"Lut","grosime_m":0.2,"miez":true,"finisaj":false},)"
              R"({"material":"Tencuială","grosime_m":0.02,"miez":false,"finisaj":true}]})");
    // A copy from `din` alone is its start under another name.
    std::string copie = Compozitul("Copie planșeu");
    copie.replace(copie.find("Copie planșeu"), std::string("Copie planșeu").size(), "Planșeu 20");
    EXPECT_EQ(copie, Compozitul("Planșeu 20"));
    // Only the usage changed: the skins and the thickness stay.
    EXPECT_EQ(Compozitul("Perete exterior 30"),
              R"({"nume":"Perete exterior 30","grosime_m":0.3,"perete":false,"placa":false,"acoperis":false,)"
              R"("invelitoare":false,"straturi":[{"material":"Tencuială","grosime_m":0.015,"miez":false,"finisaj":false},)"
              R"({"material":"Zidărie cărămidă","grosime_m":0.2,"miez":true,"finisaj":false},)"
              R"({"material":"Polistiren expandat","grosime_m":0.08,"miez":false,"finisaj":false},)"
              R"({"material":"Tencuială","grosime_m":0.005,"miez":false,"finisaj":false}]})");
    EXPECT_EQ(Compozitul("Placă pe sol 12"),
              R"({"nume":"Placă pe sol 12","grosime_m":0.12,"perete":false,"placa":true,"acoperis":false,)"
              R"("invelitoare":false,"straturi":[{"material":"Vată minerală","grosime_m":0.02,"miez":false,"finisaj":false},)"
              R"({"material":"Șapă ciment","grosime_m":0.1,"miez":false,"finisaj":false}]})");
    EXPECT_EQ(Compozitul("De șters"), "null");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);

    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa);
}

// The outer walls' composite given two skins: its description, its 37 cm, and its walls 37 cm thick as `elemente`
// reads them, in the same undo step.
TEST_F(SectiuneaCompozite, StraturiNoiDauGrosimeaPeretilor) {
    const rapidjson::Document r = Ruleaza(Setare(
        "compozite", "modifica",
        R"("nume":"Perete exterior 30","straturi":[)" + StratCerut("Zidărie cărămidă", "0.25", R"(,"miez":true)") + "," +
            StratCerut("Vată minerală", "0.12") + "]"));
    ASSERT_EQ(r["facute"].GetInt(), 1) << TextJson(r);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(),
                 "Compozitul „Perete exterior 30”, 2 straturi, 37,0 cm: Zidărie cărămidă 25,0 cm (miez) | Vată minerală "
                 "12,0 cm (pereții și plăcile care îl folosesc își schimbă grosimea)");
    EXPECT_EQ(Compozitul("Perete exterior 30"),
              R"({"nume":"Perete exterior 30","grosime_m":0.37,"perete":true,"placa":false,"acoperis":false,)"
              R"("invelitoare":false,"straturi":[{"material":"Zidărie cărămidă","grosime_m":0.25,"miez":true,"finisaj":false},)"
              R"({"material":"Vată minerală","grosime_m":0.12,"miez":false,"finisaj":false}]})");
    const rapidjson::Document pereti = teste::Json(casa_.Ruleaza(
        "elemente", R"({"guiduri":[")" + teste::casa::kPereteParterV + R"(",")" + teste::casa::kPereteEtajV + R"("]})"));
    ASSERT_EQ(pereti["elemente"].Size(), 2u) << TextJson(pereti);
    for (const rapidjson::Value& perete : pereti["elemente"].GetArray())
        EXPECT_EQ(perete["grosime_m"].GetDouble(), 0.37) << TextJson(perete);
    UndoRefaceOctetii();
}

// A skin's material gone by the time the change runs, deleted by an earlier operation or only noted as made by one
// that failed: the operation fails with that skin's refusal and the composite keeps its skins, never a list cut
// at that skin or a skin on no material.
TEST_F(SectiuneaCompozite, MaterialDisparutLaAplicare) {
    const std::string perete = Compozitul("Perete exterior 30");
    const std::string planseu = Compozitul("Planșeu 20");
    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaAtributul, 1, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(
        Setare("materiale", "creeaza", R"("nume":"Lut")") + "," +
        Setare("materiale", "sterge", R"("nume":"Vată minerală")") + "," +
        Setare("compozite", "modifica",
               R"("nume":"Perete exterior 30","straturi":[)" + StratCerut("Tencuială", "0.02") + "," +
                   StratCerut("Vată minerală", "0.1") + "]") + "," +
        Setare("compozite", "modifica",
               R"("nume":"Planșeu 20","straturi":[)" + StratCerut("Beton armat", "0.2") + "," + StratCerut("Lut", "0.05") + "]"));
    EXPECT_EQ(TextJson(r["erori"]),
              R"x(["operatia 1: Archicad a refuzat (cod -2130313211)",)x"
              R"x("operatia 3: materialul „Vată minerală” nu există (numele exact din secțiunea materiale)",)x"
              R"x("operatia 4: materialul „Lut” nu există (numele exact din secțiunea materiale)"])x");
    EXPECT_EQ(Compozitul("Perete exterior 30"), perete);
    EXPECT_EQ(Compozitul("Planșeu 20"), planseu);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// New skins take the first old skin's pen and other flag bits (core and finish as asked), and every separator
// line is the first old one.
TEST_F(SectiuneaCompozite, StraturileNoiIauAspectulPrimului) {
    simulata::Model model = casa_.gazda.Modelul();
    for (auto& a : model.atribute)
        if (a.tip == simulata::TipAtribut::Compozit && a.index == 4)
            teste::PuneCampurile(
                a, R"({"straturi":[{"material":6,"grosime_m":0.03,"miez":true,"creion":4,"fanioane":1},)"
                   R"({"material":5,"grosime_m":0.16,"miez":true},{"material":9,"grosime_m":0.06,"miez":false}],)"
                   R"("utilizare":["acoperisuri"],"separatoare":[[2,5,0],[1,1,0],[1,1,0],[3,7,1]]})");
    casa_.gazda.DeschideModelul(std::move(model));
    const rapidjson::Document r = Ruleaza(Setare(
        "compozite", "modifica",
        R"("nume":"acoperiș țiglă","straturi":[)" + StratCerut("Țiglă ceramică", "3") + "," +
            StratCerut("Lemn structural", "0.15", R"(,"miez":true,"finisaj":true)") + "]"));
    ASSERT_EQ(r["facute"].GetInt(), 1) << TextJson(r);
    API_AttributeDefExt definitii;
    ASSERT_EQ(api::DefinitiileAtributului(API_CompWallID, 4, &definitii), NoError);
    ASSERT_EQ(definitii.skinCount, 2);
    const auto* piei = reinterpret_cast<const API_CWallComponent*>(*definitii.cwall_compItems);
    EXPECT_EQ(piei[0].framePen, 4);
    EXPECT_EQ(piei[0].flagBits, 0x0001);
    EXPECT_EQ(piei[1].framePen, 4);
    EXPECT_EQ(piei[1].flagBits, 0x0001 | APICWallComp_Core | APICWallComp_Finish);
    ASSERT_EQ(api::NumarInBloc(definitii.cwall_compLItems, sizeof(API_CWallLineComponent)), 3u);
    const auto* linii = reinterpret_cast<const API_CWallLineComponent*>(*definitii.cwall_compLItems);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(linii[i].ltypeInd, 2) << i;
        EXPECT_EQ(linii[i].linePen, 5) << i;
    }
    api::ElibereazaDefinitiileAtributului(&definitii);
    EXPECT_NE(Compozitul("Acoperiș țiglă").find(R"("grosime_m":3.15,)"), std::string::npos);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// A composite whose host block holds no skin gives nothing to copy the look from: nothing is written.
TEST_F(SectiuneaCompozite, CompozitFaraStraturi) {
    simulata::Model model = casa_.gazda.Modelul();
    for (auto& a : model.atribute)
        if (a.tip == simulata::TipAtribut::Compozit && a.index == 3) teste::PuneCampurile(a, R"({"straturi":[],"utilizare":["plansee"]})");
    casa_.gazda.DeschideModelul(std::move(model));
    const std::string inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    const rapidjson::Document r =
        Ruleaza(Setare("compozite", "modifica", R"("nume":"Planșeu 20","straturi":)" + StraturiDeTencuiala(2)));
    EXPECT_EQ(TextJson(r["erori"]), R"(["operatia 1: compozitul-sursă n-are straturi de la care să pornească"])");
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

TEST_F(SectiuneaCompozite, RefuzateInainteDeOriceSchimbare) {
    const std::string lista = "`straturi` e o listă (1-30) de {material, grosime, miez, finisaj}, de la față la spate";
    const std::string grosime = "fiecare strat are `grosime` în metri";
    auto modifica = [](const std::string& straturi) {
        return Setare("compozite", "modifica", R"("nume":"Planșeu 20","straturi":)" + straturi);
    };
    // Each after a valid operation: the whole request is refused, nothing changes.
    RefuzateDupaOperatieValida({
        {Setare("compozite", "creeaza", R"("din":"Planșeu 20")"), "la compozite dai `nume`"},
        {modifica("[]"), lista},
        {modifica(StraturiDeTencuiala(31)), lista},
        {modifica(StratCerut("Tencuială", "0.1")), lista},
        {modifica("null"), lista},
        {modifica("[" + StratCerut("Tencuială", "0") + "]"), grosime},
        {modifica("[" + StratCerut("Tencuială", "3.01") + "]"), grosime},
        {modifica("[" + StratCerut("Tencuială", "\"0.1\"") + "]"), grosime},
        {modifica("[" + StratCerut("", "0.1") + "]"), "materialul „” nu există (numele exact din secțiunea materiale)"},
        {modifica("[" + StratCerut("Tencuiala", "0.1") + "]"),
         "materialul „Tencuiala” nu există (numele exact din secțiunea materiale)"},
        // The skins are read before the action is looked at.
        {Setare("compozite", "sterge", R"("nume":"Planșeu 20","straturi":[])"), lista},
        {Setare("compozite", "creeaza", R"("nume":"PLANȘEU 20","din":"Planșeu 20")"), "compozitul „Planșeu 20” există deja"},
        {Setare("compozite", "creeaza", R"("nume":"Nou","perete":true)"),
         "compozitul nou cere `straturi` (sau `din` = unul existent de copiat)"},
        {Setare("compozite", "creeaza", R"("nume":"Nou","din":"Nimic")"), "nu există compozitul de pornire „Nimic”"},
        {Setare("compozite", "modifica", R"("nume":"Nimic","perete":true)"), "nu există compozitul „Nimic”"},
        {Setare("compozite", "modifica", R"("nume":"Planșeu 20","perete":"da","nume_nou":"")"),
         "la modificare dai nume_nou, straturi sau utilizările (perete, placa, acoperis, invelitoare)"},
        {Setare("compozite", "copiaza", R"("nume":"Planșeu 20")"), "la compozite, `actiune` e creeaza, modifica sau sterge"},
    });
}

// What earlier operations of the request did is seen at apply; a change of one an earlier operation deletes, even one
// the request makes, is refused before the dialog.
TEST_F(SectiuneaCompozite, OperatiiLegateInAceeasiCerere) {
    ASSERT_EQ(Ruleaza(Setare("compozite", "creeaza", R"("nume":"C0","din":"Planșeu 20")"))["facute"].GetInt(), 1);
    const std::string c1 = Setare("compozite", "creeaza", R"("nume":"C1","din":"Planșeu 20")") + "," +
                           Setare("compozite", "sterge", R"("nume":"c1")");
    EXPECT_EQ(Refuzul(c1 + "," + Setare("compozite", "modifica", R"("nume":"C1","placa":false)")),
              "eroare: operatia 3: „C1” e șters de o operație de mai devreme a cererii; nu s-a modificat nimic");
    const rapidjson::Document r = Ruleaza(c1 + "," + Setare("compozite", "sterge", R"("nume":"C0")") + "," +
                                          Setare("compozite", "creeaza", R"("nume":"C2","din":"c0")"));
    ASSERT_TRUE(r.HasMember("erori")) << TextJson(r);
    EXPECT_EQ(TextJson(r["erori"]), R"(["operatia 4: compozitul de pornire nu mai există"])");
    EXPECT_EQ(Compozitul("C1"), "null");
    EXPECT_EQ(Compozitul("C2"), "null");
}

// The host refusing one call of the apply: the operation fails with its text, nothing changes, and no block is
// left behind, the blocks of the old skins and lines included.
TEST_F(SectiuneaCompozite, RefuzurileGazdei) {
    const std::string refuzat = "Archicad a refuzat (cod -2130313211)";
    const std::string doua_straturi = R"(,"straturi":[)" + StratCerut("Tencuială", "0.1") + "," + StratCerut("Beton armat", "0.2") + "]";
    const struct {
        api::IdOperatie operatie;
        int al_catelea;
        std::string cerere;
        std::string eroare;
    } cazuri[] = {
        {api::IdOperatie::CreeazaAtributulCuDefinitii, 1, Setare("compozite", "creeaza", R"("nume":"N")" + doua_straturi),
         refuzat},
        {api::IdOperatie::SchimbaAtributulCuDefinitii, 1, Setare("compozite", "modifica", R"("nume":"Planșeu 20","perete":true)"),
         refuzat},
        {api::IdOperatie::StergeAtributele, 1, Setare("compozite", "sterge", R"("nume":"Planșeu 20")"), refuzat},
        {api::IdOperatie::DefinitiileAtributului, 1, Setare("compozite", "modifica", R"("nume":"Planșeu 20")" + doua_straturi),
         "compozitul-sursă n-are straturi de la care să pornească"},
        {api::IdOperatie::AlocaManer, 1, Setare("compozite", "modifica", R"("nume":"Planșeu 20")" + doua_straturi),
         "memorie plină"},
        {api::IdOperatie::AlocaManer, 2, Setare("compozite", "creeaza", R"("nume":"N")" + doua_straturi), "memorie plină"},
    };
    const std::string inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    for (const auto& caz : cazuri) {
        casa_.gazda.ImpuneCodul(caz.operatie, caz.al_catelea, api::kRefuzat);
        const rapidjson::Document r = Ruleaza(caz.cerere);
        EXPECT_EQ(TextJson(r["erori"]), "[\"operatia 1: " + caz.eroare + "\"]") << caz.cerere;
        EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte) << caz.cerere;
        EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u) << caz.cerere;
    }
}

// Without composites there is nothing to start a new one from.
TEST_F(SectiuneaCompozite, ProiectFaraCompozite) {
    simulata::Model model = casa_.gazda.Modelul();
    std::erase_if(model.atribute, [](const simulata::Atribut& a) { return a.tip == simulata::TipAtribut::Compozit; });
    casa_.gazda.DeschideModelul(std::move(model));
    casa_.Raspunde(true);
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("compozite", "creeaza", R"("nume":"C","straturi":)" + StraturiDeTencuiala(1)))),
              "eroare: operatia 1: nu există compozitul de pornire „”; nu s-a modificat nimic");
}

}  // namespace

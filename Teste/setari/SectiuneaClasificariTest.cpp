// The section "clasificari" through "setari" and the change command, with the real add-on in the stand-in host:
// the bounded read of the trees, classes made, changed and deleted by id.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"

namespace {

using teste::Cerere;
using teste::Json;
using teste::Setare;
using teste::TextJson;

simulata::ClasaClasificare ClasaCitita(const std::string& id, const std::string& nume = "") {
    return {GS::UniString::DinUtf8(id), GS::UniString::DinUtf8(nume), {}, {}};
}

// A chain of `niveluri` classes, L0 at the top, each the only child of the one above.
simulata::ClasaClasificare Lant(int niveluri) {
    simulata::ClasaClasificare lant = ClasaCitita("L" + std::to_string(niveluri - 1));
    for (int k = niveluri - 2; k >= 0; --k) {
        simulata::ClasaClasificare parinte = ClasaCitita("L" + std::to_string(k));
        parinte.clase.push_back(std::move(lant));
        lant = std::move(parinte);
    }
    return lant;
}

class SectiuneaClasificari : public teste::FixturaSetari {
protected:
    // The project with one system only, holding `clase` at its top.
    void UnSistem(std::vector<simulata::ClasaClasificare> clase) {
        simulata::Model model = casa_.gazda.Modelul();
        model.clasificari = {{GS::UniString::DinUtf8("Sistem"), GS::UniString::DinUtf8("2.1"), std::move(clase)}};
        casa_.gazda.DeschideModelul(std::move(model));
    }
};

TEST_F(SectiuneaClasificari, CitireaCasei) {
    EXPECT_EQ(TextJson(Citeste("clasificari")["clasificari"]),
              R"({"sisteme":[{"nume":"Clasificare Kervo","versiune":"","clase":[{"id":"PE","nume":"Pereți","clase":[)"
              R"({"id":"PE-EXT","nume":"Perete exterior"},{"id":"PE-INT","nume":"Perete interior"}]},)"
              R"({"id":"ZN","nume":"Zone","clase":[{"id":"ZN-ZI","nume":"Spațiu de zi"},{"id":"ZN-NOAPTE","nume":"Spațiu de noapte"},)"
              R"({"id":"ZN-UMED","nume":"Spațiu umed"}]}]},)"
              R"({"nume":"Uniclass","versiune":"2015","clase":[{"id":"EF_25_10","nume":"Walls"},{"id":"SL_20","nume":"Floor spaces"}]}]})");
}

// Three levels listed, the fourth counted; the read stops after 400 classes in all.
TEST_F(SectiuneaClasificari, CitireMarginita) {
    simulata::ClasaClasificare adanca = Lant(5);
    adanca.clase[0].clase[0].clase.push_back(ClasaCitita("L3b"));
    UnSistem({adanca});
    EXPECT_EQ(TextJson(Citeste("clasificari")["clasificari"]["sisteme"][0]["clase"]),
              R"([{"id":"L0","nume":"","clase":[{"id":"L1","nume":"","clase":[{"id":"L2","nume":"","subclase":2}]}]}])");

    for (const int numar : {400, 500}) {
        std::vector<simulata::ClasaClasificare> clase;
        for (int i = 0; i < numar; ++i) clase.push_back(ClasaCitita("C" + std::to_string(i)));
        UnSistem(clase);
        const rapidjson::Document r = Citeste("clasificari");
        EXPECT_EQ(r["clasificari"]["sisteme"][0]["clase"].Size(), 400u) << numar;
        EXPECT_EQ(r["clasificari"].HasMember("trunchiat"), numar > 400) << numar;
    }
}

// One request: a class made at the top, one under it by the id the first gave, one changed, one deleted; each
// description, what the read shows, and Undo giving the project back byte for byte.
TEST_F(SectiuneaClasificari, OCerereCuClase) {
    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    const rapidjson::Document r = Ruleaza(
        Setare("clasificari", "creeaza", R"("sistem":"uniclass","id":"Pr_20","nume":"Products")") + "," +
        Setare("clasificari", "creeaza", R"("sistem":"Uniclass","id":"Pr_20_10","parinte":"pr_20","descriere":"d")") + "," +
        Setare("clasificari", "modifica", R"("sistem":"Uniclass","id":"ef_25_10","nume":"")") + "," +
        Setare("clasificari", "modifica", R"("sistem":"Clasificare Kervo","id":"ZN-UMED","descriere":"băi")") + "," +
        Setare("clasificari", "sterge", R"("sistem":"Clasificare Kervo","id":"pe")"));
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    ASSERT_EQ(TextJson(r["erori"]), "[]") << TextJson(r);
    const char* descrieri[] = {
        "Clasă nouă „Pr_20 Products” în „Uniclass”, la rădăcină",
        "Clasă nouă „Pr_20_10” în „Uniclass”, sub „pr_20”",
        "Clasa „ef_25_10”: nume → „”",
        "Clasa „ZN-UMED”: descriere → „băi”",
        "ȘTERGE clasa „pe” din „Clasificare Kervo” și clasele de sub ea (elementele rămân neclasificate)",
    };
    for (unsigned i = 0; i < std::size(descrieri); ++i)
        EXPECT_STREQ(r["schimbari"][i]["descriere"].GetString(), descrieri[i]) << i;
    const rapidjson::Document citit = Citeste("clasificari");
    EXPECT_EQ(TextJson(citit["clasificari"]["sisteme"][1]["clase"]),
              R"([{"id":"EF_25_10","nume":""},{"id":"SL_20","nume":"Floor spaces"},)"
              R"({"id":"Pr_20","nume":"Products","clase":[{"id":"Pr_20_10","nume":""}]}])");
    EXPECT_EQ(citit["clasificari"]["sisteme"][0]["clase"].Size(), 1u);
    const auto& kervo = casa_.gazda.Modelul().clasificari[0].clase;
    ASSERT_EQ(kervo.size(), 1u);
    EXPECT_EQ(kervo[0].clase.back().descriere.InUtf8(), "băi");
    EXPECT_EQ(casa_.gazda.Modelul().clasificari[1].clase[2].clase[0].descriere.InUtf8(), "d");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);

    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa);
}

TEST_F(SectiuneaClasificari, RefuzateInainteDeOriceSchimbare) {
    const std::string inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    const std::string sistem = "dai `sistem` = numele exact al sistemului de clasificare (vezi secțiunea clasificari)";
    const struct {
        std::string operatie;
        std::string eroare;
    } cazuri[] = {
        // Two systems: the name is needed.
        {Setare("clasificari", "sterge", R"("id":"PE")"), sistem},
        {Setare("clasificari", "sterge", R"("sistem":"Nimic","id":"PE")"), sistem},
        {Setare("clasificari", "sterge", R"("sistem":"Uniclass")"), "dai `id`-ul clasei (de pildă „A-01”)"},
        {Setare("clasificari", "creeaza", R"("sistem":"Clasificare Kervo","id":"pe-ext")"),
         "clasa „pe-ext” există deja în „Clasificare Kervo”"},
        {Setare("clasificari", "creeaza", R"("sistem":"Uniclass","id":"X","parinte":"PE")"), "nu există clasa-părinte „PE”"},
        {Setare("clasificari", "modifica", R"("sistem":"Uniclass","id":"PE","nume":"x")"), "nu există clasa „PE” în „Uniclass”"},
        {Setare("clasificari", "modifica", R"("sistem":"Uniclass","id":"SL_20","nume":null)"),
         "la modificare dai nume și/sau descriere"},
        {Setare("clasificari", "muta", R"("sistem":"Uniclass","id":"SL_20")"),
         "la clasificari, `actiune` e creeaza, modifica sau sterge"},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(Refuzul(Setare("straturi", "creeaza", R"("nume":"Nou")") + "," + caz.operatie),
                  "eroare: operatia 2: " + caz.eroare + "; nu s-a modificat nimic")
            << caz.operatie;
        EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte);
    }
    // A class made earlier in the request exists for a later one.
    EXPECT_EQ(Refuzul(Setare("clasificari", "creeaza", R"("sistem":"Uniclass","id":"N")") + "," +
                      Setare("clasificari", "creeaza", R"("sistem":"Uniclass","id":"n")")),
              "eroare: operatia 2: clasa „n” există deja în „Uniclass”; nu s-a modificat nimic");
}

// One system may go unnamed; a class is found down to depth 12 and no deeper.
TEST_F(SectiuneaClasificari, UnSistemSiAdancimea) {
    UnSistem({Lant(14)});
    const rapidjson::Document r = Ruleaza(Setare("clasificari", "modifica", R"("id":"l12","nume":"Ultima")"));
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    EXPECT_EQ(Refuzul(Setare("clasificari", "modifica", R"("id":"L13","nume":"x")")),
              "eroare: operatia 1: nu există clasa „L13” în „Sistem”; nu s-a modificat nimic");
    EXPECT_EQ(TextJson(Citeste("clasificari")["clasificari"]["sisteme"][0]["versiune"]), R"("2.1")");
}

// What apply finds gone and what the host refuses fail that operation alone.
TEST_F(SectiuneaClasificari, EsecuriLaAplicare) {
    const rapidjson::Document r = Ruleaza(
        Setare("clasificari", "sterge", R"("sistem":"Clasificare Kervo","id":"ZN")") + "," +
        Setare("clasificari", "modifica", R"("sistem":"Clasificare Kervo","id":"ZN-ZI","nume":"x")") + "," +
        Setare("clasificari", "creeaza", R"("sistem":"Clasificare Kervo","id":"NOU","parinte":"ZN")"));
    EXPECT_EQ(TextJson(r["erori"]), R"(["operatia 2: clasa nu mai există"])") << TextJson(r);
    // The parent gone by apply: the class goes to the top.
    EXPECT_EQ(casa_.gazda.Modelul().clasificari[0].clase.back().id.InUtf8(), "NOU");

    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaClasa, 1, api::kRefuzat);
    const rapidjson::Document refuzat = Ruleaza(Setare("clasificari", "creeaza", R"("sistem":"Uniclass","id":"X")"));
    EXPECT_EQ(TextJson(refuzat["erori"]), R"x(["operatia 1: Archicad a refuzat (cod -2130313211)"])x");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace

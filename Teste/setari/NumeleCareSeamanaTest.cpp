// Names that look like other names: a name the add-on is asked to give what it makes or renames may not begin or
// end with white space ("Mobilier " shows as "Mobilier" in every list), and a name written otherwise than one the
// project has (decomposed, with white space at its ends, in other letter case) is that name: refused as existing
// when it is to be made, found as the existing one, and acted on under its own name, when it looks one up.
#include <gtest/gtest.h>

#include <string>

#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"

namespace {

using simulata::TipAtribut;
using teste::Cerere;
using teste::Setare;

class NumeleCareSeamana : public teste::FixturaSetari {};

// "Pereți - exterior" with its ț written as a t and a comma below.
const std::string kPeretiDescompus = "Peret\u0326i - exterior";

TEST_F(NumeleCareSeamana, NumeleDateNuIncepSiNuSeTerminaCuSpatiu) {
    const std::string capete = " începe sau se termină cu spațiu";
    for (const std::string valoare : {"Altul ", " Altul", "Altul\\u00A0", "\\u202FAltul"}) {
        SCOPED_TRACE(valoare);
        const auto cu = [&](std::string operatie) { return operatie.replace(operatie.find('@'), 1, valoare); };
        RefuzateDupaOperatieValida({
            {Setare("straturi", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("straturi", "modifica", cu(R"("nume":"Zone","nume_nou":"@")")), "`nume_nou`" + capete},
            {Setare("linii", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("linii", "modifica", cu(R"("nume":"Linie ax","nume_nou":"@")")), "`nume_nou`" + capete},
            {Setare("categorii_zone", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("categorii_zone", "modifica", cu(R"("nume":"Dormitor","nume_nou":"@")")), "`nume_nou`" + capete},
            {Setare("combinatii_straturi", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("combinatii_straturi", "modifica", cu(R"("nume":"Plan de arhitectură","nume_nou":"@")")),
             "`nume_nou`" + capete},
            {Setare("creioane", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("hasuri", "copiaza", cu(R"("nume":"@","din":"Beton")")), "`nume`" + capete},
            {Setare("hasuri", "modifica", cu(R"("nume":"Beton","nume_nou":"@")")), "`nume_nou`" + capete},
            {Setare("suprafete", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("materiale", "creeaza", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("compozite", "creeaza", cu(R"("nume":"@","din":"Perete exterior 30")")), "`nume`" + capete},
            {Setare("profile", "copiaza", cu(R"("nume":"@","din":"Grindă IPE 200")")), "`nume`" + capete},
            {Setare("etaje", "nou", cu(R"("nume":"@")")), "`nume`" + capete},
            {Setare("etaje", "modifica", cu(R"("index":0,"nume":"@")")), "`nume`" + capete},
        });
    }
}

// A name that looks an existing one up is the project's, whatever its ends: it is not refused for them.
TEST_F(NumeleCareSeamana, UnNumeCareCautaNuERefuzatPentruCapete) {
    // The house's "Mobilier" is hidden: shown, so that the change is one.
    const rapidjson::Document r = Ruleaza(Setare("straturi", "modifica", R"("nume":"Mobilier\u00A0","ascuns":false)"));
    ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool());
    ASSERT_NE(Atributul(TipAtribut::Strat, "Mobilier"), nullptr);
    EXPECT_FALSE(Atributul(TipAtribut::Strat, "Mobilier")->flaguri.Are(simulata::FanionStrat::Ascuns));
}

// Made under a name that looks like the project's: refused as existing.
TEST_F(NumeleCareSeamana, GemeniiUnuiNumeExistentSuntRefuzati) {
    RefuzateDupaOperatieValida({
        {Setare("straturi", "creeaza", R"("nume":")" + kPeretiDescompus + "\""),
         "stratul „" + kPeretiDescompus + "” există deja: folosește actiune modifica"},
        {Setare("straturi", "creeaza", R"("nume":"PERET\u0326I - EXTERIOR")"),
         "stratul „PERET\u0326I - EXTERIOR” există deja: folosește actiune modifica"},
        {Setare("straturi", "modifica", R"("nume":"Zone","nume_nou":")" + kPeretiDescompus + "\""),
         "există deja un strat „" + kPeretiDescompus + "”"},
        {Setare("linii", "creeaza", R"("nume":"Linie continua\u0306")"), "tipul de linie „Linie continua\u0306” există deja"},
        {Setare("hasuri", "copiaza", R"("nume":"Ca\u0306ra\u0306mida\u0306","din":"Beton")"),
         "hașura „Ca\u0306ra\u0306mida\u0306” există deja"},
        {Setare("categorii_zone", "creeaza", R"("nume":"Circulat\u0326ie")"), "categoria „Circulat\u0326ie” există deja"},
        {Setare("creioane", "creeaza", R"("nume":"CREIOANE ARHITECTURA\u0306")"),
         "setul „CREIOANE ARHITECTURA\u0306” există deja"},
    });
    // Two of the same request: the second looks like the name the first makes.
    EXPECT_EQ(Refuzul(Setare("straturi", "creeaza", R"("nume":"Șarpe")") + "," +
                      Setare("straturi", "creeaza", R"("nume":"S\u0326arpe")")),
              "eroare: operatia 2: stratul „S\u0326arpe” există deja: folosește actiune modifica; nu s-a modificat nimic");
}

// Looked up under a name that looks like the project's: the project's attribute is the one changed or deleted,
// under its own name, and no twin is made.
TEST_F(NumeleCareSeamana, UnNumeCareSeamanaGasesteAtributulExistent) {
    const std::size_t atribute = casa_.gazda.Modelul().atribute.size();
    rapidjson::Document r = Ruleaza(Setare("straturi", "modifica", R"("nume":"PERET\u0326I - EXTERIOR","ascuns":true)"));
    ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()), "Stratul „Pereți - exterior”: ascuns");
    ASSERT_NE(Atributul(TipAtribut::Strat, "Pereți - exterior"), nullptr);
    EXPECT_TRUE(Atributul(TipAtribut::Strat, "Pereți - exterior")->flaguri.Are(simulata::FanionStrat::Ascuns));
    EXPECT_EQ(casa_.gazda.Modelul().atribute.size(), atribute);
    UndoRefaceOctetii();

    r = Ruleaza(Setare("straturi", "sterge", R"("nume":"Mobilier ")"));
    ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()).rfind("ȘTERGE stratul „Mobilier”", 0), 0u)
        << r["schimbari"][0]["descriere"].GetString();
    EXPECT_EQ(Atributul(TipAtribut::Strat, "Mobilier"), nullptr);
    UndoRefaceOctetii();

    r = Ruleaza(Setare("hasuri", "modifica", R"("nume":"Ca\u0306ra\u0306mida\u0306","nume_nou":"Zidărie")"));
    ASSERT_TRUE(r.HasMember("modificat") && r["modificat"].GetBool()) << teste::TextJson(r);
    EXPECT_NE(Atributul(TipAtribut::Hasura, "Zidărie"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::Hasura, "Cărămidă"), nullptr);
    EXPECT_EQ(casa_.gazda.Modelul().atribute.size(), atribute);
    UndoRefaceOctetii();
}

}  // namespace

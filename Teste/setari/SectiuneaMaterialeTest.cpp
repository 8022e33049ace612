// The building materials section through "setari" and the change command, with the real add-on in the stand-in
// host and the sample house.
#include <gtest/gtest.h>

#include <string>

#include "Api/Atribute.hpp"
#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"
#include "setari/SectiuneSetari.hpp"

namespace {

using teste::Cerere;
using teste::Json;
using teste::Setare;
using teste::TextJson;

class SectiuneaMateriale : public teste::FixturaSetari {
protected:
    // The material of that name as the section reads it; null JSON when it is not listed.
    std::string Materialul(const std::string& nume) { return DinLista("materiale", nume); }
};

// A material without ID, manufacturer, description and embodied data leaves those keys out.
TEST_F(SectiuneaMateriale, Citita) {
    const rapidjson::Document r = Citeste("materiale");
    EXPECT_EQ(r["materiale"]["lista"].Size(), 9u);
    EXPECT_EQ(TextJson(r["materiale"]["lista"][0]),
              R"({"nume":"Beton armat","prioritate":0,"hasura":"Beton","creion_hasura":1,"creion_fundal":-1,)"
              R"("suprafata":"Beton aparent","conductivitate_W_mK":2.3,"densitate_kg_m3":2500.0,)"
              R"("caldura_specifica_J_kgK":0.0})");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// One request that makes, changes and deletes: each description, each change seen by the read, the range ends
// accepted, and Undo gives the project back byte for byte.
TEST_F(SectiuneaMateriale, OCerereCuToateActiunile) {
    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    const rapidjson::Document r = Ruleaza(
        Setare("hasuri", "copiaza", R"("nume":"Hașură PIR","din":"Izolație termică")") + "," +
        Setare("materiale", "creeaza",
               R"("nume":"Izolație PIR","id":"PIR-01","producator":"Kervo","prioritate":999,"hasura":"hașură pir",)"
               R"("creion_fundal":-1,"conductivitate_W_mK":0.022,"densitate_kg_m3":0,"energie_inglobata":1234.5)") + "," +
        Setare("materiale", "modifica",
               R"("nume":"vată minerală","nume_nou":"Vată bazaltică","descriere":"Plăci","prioritate":0,)"
               R"("suprafata":"gresie gri","creion_hasura":255,"caldura_specifica_J_kgK":1030,"carbon_inglobat":1.25)") + "," +
        Setare("materiale", "modifica", R"("nume":"izolație pir","producator":"","id":null)") + "," +
        Setare("materiale", "creeaza", R"("nume":"Beton C30","din":"beton ARMAT","creion_hasura":1)") + "," +
        Setare("materiale", "creeaza", R"("nume":"Temporar","din":"Gips-carton")") + "," +
        Setare("materiale", "sterge", R"("nume":"temporar")"));
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    EXPECT_EQ(r["facute"].GetInt(), 7) << TextJson(r);
    const char* descrieri[] = {
        "Material de construcție nou „Izolație PIR”, pornind de la „Beton armat”, ID „PIR-01”, producător „Kervo”, "
        "prioritatea 999, hașura „hașură pir”, creionul de fundal -1, λ 0,022, densitatea 0,000, "
        "energia înglobată 1234,500",
        "Materialul „Vată minerală” → „Vată bazaltică”, descriere „Plăci”, prioritatea 0, suprafața „gresie gri”, "
        "creionul hașurii 255, căldura specifică 1030,000, carbonul înglobat 1,250",
        "Materialul „Izolație PIR”, producător „”",
        "Material de construcție nou „Beton C30”, pornind de la „Beton armat”, creionul hașurii 1",
        "Material de construcție nou „Temporar”, pornind de la „Gips-carton”",
        "ȘTERGE materialul „Temporar” (elementele și compozitele care îl folosesc trec pe altul)",
    };
    for (unsigned i = 0; i < std::size(descrieri); ++i)
        EXPECT_STREQ(r["schimbari"][i + 1]["descriere"].GetString(), descrieri[i]) << i;
    // A deletion is marked as one for the change engine.
    setari::SchimbareSetare stergere;
    stergere.actiune = "sterge";
    EXPECT_EQ(setari::PropuneMateriale(Json(Setare("materiale", "sterge", R"("nume":"Tencuială")")), stergere), "");
    EXPECT_TRUE(stergere.sterge);

    // The manufacturer cleared by the later operation, the ID kept (null is not given).
    EXPECT_EQ(Materialul("Izolație PIR"),
              R"({"nume":"Izolație PIR","id":"PIR-01","prioritate":999,"hasura":"Hașură PIR","creion_hasura":1,)"
              R"("creion_fundal":-1,"suprafata":"Beton aparent","conductivitate_W_mK":0.022,"densitate_kg_m3":0.0,)"
              R"("caldura_specifica_J_kgK":0.0,"energie_inglobata":1234.5})");
    EXPECT_EQ(Materialul("Vată bazaltică"),
              R"({"nume":"Vată bazaltică","descriere":"Plăci","prioritate":0,"hasura":"Izolație termică",)"
              R"("creion_hasura":255,"creion_fundal":-1,"suprafata":"Gresie gri","conductivitate_W_mK":0.037,)"
              R"("densitate_kg_m3":40.0,"caldura_specifica_J_kgK":1030.0,"carbon_inglobat":1.25})");
    EXPECT_EQ(Materialul("Temporar"), "null");
    // A copy without fields is its start material under another name.
    std::string copie = Materialul("Beton C30");
    copie.replace(copie.find("Beton C30"), 9, "Beton armat");
    EXPECT_EQ(copie, Materialul("Beton armat"));
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);

    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa);
}

TEST_F(SectiuneaMateriale, RefuzateInainteDeOriceSchimbare) {
    const std::string prioritate = "`prioritate` e de la 0 la 999 (ca în Archicad)";
    const std::string fundal = "`creion_fundal` e de la 0 la 255 (-1 = transparent)";
    const std::string densitate = "`densitate_kg_m3` e un număr pozitiv";
    auto modifica = [](const std::string& campuri) {
        return Setare("materiale", "modifica", R"("nume":"Tencuială",)" + campuri);
    };
    // Each after a valid operation: the whole request is refused, nothing changes.
    RefuzateDupaOperatieValida({
        {Setare("materiale", "creeaza", R"("din":"Tencuială")"), "la materiale dai `nume`"},
        {modifica(R"("prioritate":1000)"), prioritate},
        {modifica(R"("prioritate":-1)"), prioritate},
        {modifica(R"("prioritate":5.5)"), prioritate},
        {modifica(R"("creion_hasura":0)"), "`creion_hasura` e de la 1 la 255"},
        {modifica(R"("creion_fundal":-2)"), fundal},
        {modifica(R"("creion_fundal":256)"), fundal},
        {modifica(R"("densitate_kg_m3":-5)"), densitate},
        {modifica(R"("densitate_kg_m3":30000.5)"), densitate},
        {modifica(R"("densitate_kg_m3":"100")"), densitate},
        {modifica(R"("carbon_inglobat":1e10)"), "`carbon_inglobat` e un număr pozitiv"},
        {modifica(R"("hasura":"Nu e")"), "nu există hașura „Nu e”"},
        {modifica(R"("suprafata":"Nu e")"), "nu există suprafața „Nu e”"},
        // The fields are read before the action is looked at, and in their order: the first refusal wins.
        {Setare("materiale", "sterge", R"("nume":"Nimic","creion_hasura":300,"prioritate":-3)"), prioritate},
        {Setare("materiale", "creeaza", R"("nume":"TENCUIALĂ")"), "materialul „Tencuială” există deja"},
        {Setare("materiale", "creeaza", R"("nume":"Nou","din":"Nimic")"), "nu există materialul de pornire „Nimic”"},
        {Setare("materiale", "modifica", R"("nume":"Nimic","prioritate":1)"), "nu există materialul „Nimic”"},
        {modifica(R"("prioritate":null,"nume_nou":"")"),
         "la modificare dai nume_nou sau măcar un câmp (vezi secțiunea materiale)"},
        {Setare("materiale", "Sterge", R"("nume":"Tencuială")"),
         "la materiale, `actiune` e creeaza, modifica sau sterge"},
    });
}

// What earlier operations of the request did is seen at apply: a material deleted is no source, and a fill deleted, or
// a surface only noted as made by an operation that failed, refuses the change that names it, none of whose
// fields is written.
TEST_F(SectiuneaMateriale, OperatiiLegateInAceeasiCerere) {
    ASSERT_EQ(Ruleaza(Setare("materiale", "creeaza", R"("nume":"M0")"))["facute"].GetInt(), 1);
    const std::string tencuiala = Materialul("Tencuială");
    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaAtributulCuDefinitii, 1, api::kRefuzat);
    const rapidjson::Document r = Ruleaza(
        Setare("suprafete", "creeaza", R"("nume":"S1")") + "," +
        Setare("hasuri", "sterge", R"("nume":"Lemn")") + "," +
        Setare("materiale", "modifica", R"("nume":"Tencuială","prioritate":5,"hasura":"Lemn","creion_hasura":7)") + "," +
        Setare("materiale", "modifica", R"("nume":"Tencuială","prioritate":6,"suprafata":"s1","densitate_kg_m3":1)") + "," +
        Setare("materiale", "sterge", R"("nume":"M0")") + "," +
        Setare("materiale", "creeaza", R"("nume":"G2","din":"M0")") + "," +
        Setare("materiale", "modifica", R"("nume":"Lemn structural","prioritate":2)"));
    ASSERT_TRUE(r.HasMember("erori")) << TextJson(r);
    EXPECT_EQ(TextJson(r["erori"]),
              R"x(["operatia 1: Archicad a refuzat (cod -2130313211)","operatia 3: nu există hașura „Lemn”",)x"
              R"("operatia 4: nu există suprafața „s1”","operatia 6: materialul de pornire nu mai există"])");
    EXPECT_EQ(Materialul("Tencuială"), tencuiala);
    EXPECT_EQ(Materialul("G2"), "null");
    // The material cut with the deleted fill now has the first fill, and still takes other changes.
    EXPECT_EQ(Materialul("Lemn structural"),
              R"({"nume":"Lemn structural","prioritate":2,"hasura":"Plin","creion_hasura":1,"creion_fundal":-1,)"
              R"("suprafata":"Lemn natur","conductivitate_W_mK":0.13,"densitate_kg_m3":500.0,)"
              R"("caldura_specifica_J_kgK":0.0})");
}

// The host refusing one call of the apply: the operation fails with the host's text, nothing changes.
TEST_F(SectiuneaMateriale, RefuzurileGazdei) {
    const std::string refuzat = "Archicad a refuzat (cod -2130313211)";
    const struct {
        api::IdOperatie operatie;
        std::string cerere;
        std::string eroare;
    } cazuri[] = {
        {api::IdOperatie::CreeazaAtributul, Setare("materiale", "creeaza", R"("nume":"M","prioritate":3)"), refuzat},
        {api::IdOperatie::SchimbaAtributul, Setare("materiale", "modifica", R"("nume":"Tencuială","prioritate":3)"),
         refuzat},
        {api::IdOperatie::StergeAtributele, Setare("materiale", "sterge", R"("nume":"M0")"), refuzat},
    };
    ASSERT_EQ(Ruleaza(Setare("materiale", "creeaza", R"("nume":"M0")"))["facute"].GetInt(), 1);
    const std::string inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    for (const auto& caz : cazuri) {
        casa_.gazda.ImpuneCodul(caz.operatie, 1, api::kRefuzat);
        const rapidjson::Document r = Ruleaza(caz.cerere);
        EXPECT_EQ(TextJson(r["erori"]), "[\"operatia 1: " + caz.eroare + "\"]") << caz.cerere;
        EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte) << caz.cerere;
    }
    // The whole fetch after the list (ten reads by name) refused: the material counts as gone.
    const struct {
        std::string actiune;
        std::string eroare;
    } disparute[] = {{"creeaza", "materialul de pornire nu mai există"}, {"modifica", "materialul nu mai există"}};
    for (const auto& caz : disparute) {
        const rapidjson::Document op = Json(Setare("materiale", caz.actiune, R"("nume":"Tencuială","prioritate":3)"));
        setari::SchimbareSetare schimbare;
        schimbare.actiune = caz.actiune;
        casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteAtributul, 11, api::kRefuzat);
        EXPECT_EQ(setari::AplicaMateriale(op, schimbare), caz.eroare);
    }
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte);
}

// Without building materials there is nothing to start a new one from.
TEST_F(SectiuneaMateriale, ProiectFaraMateriale) {
    simulata::Model model = casa_.gazda.Modelul();
    std::erase_if(model.atribute, [](const simulata::Atribut& a) { return a.tip == simulata::TipAtribut::Material; });
    casa_.gazda.DeschideModelul(std::move(model));
    casa_.Raspunde(true);
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("materiale", "creeaza", R"("nume":"M")"))),
              "eroare: operatia 1: nu există materialul de pornire „”; nu s-a modificat nimic");
    EXPECT_EQ(TextJson(Citeste("materiale")["materiale"]), R"({"lista":[]})");
}

}  // namespace

// The section "implicite" on the sample house: the tools' defaults read (a tool the host refuses left out), a
// wall's thickness that takes its composite default back to basic, a layer the same request makes, the refusals
// before any change and the one at the apply when that layer was not made, and `strat` kept from the change
// command's own use of it.
#include <gtest/gtest.h>

#include <string>

#include "Api/Apel.hpp"
#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"

namespace {

using teste::Setare;
using teste::TextJson;

class SectiuneaImplicite : public teste::FixturaSetari {
protected:
    static std::string Implicit(const std::string& rest) { return Setare("implicite", "modifica", rest); }
    std::string Unealta(const char* cheie) {
        const rapidjson::Document r = Citeste("implicite");
        const rapidjson::Value& implicite = r["implicite"];
        return implicite.HasMember(cheie) ? TextJson(implicite[cheie]) : "lipsă";
    }
};

TEST_F(SectiuneaImplicite, CitireaCaseiFaraUneltaRefuzata) {
    EXPECT_EQ(Unealta("perete"),
              R"({"strat":"Pereți - exterior","grosime_m":0.3,"inaltime_m":2.8,"structura":"compozit","compozit":"Perete exterior 30"})");
    EXPECT_EQ(Unealta("zona"), R"({"strat":"Zone","categorie":"Spațiu de zi","inaltime_m":2.8})");
    EXPECT_EQ(Unealta("hasura"), R"({"strat":"ARCHICAD Layer","hasura":"Plin"})");
    EXPECT_EQ(Unealta("stalp"), R"({"strat":"Pereți - exterior","inaltime_m":2.8})");
    // The read asks the host once per tool, in the table's order: the second is the slab's.
    casa_.gazda.ImpuneCodul(api::IdOperatie::ElementImplicit, 2, api::kRefuzat);
    const rapidjson::Document r = Citeste("implicite");
    EXPECT_FALSE(r["implicite"].HasMember("placa"));
    EXPECT_TRUE(r["implicite"].HasMember("perete"));
    EXPECT_TRUE(r["implicite"].HasMember("acoperis"));
}

// A thickness alone on a composite default makes it basic, with the building material it held; nothing else
// changes, and Undo gives the project back byte for byte.
TEST_F(SectiuneaImplicite, GrosimeaFaceStructuraSimpla) {
    const rapidjson::Document inainte = Citeste("implicite");
    rapidjson::Document r = Ruleaza(Implicit(R"("unealta":"perete","grosime":0.25)"));
    ASSERT_TRUE(r["modificat"].GetBool()) << TextJson(r);
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()), "Unealta perete, implicit: grosimea 0,25 m");
    const rapidjson::Document dupa = Citeste("implicite");
    EXPECT_EQ(TextJson(dupa["implicite"]["perete"]),
              R"({"strat":"Pereți - exterior","grosime_m":0.25,"inaltime_m":2.8,"structura":"simpla","material":"Zidărie cărămidă"})");
    for (const auto& unealta : inainte["implicite"].GetObject()) {
        if (std::string(unealta.name.GetString()) == "perete") continue;
        EXPECT_EQ(TextJson(unealta.value), TextJson(dupa["implicite"][unealta.name])) << unealta.name.GetString();
    }
    UndoRefaceOctetii();

    // The layer in the request's own letters, the pieces in the keys' order.
    r = Ruleaza(Implicit(R"("unealta":"perete","strat":"pereți - exterior","grosime":0.3,"inaltime":3)"));
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Unealta perete, implicit: stratul „pereți - exterior”, grosimea 0,30 m, înălțimea 3,00 m");
    UndoRefaceOctetii();
    r = Ruleaza(Implicit(R"("unealta":"zona","categorie":"dormitor","inaltime":100)"));
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()),
              "Unealta zona, implicit: înălțimea 100,00 m, categoria „dormitor”");
    EXPECT_EQ(Unealta("zona"), R"({"strat":"Zone","categorie":"Dormitor","inaltime_m":100.0})");
    UndoRefaceOctetii();
}

// A layer an earlier operation of the request makes is accepted, and given to the tool once it exists; when that
// operation fails, the change is refused at the apply instead of handing the host no layer.
TEST_F(SectiuneaImplicite, StratulFacutInAceeasiCerere) {
    const std::string cerere =
        Setare("straturi", "creeaza", R"("nume":"Instalații noi")") + "," +
        Implicit(R"("unealta":"perete","strat":"instalații NOI")");
    rapidjson::Document r = Ruleaza(cerere);
    ASSERT_TRUE(r["modificat"].GetBool()) << TextJson(r);
    EXPECT_EQ(r["facute"].GetInt(), 2) << TextJson(r);
    EXPECT_EQ(Unealta("perete").find(R"({"strat":"Instalații noi",)"), 0u) << Unealta("perete");
    UndoRefaceOctetii();

    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaAtributul, 1, api::kRefuzat);
    r = Ruleaza(cerere);
    EXPECT_EQ(TextJson(r["erori"][1]),
              R"x("operatia 2: nu există stratul „instalații NOI” (numele exact din kervo_archicad_atribute)")x")
        << TextJson(r);
    EXPECT_EQ(Unealta("perete").find(R"({"strat":"Pereți - exterior",)"), 0u) << Unealta("perete");
}

TEST_F(SectiuneaImplicite, RefuzateInainteDeOriceSchimbare) {
    const std::string in_metri = "`grosime` e în metri";
    const std::string macar = "la implicite dai măcar unul din: strat, grosime, inaltime, material, compozit, categorie, hasura";
    RefuzateDupaOperatieValida({
        {Implicit(R"("unealta":"Perete","strat":"Zone")"),
         "la implicite dai `unealta`: perete, placa, acoperis, zona, stalp, grinda, usa, fereastra, obiect, lampa, "
         "hasura, text, eticheta, cota, cota_nivel, scara, balustrada, perete_cortina, linie, polilinie"},
        {Implicit(R"("unealta":"perete")"), macar},
        {Implicit(R"("unealta":"perete","strat":"","grosime":null)"), macar},
        {Implicit(R"("unealta":"perete","grosime":5.0001)"), in_metri},
        {Implicit(R"("unealta":"placa","grosime":0)"), in_metri},
        {Implicit(R"("unealta":"perete","grosime":"0.3")"), in_metri},
        {Implicit(R"("unealta":"zona","grosime":0.3)"), "`grosime` merge la perete și placă"},
        {Implicit(R"("unealta":"placa","inaltime":3)"), "`inaltime` merge la perete, stâlp și zonă"},
        {Implicit(R"("unealta":"stalp","inaltime":100.5)"), "`inaltime` e în metri"},
        {Implicit(R"("unealta":"zona","material":"")"), "`material` / `compozit` merg la perete, placă și acoperiș"},
        {Implicit(R"("unealta":"perete","material":"Beton armat","compozit":"Perete exterior 30")"),
         "dai `material` (structură simplă) SAU `compozit`, nu amândouă"},
        {Implicit(R"("unealta":"hasura","categorie":"Dormitor")"), "`categorie` merge la zonă"},
        {Implicit(R"("unealta":"zona","hasura":"Beton")"), "`hasura` merge la unealta hasura (Fill)"},
        {Implicit(R"("unealta":"perete","strat":"Nu e")"),
         "nu există stratul „Nu e” (numele exact din kervo_archicad_atribute)"},
        {Setare("implicite", "Modifica", R"("unealta":"perete","grosime":0.3)"), "la implicite, `actiune` e modifica"},
        // `strat` is the section's own; `renovare` stays the change command's, refused on every settings change.
        {Implicit(R"("unealta":"perete","grosime":0.3,"renovare":"nou")"),
         "`strat` și `renovare` merg doar pe elementele noi (perete, pereti, usa, fereastra, incapere, placa...)"},
        {Setare("etaje", "modifica", R"("index":1,"nume":"Mansardă","strat":"Zone")"),
         "`strat` și `renovare` merg doar pe elementele noi (perete, pereti, usa, fereastra, incapere, placa...)"},
    });
}

}  // namespace

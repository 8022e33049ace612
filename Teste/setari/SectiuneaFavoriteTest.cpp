// The section "favorite" on the sample house: a favourite made from a wall, refused a second time in the same
// request, applied to its tool (found in any letters) in the next one, renamed and deleted; the refusals before
// any change, a deletion never covered by an approved plan, and the host's refusals, each leaving no block
// behind.
#include <gtest/gtest.h>

#include <string>

#include "Api/Apel.hpp"
#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "model/PlanAprobat.hpp"

namespace {

using teste::Setare;
using teste::TextJson;

constexpr char kPerete[] = "86612C3B-D9CE-5ACF-B116-917C50E07AC9";

class SectiuneaFavorite : public teste::FixturaSetari {
protected:
    static std::string Favorita(const std::string& actiune, const std::string& rest) {
        return Setare("favorite", actiune, rest);
    }
    static std::string Creeaza(const std::string& nume) {
        return Favorita("creeaza", R"("nume":")" + nume + R"(","guid":")" + kPerete + "\"");
    }
    static std::string Descrierea(const rapidjson::Document& r) {
        return r.HasMember("schimbari") ? r["schimbari"][0]["descriere"].GetString() : TextJson(r);
    }
    std::string Favoritele() { return TextJson(Citeste("favorite")["favorite"]); }
    std::string PeretelePrinImplicit() { return TextJson(Citeste("implicite")["implicite"]["perete"]); }
};

TEST_F(SectiuneaFavorite, FacutaAplicataRedenumitaStearsa) {
    EXPECT_EQ(Favoritele(), "{}");
    // Two of the same name in one request: the second is refused, whatever its letters.
    EXPECT_EQ(Refuzul(Creeaza("Perete exterior 30") + "," + Creeaza("perete EXTERIOR 30")),
              "eroare: operatia 2: favorita „perete EXTERIOR 30” există deja; nu s-a modificat nimic");
    rapidjson::Document r = Ruleaza(Creeaza("Perete exterior 30"));
    EXPECT_EQ(Descrierea(r), "Favorită nouă „Perete exterior 30” după elementul 86612C3B");
    EXPECT_EQ(Favoritele(), R"({"perete":["Perete exterior 30"]})");
    EXPECT_EQ(Refuzul(Creeaza("PERETE exterior 30")),
              "eroare: operatia 1: favorita „PERETE exterior 30” există deja; nu s-a modificat nimic");

    // The wall tool takes the favourite's settings back from a default made basic, and becomes active.
    const std::string din_favorita = PeretelePrinImplicit();
    Ruleaza(Setare("implicite", "modifica", R"("unealta":"perete","grosime":0.25)"));
    ASSERT_NE(PeretelePrinImplicit(), din_favorita);
    r = Ruleaza(Favorita("aplica", R"("nume":"perete exterior 30")"));
    EXPECT_EQ(Descrierea(r), "Unealta perete cu setările favoritei „Perete exterior 30” (unealta devine activă)");
    EXPECT_EQ(PeretelePrinImplicit(), din_favorita);
    EXPECT_EQ(casa_.gazda.Vederea().unealta, API_WallID);

    r = Ruleaza(Favorita("modifica", R"("nume":"PERETE exterior 30","nume_nou":"Perete 30")"));
    EXPECT_EQ(Descrierea(r), "Favorita „Perete exterior 30” → „Perete 30”");
    EXPECT_EQ(Favoritele(), R"({"perete":["Perete 30"]})");
    r = Ruleaza(Favorita("sterge", R"("nume":"perete 30")"));
    EXPECT_EQ(Descrierea(r), "ȘTERGE favorita „Perete 30” (elementele desenate cu ea rămân)");
    EXPECT_EQ(Favoritele(), "{}");
    UndoRefaceOctetii();
}

TEST_F(SectiuneaFavorite, RefuzateInainteDeOriceSchimbare) {
    Ruleaza(Creeaza("Perete exterior 30"));
    const std::string fara_guid = "favorita nouă cere `guid` = elementul din model după care se face";
    RefuzateDupaOperatieValida({
        {Favorita("aplica", R"("guid":"x")"), "la favorite dai `nume`"},
        {Favorita("creeaza", R"("nume":"Alta")"), fara_guid},
        {Favorita("creeaza", R"("nume":"Alta","guid":"00000000-1111-2222-3333-444444444444")"), fara_guid},
        {Favorita("aplica", R"("nume":"Nimic")"), "nu există favorita „Nimic” (vezi secțiunea favorite)"},
        {Favorita("modifica", R"("nume":"Nimic")"), "nu există favorita „Nimic” (vezi secțiunea favorite)"},
        {Favorita("modifica", R"("nume":"perete exterior 30")"), "la modificare dai `nume_nou`"},
        {Favorita("Aplica", R"("nume":"Nimic")"), "nu există favorita „Nimic” (vezi secțiunea favorite)"},
        {Favorita("Aplica", R"("nume":"perete exterior 30")"),
         "la favorite, `actiune` e aplica, creeaza, modifica sau sterge"},
    });
}

// A plan that allows settings changes covers a renaming, never a deletion: that one is counted as "sterge".
TEST_F(SectiuneaFavorite, StergereaNuIntraInPlan) {
    Ruleaza(Creeaza("Perete exterior 30"));
    casa_.Raspunde(true);
    rapidjson::Document plan;
    plan.Parse(casa_.Ruleaza("plan", R"({"titlu":"Favorite","cererea_omului":"C","pasi":["p"],"tipuri":["setare"]})").c_str());
    ASSERT_TRUE(plan.IsObject() && plan.HasMember("plan"));
    const std::string id = plan["plan"].GetString();
    rapidjson::Document r = casa_.ModificaJson(
        teste::Cerere(Favorita("modifica", R"("nume":"perete exterior 30","nume_nou":"P30")"), R"("plan":")" + id + "\""));
    EXPECT_TRUE(r["in_plan"].GetBool()) << TextJson(r);
    casa_.Raspunde(false);
    r = casa_.ModificaJson(teste::Cerere(Favorita("sterge", R"("nume":"P30")"), R"("plan":")" + id + "\""));
    EXPECT_FALSE(r["modificat"].GetBool());
    EXPECT_STREQ(r["in_afara_planului"].GetString(), "ștergerea cere mereu confirmarea ta");
    EXPECT_TRUE(modelare::OprestePlanul());
}

// The host's refusals come back with its code; the favourite's memo, which holds a slab's outline in host
// blocks, goes back on every road.
TEST_F(SectiuneaFavorite, RefuzurileGazdei) {
    const std::string placa = Favorita("creeaza", R"("nume":"Placă 20","guid":"A54BE95E-1612-5472-8785-5BBAAC67675A")");
    Ruleaza(placa);
    const std::string aplica = Favorita("aplica", R"("nume":"Placă 20")");
    const std::string cod = std::to_string(api::kRefuzat);
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteFavorita, 1, api::kRefuzat);
    rapidjson::Document r = Ruleaza(aplica);
    EXPECT_EQ(TextJson(r["erori"]), "[\"operatia 1: Archicad n-a dat favorita (cod " + cod + ")\"]");
    casa_.gazda.ImpuneCodul(api::IdOperatie::SchimbaImplicitulUneltei, 1, api::kRefuzat);
    r = Ruleaza(aplica);
    EXPECT_EQ(TextJson(r["erori"]), "[\"operatia 1: Archicad a refuzat (cod " + cod + ")\"]");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
    EXPECT_NE(casa_.gazda.Vederea().unealta, API_SlabID) << "the tool stays inactive";
    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaFavorita, 1, api::kRefuzat);
    r = Ruleaza(Favorita("creeaza", R"("nume":"Alta","guid":"A54BE95E-1612-5472-8785-5BBAAC67675A")"));
    EXPECT_EQ(TextJson(r["erori"]), "[\"operatia 1: Archicad a refuzat (cod " + cod + ")\"]");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
    r = Ruleaza(aplica);
    EXPECT_TRUE(r["erori"].Empty()) << TextJson(r);
    EXPECT_EQ(casa_.gazda.Vederea().unealta, API_SlabID);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace

// The section "proprietati" through "setari" and the change command, with the real add-on in the stand-in host
// and the sample house: the host's groups read only, own groups and their definitions made and deleted.
#include <gtest/gtest.h>

#include <cstddef>
#include <unordered_set>
#include <string>
#include <vector>

#include "FixturaSetari.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"

namespace {

using teste::Cerere;
using teste::Json;
using teste::Setare;
using teste::TextJson;

// Sends JSON requests to the section that lists property groups and creates or deletes groups and
// definitions, then compares the answer with what the host's model holds. Ruleaza runs a batch of
// operations and returns the parsed answer: one description per change in "schimbari", the
// failures in "erori". Citeste reads the section back, while Grupul looks directly into the model
// in casa_, the state that requests and checks share. Refusals made before any change go through
// casa_.Modifica, whose plain text answer is compared whole. Tests that need an existing own group
// call GrupCuDefinitii first.
const std::string kNumeFolositProprietati = "-2130312915";

// Adds lookups and a setup step to the shared fixture and no fields of its own: what a helper
// returns depends on the requests already run on casa_.
class SectiuneaProprietati : public teste::FixturaSetari {
protected:
    // The pointer leads into the model's own list, so look the group up again after a request or
    // an Undo. The name is compared exactly: "finisaje" finds nothing here, although the
    // operations accept it for "Finisaje". An absent group gives nullptr.
    const simulata::GrupProprietati* Grupul(const std::string& nume) const {
        for (const auto& g : casa_.gazda.Modelul().grupuri_proprietati)
            if (g.nume.InUtf8() == nume) return &g;
        return nullptr;
    }
    // The project's classification items, every level.
    static std::size_t NumaraClasele(const std::vector<simulata::ClasaClasificare>& clase) {
        // Counts this level, then adds each child list by recursion; an empty list gives 0 and
        // ends it. Two classes, the first with three childless children, give 2 + 3 + 0 = 5.
        std::size_t numar = clase.size();
        for (const auto& c : clase) numar += NumaraClasele(c.clase);
        return numar;
    }
    // An own group "Finisaje" with the definitions named, made by a request of its own.
    void GrupCuDefinitii(std::initializer_list<const char*> definitii) {
        // The group has to come first in the batch, because the definitions after it name it as
        // their `grup`.
        std::string operatii = Setare("proprietati", "creeaza_grup", R"("nume":"Finisaje")");
        // Each definition brings its own leading comma, so an empty list still leaves one valid
        // operation. {"A","B"} gives three operations: the group, then A, then B.
        for (const char* d : definitii)
            operatii += "," + Setare("proprietati", "creeaza", std::string(R"("grup":"Finisaje","tip_valoare":"text","nume":")") + d + "\"");
        const rapidjson::Document r = Ruleaza(operatii);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on without the group it expected.
        ASSERT_EQ(TextJson(r["erori"]), "[]") << TextJson(r);
    }
};

// The host's two groups come without a "definitii" member at all, not with an empty one; the
// house's own groups list theirs, eight and three.
TEST_F(SectiuneaProprietati, GrupurileGazdeiFaraDefinitii) {
    // The whole text is compared, so the order of groups, definitions and members counts as well
    // as their values.
    EXPECT_EQ(TextJson(Citeste("proprietati")["proprietati"]),
              R"({"grupuri":[{"nume":"Generale","propriu":false},{"nume":"Zone","propriu":false},)"
              R"({"nume":"Pereți","propriu":true,"definitii":[{"nume":"Rezistență la foc","tip":"text"},)"
              R"({"nume":"Transmitanță U","tip":"text"},{"nume":"Clasă de reacție","tip":"text"},)"
              R"({"nume":"Grosime izolație","tip":"lungime"},{"nume":"Număr straturi","tip":"intreg"},)"
              R"({"nume":"Portant","tip":"da_nu"},{"nume":"Suprafață netă","tip":"arie"},{"nume":"Materiale","tip":"text"}]},)"
              R"({"nume":"Încăperi","propriu":true,"definitii":[{"nume":"Finisaj pardoseală","tip":"text"},)"
              R"({"nume":"Număr ocupanți","tip":"intreg"},{"nume":"Încălzire în pardoseală","tip":"da_nu"}]}]})");
    // Reading must leave no block of the host unreleased; the requests below are held to the same
    // count, those that fail included.
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// A group and its definitions in one request: each description, the read, what the host keeps (the list's
// default, the availability on every class of the project) and Undo giving the project back byte for byte.
TEST_F(SectiuneaProprietati, GrupSiDefinitiiInAceeasiCerere) {
    // Taken before the request, as the text that Undo has to reproduce at the end.
    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    // The definitions name a group that is not in the project yet, so the proposal must count
    // groups made earlier in the same request. The first one writes "finisaje", which shows that
    // this lookup ignores case.
    const rapidjson::Document r = Ruleaza(
        Setare("proprietati", "creeaza_grup", R"("nume":"Finisaje","descriere":"ale biroului")") + "," +
        Setare("proprietati", "creeaza", R"("grup":"finisaje","nume":"Culoare","tip_valoare":"lista","valori":["alb","gri","alb"],"implicit":"gri")") + "," +
        Setare("proprietati", "creeaza", R"("grup":"Finisaje","nume":"Grosime","tip_valoare":"lungime","implicit":0.02,"descriere":"stratul final")") + "," +
        Setare("proprietati", "creeaza", R"("grup":"Finisaje","nume":"Straturi","tip_valoare":"intreg","implicit":2.0)") + "," +
        Setare("proprietati", "creeaza", R"("grup":"Finisaje","nume":"Arie","tip_valoare":"numar","implicit":"3")"));
    // Checked before any indexing: an answer without "schimbari" stops the test here and prints
    // itself, where RapidJSON would assert on the missing member.
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    ASSERT_EQ(TextJson(r["erori"]), "[]") << TextJson(r);
    // Names are quoted as the operation wrote them, hence „finisaje” in the second text. "valori:
    // 3" counts the repeated "alb" too.
    const char* descrieri[] = {
        "Grup de proprietăți nou „Finisaje”",
        "Proprietate nouă „Culoare” în „finisaje”, valori: 3, tip lista, disponibilă pe toate clasele",
        "Proprietate nouă „Grosime” în „Finisaje”, tip lungime, disponibilă pe toate clasele",
        "Proprietate nouă „Straturi” în „Finisaje”, tip intreg, disponibilă pe toate clasele",
        "Proprietate nouă „Arie” în „Finisaje”, tip numar, disponibilă pe toate clasele",
    };
    for (unsigned i = 0; i < std::size(descrieri); ++i)
        EXPECT_STREQ(r["schimbari"][i]["descriere"].GetString(), descrieri[i]) << i;

    // After the host's two groups and the house's own two.
    EXPECT_EQ(TextJson(Citeste("proprietati")["proprietati"]["grupuri"][4]),
              R"({"nume":"Finisaje","propriu":true,"definitii":[{"nume":"Culoare","tip":"lista","valori":["alb","gri","alb"]},)"
              R"({"nume":"Grosime","tip":"lungime","descriere":"stratul final"},{"nume":"Straturi","tip":"intreg"},)"
              R"({"nume":"Arie","tip":"numar"}]})");

    const simulata::GrupProprietati* grup = Grupul("Finisaje");
    ASSERT_NE(grup, nullptr);
    EXPECT_EQ(grup->descriere.InUtf8(), "ale biroului");
    // Definitions keep the order of the request: 0 is Culoare, 1 Grosime, 2 Straturi, 3 Arie.
    const auto& culoare = grup->definitii[0];
    ASSERT_EQ(culoare.optiuni.size(), 3u);
    // Equal texts keep keys of their own; the default is the option named, by its key.
    EXPECT_NE(culoare.optiuni[0].cheie, culoare.optiuni[2].cheie);
    // Must stop the test when empty, since the next line dereferences the optional.
    ASSERT_TRUE(culoare.implicita.has_value());
    EXPECT_EQ(*culoare.implicita, simulata::ValoareCamp{culoare.optiuni[1].cheie.InText()});
    // Every class of every system, each once.
    std::size_t clase = 0;
    for (const auto& sistem : casa_.gazda.Modelul().clasificari) clase += NumaraClasele(sistem.clase);
    // Keeps the comparison below from passing on nothing: with no classes in the project, 0 would
    // equal 0.
    EXPECT_GT(clase, 2u);
    EXPECT_EQ(culoare.disponibila.size(), clase);
    using Guiduri = std::unordered_set<GS::Guid, GS::GuidHash>;
    // The size alone would also match if one class were listed twice and another left out; putting
    // the identifiers in a set shows that none repeats.
    EXPECT_EQ(Guiduri(culoare.disponibila.begin(), culoare.disponibila.end()).size(), clase);
    EXPECT_EQ(grup->definitii[1].implicita, simulata::ValoareCamp{0.02});
    // An integer written with a fraction, a number written as text: the default is 0.
    EXPECT_EQ(grup->definitii[2].implicita, simulata::ValoareCamp{0LL});
    // The default's kind follows `tip_valoare`: a floating value for "numar", an integer for
    // "intreg" above, though both fall back to zero.
    EXPECT_EQ(grup->definitii[3].implicita, simulata::ValoareCamp{0.0});
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);

    // A single Undo takes back all five operations, so the batch has to be one step for the user.
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa);
}

// The list's default: the first option without `implicit`, none for a text in other letter case.
TEST_F(SectiuneaProprietati, ImplicitaListei) {
    const rapidjson::Document r = Ruleaza(
        Setare("proprietati", "creeaza_grup", R"("nume":"G")") + "," +
        Setare("proprietati", "creeaza", R"("grup":"G","nume":"A","tip_valoare":"lista","valori":["x","y"])") + "," +
        Setare("proprietati", "creeaza", R"("grup":"G","nume":"B","tip_valoare":"lista","valori":["x","y"],"implicit":"Y")"));
    // The unmatched default "Y" is no error: definition B is still made, only without a default.
    ASSERT_EQ(TextJson(r["erori"]), "[]") << TextJson(r);
    const simulata::GrupProprietati* grup = Grupul("G");
    ASSERT_NE(grup, nullptr);
    EXPECT_EQ(grup->definitii[0].implicita, simulata::ValoareCamp{grup->definitii[0].optiuni[0].cheie.InText()});
    EXPECT_FALSE(grup->definitii[1].implicita.has_value());
}

TEST_F(SectiuneaProprietati, RefuzateInainteDeOriceSchimbare) {
    // Gives the "already exists" cases something to collide with. The snapshot is taken after it,
    // so this group belongs to the state that must stay unchanged.
    GrupCuDefinitii({"Culoare"});
    const std::string inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    const std::string tip = "`tip_valoare` e text, numar, intreg, da_nu, lungime, arie, volum, unghi sau lista";
    const std::string fara_valori = R"(o proprietate cu tip_valoare `lista` cere `valori`: ["...", ...])";
    // One text serves both a missing `grup` and an unknown one; a group of the host gets a
    // different text.
    const std::string fara_grup = "dai `grup` = un grup propriu existent (sau creat mai devreme în aceeași cerere)";
    // Names are matched ignoring case, so "zone" and "FINISAJE" collide, but `tip_valoare` is
    // exact: "Text" is refused. The last case names an existing property, so what is refused there
    // is the action itself.
    const struct {
        std::string operatie;
        std::string eroare;
    } cazuri[] = {
        {Setare("proprietati", "creeaza_grup", R"("descriere":"x")"), "la proprietati dai `nume`"},
        {Setare("proprietati", "creeaza_grup", R"("nume":"zone")"), "grupul „zone” există deja"},
        {Setare("proprietati", "creeaza_grup", R"("nume":"FINISAJE")"), "grupul „FINISAJE” există deja"},
        {Setare("proprietati", "sterge_grup", R"("nume":"Nimic")"), "nu există grupul „Nimic”"},
        {Setare("proprietati", "sterge_grup", R"("nume":"Generale")"), "grupul „Generale” e al lui Archicad: nu se șterge"},
        {Setare("proprietati", "creeaza", R"("nume":"X","tip_valoare":"text")"), fara_grup},
        {Setare("proprietati", "creeaza", R"("nume":"X","grup":"Nimic","tip_valoare":"text")"), fara_grup},
        {Setare("proprietati", "creeaza", R"("nume":"X","grup":"Zone","tip_valoare":"text")"),
         "grupul „Zone” e al lui Archicad: pune definiția într-un grup propriu"},
        {Setare("proprietati", "creeaza", R"("nume":"culoare","grup":"Finisaje","tip_valoare":"text")"),
         "proprietatea „culoare” există deja în „Finisaje”"},
        {Setare("proprietati", "creeaza", R"("nume":"X","grup":"Finisaje")"), tip},
        {Setare("proprietati", "creeaza", R"("nume":"X","grup":"Finisaje","tip_valoare":"Text")"), tip},
        {Setare("proprietati", "creeaza", R"("nume":"X","grup":"Finisaje","tip_valoare":"lista_multipla","valori":["a"])"), tip},
        {Setare("proprietati", "creeaza", R"("nume":"X","grup":"Finisaje","tip_valoare":"lista")"), fara_valori},
        {Setare("proprietati", "creeaza", R"("nume":"X","grup":"Finisaje","tip_valoare":"lista","valori":[])"), fara_valori},
        {Setare("proprietati", "creeaza", R"("nume":"X","grup":"Finisaje","tip_valoare":"lista","valori":"a")"), fara_valori},
        {Setare("proprietati", "creeaza", R"("nume":"X","grup":"Finisaje","tip_valoare":"lista","valori":["a",1])"),
         "`valori` sunt texte"},
        {Setare("proprietati", "sterge", R"("nume":"Nimic","grup":"Finisaje")"), "nu există proprietatea „Nimic” în „Finisaje”"},
        {Setare("proprietati", "modifica", R"("nume":"Culoare","grup":"Finisaje")"),
         "la proprietati, `actiune` e creeaza_grup, creeaza, sterge sau sterge_grup"},
    };
    for (const auto& caz : cazuri) {
        // The answer is set to yes before each request, so an unchanged project comes from the
        // refusal and not from a declined consent.
        casa_.Raspunde(true);
        // A valid layer creation goes first in every case. The error must name operation 2, and
        // the unchanged model shows that operation 1 was not applied either.
        EXPECT_EQ(casa_.Modifica(Cerere(Setare("straturi", "creeaza", R"("nume":"Nou")") + "," + caz.operatie)),
                  "eroare: operatia 2: " + caz.eroare + "; nu s-a modificat nimic")
            << caz.operatie;
        EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte);
    }
    // A group made earlier in the request is not one to delete yet; one made twice is refused the second time.
    casa_.Raspunde(true);
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("proprietati", "creeaza_grup", R"("nume":"Nou")") + "," +
                                    Setare("proprietati", "sterge_grup", R"("nume":"Nou")"))),
              "eroare: operatia 2: nu există grupul „Nou”; nu s-a modificat nimic");
    casa_.Raspunde(true);
    // Names made earlier in the request are also compared ignoring case: "nou" collides with the
    // pending "Nou".
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("proprietati", "creeaza_grup", R"("nume":"Nou")") + "," +
                                    Setare("proprietati", "creeaza_grup", R"("nume":"nou")"))),
              "eroare: operatia 2: grupul „nou” există deja; nu s-a modificat nimic");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// The deletion counts the group's definitions; a group whose definitions the host does not list counts none.
TEST_F(SectiuneaProprietati, StergereaGrupuluiNumaraDefinitiile) {
    GrupCuDefinitii({"A", "B", "C", "D"});
    const std::string sterge = Setare("proprietati", "sterge_grup", R"("nume":"finisaje")");
    rapidjson::Document r = Ruleaza(Setare("proprietati", "sterge", R"("grup":"Finisaje","nume":"b")") + "," + sterge);
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(),
                 "ȘTERGE proprietatea „b” din „Finisaje” (și valorile ei de pe elemente)");
    // The count is 4 although the operation before it deletes "b": descriptions are made for the
    // whole batch before any of it is applied.
    EXPECT_STREQ(r["schimbari"][1]["descriere"].GetString(),
                 "ȘTERGE grupul de proprietăți „finisaje” cu cele 4 definiții ale lui (și valorile lor de pe elemente)");
    EXPECT_EQ(Grupul("Finisaje"), nullptr);
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    // Looked up anew, since the group was deleted and brought back; the one Undo restores both the
    // group and the definition deleted before it.
    ASSERT_NE(Grupul("Finisaje"), nullptr);
    EXPECT_EQ(Grupul("Finisaje")->definitii.size(), 4u);

    // Makes the first listing of the group's definitions fail. The description then says 0 while
    // the group holds four, and the deletion still goes through.
    casa_.gazda.ImpuneCodul(api::IdOperatie::DefinitiileGrupului, 1, api::kRefuzat);
    r = Ruleaza(sterge);
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(),
                 "ȘTERGE grupul de proprietăți „finisaje” cu cele 0 definiții ale lui (și valorile lor de pe elemente)");
    EXPECT_EQ(Grupul("Finisaje"), nullptr);
}

// What apply finds changed since propose, and what the host refuses, fail that operation alone.
TEST_F(SectiuneaProprietati, EsecuriLaAplicare) {
    GrupCuDefinitii({"A"});
    // All seven pass the proposal, which checks definitions against the project as it stands:
    // "nou" is not compared with the pending "Nou", and A and the group still exist for their
    // second deletions. On apply, 1, 3 and 5 succeed; 2 meets the name just used, 4 and 6 find
    // their target gone, and 7 has no group left.
    const rapidjson::Document r = Ruleaza(
        Setare("proprietati", "creeaza", R"("grup":"Finisaje","nume":"Nou","tip_valoare":"da_nu","implicit":true)") + "," +
        Setare("proprietati", "creeaza", R"("grup":"Finisaje","nume":"nou","tip_valoare":"text")") + "," +
        Setare("proprietati", "sterge", R"("grup":"Finisaje","nume":"A")") + "," +
        Setare("proprietati", "sterge", R"("grup":"Finisaje","nume":"A")") + "," +
        Setare("proprietati", "sterge_grup", R"("nume":"Finisaje")") + "," +
        Setare("proprietati", "sterge_grup", R"("nume":"Finisaje")") + "," +
        Setare("proprietati", "creeaza", R"("grup":"Finisaje","nume":"Y","tip_valoare":"text")"));
    ASSERT_TRUE(r.HasMember("erori")) << TextJson(r);
    // Only failures are listed, numbered from 1 by their place in the request, so the gaps at 1, 3
    // and 5 are the operations that succeeded.
    EXPECT_EQ(TextJson(r["erori"]),
              "[\"operatia 2: Archicad a refuzat (cod " + kNumeFolositProprietati +
                  ")\",\"operatia 4: proprietatea nu mai există\",\"operatia 6: grupul nu mai există\","
                  "\"operatia 7: grupul nu există\"]");
    EXPECT_EQ(Grupul("Finisaje"), nullptr);

    // The host refuses the group itself: the definition after it finds no group.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CreeazaGrupulProprietatilor, 1, api::kRefuzat);
    const rapidjson::Document refuzat = Ruleaza(
        Setare("proprietati", "creeaza_grup", R"("nume":"H")") + "," +
        Setare("proprietati", "creeaza", R"("grup":"H","nume":"Y","tip_valoare":"text")"));
    // The second operation was accepted at the proposal because H counted as made by the first;
    // the group is looked for again on apply, which is where it fails.
    EXPECT_EQ(TextJson(refuzat["erori"]),
              R"x(["operatia 1: Archicad a refuzat (cod -2130313211)","operatia 2: grupul nu există"])x");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace

// The sections of zone categories, surfaces and profiles through "setari" and the change command, with the real
// add-on in the stand-in host and the sample house.
#include <gtest/gtest.h>

#include <string>

#include "Api/Atribute.hpp"
#include "FixturaSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"
#include "setari/SectiuneSetari.hpp"

namespace {

using simulata::TipAtribut;
using teste::Cerere;
using teste::Json;
using teste::Setare;
using teste::TextJson;

// A std::string, so the expected messages can be joined with plus.
const std::string kCodulRefuzului = "-2130313211";

// Adds one read of the three sections together and a count of zones by category, which shows where
// the zones of a deleted category went.
class SectiuniZoneSuprafeteProfile : public teste::FixturaSetari {
protected:
    // The three sections at once.
    rapidjson::Document CeleTrei() {
        // The result has one member for each section asked for, under the section's name.
        return Json(casa_.Ruleaza("setari", R"({"sectiuni":["categorii_zone","suprafete","profile"]})"));
    }
    // Counts by the category's index and not by its name, so it still works for a category that
    // has been deleted.
    int ZoneInCategoria(int categorie) const {
        int numar = 0;
        for (const simulata::Element& e : casa_.gazda.Modelul().elemente)
            if (e.tip == simulata::TipElement::Zona && e.categorie == categorie) ++numar;
        return numar;
    }
};

TEST_F(SectiuniZoneSuprafeteProfile, CeleTreiSectiuniCitite) {
    const rapidjson::Document r = CeleTrei();
    // Fixes the members of a category and their order; the colour is read as # and six capital hex
    // digits.
    EXPECT_EQ(TextJson(r["categorii_zone"]["lista"][0]), R"({"nume":"Spațiu de zi","cod":"ZI","culoare":"#F2D7A0"})");
    EXPECT_EQ(r["categorii_zone"]["lista"].Size(), 4u);
    // A surface without a texture has no `textura`.
    EXPECT_EQ(TextJson(r["suprafete"]["lista"][0]),
              R"({"nume":"Tencuială albă","culoare":"#F4F1EA","transparenta_procent":0,"luciu":1500})");
    // The counterpart with a texture, given by name as the last member.
    EXPECT_EQ(TextJson(r["suprafete"]["lista"][1]),
              R"({"nume":"Beton aparent","culoare":"#A7A7A2","transparenta_procent":0,"luciu":800,"textura":"Beton cofrat"})");
    // Every use of a profile is listed even when false, so a reader need not tell "no" from "not
    // given".
    EXPECT_EQ(TextJson(r["profile"]),
              R"({"lista":[{"nume":"Grindă IPE 200","perete":false,"grinda":true,"stalp":true,"mana_curenta":false,)"
              R"("alte_obiecte":false},{"nume":"Stâlp 30x30","perete":false,"grinda":false,"stalp":true,)"
              R"("mana_curenta":false,"alte_obiecte":true}]})");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// One request that makes, changes and deletes in each section: one undo step, each description, each change
// seen by the read, and Undo gives the project back byte for byte.
TEST_F(SectiuniZoneSuprafeteProfile, OCerereCuCeleTreiSectiuni) {
    // Taken before the request and compared after the single Undo at the end.
    const std::string casa = teste::ModelulSalvat(casa_.gazda.Modelul());
    // Order matters between operations: the railing is copied from "Grindă IPE 200" before the
    // last operation deletes that profile. Names are given in varied case and colours with and
    // without #, so matching and reading of colours are covered too.
    const rapidjson::Document r = Ruleaza(
        Setare("categorii_zone", "creeaza", R"("nume":"Birou")") + "," +
        Setare("categorii_zone", "creeaza", R"("nume":"Tehnic","nume_nou":"Spațiu tehnic","cod":"TEH","culoare":"00ff80")") + "," +
        Setare("categorii_zone", "modifica", R"("nume":"circulație","cod":"HOL")") + "," +
        Setare("categorii_zone", "sterge", R"("nume":"Dormitor")") + "," +
        Setare("suprafete", "creeaza", R"("nume":"Sticlă","din":"beton aparent","culoare":"#a0c8f0","transparenta_procent":80,"luciu":9000)") + "," +
        Setare("suprafete", "modifica", R"("nume":"Gresie gri","nume_nou":"Gresie antracit","transparenta_procent":0)") + "," +
        Setare("suprafete", "modifica", R"("nume":"Tencuială albă","culoare":"a0b1c2","transparenta_procent":100,"luciu":10000)") + "," +
        Setare("suprafete", "sterge", R"("nume":"Lemn natur")") + "," +
        Setare("profile", "copiaza", R"("nume":"Balustradă","din":"grindă ipe 200","mana_curenta":true,"grinda":false)") + "," +
        Setare("profile", "modifica", R"("nume":"Stâlp 30x30","perete":true,"alte_obiecte":false)") + "," +
        Setare("profile", "sterge", R"("nume":"Grindă IPE 200")"));
    // Stops if the request was refused, as the descriptions would then be missing.
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    EXPECT_EQ(r["facute"].GetInt(), 11) << TextJson(r);
    // In the order of the operations. Colours and the source of the copy are quoted as typed,
    // while changed items carry the project's name. For "Tehnic" the text shows `nume`, although
    // the category is made as "Spațiu tehnic". The change of "Stâlp 30x30" doesn't mention
    // `alte_obiecte`, which is not among the uses a request can change.
    const char* descrieri[] = {
        "Categorie de zonă nouă „Birou”",
        "Categorie de zonă nouă „Tehnic”, cod TEH, culoare 00ff80",
        "Categoria „Circulație”: cod → HOL",
        "ȘTERGE categoria de zonă „Dormitor” (3 zone trec pe altă categorie)",
        "Suprafață nouă „Sticlă”, culoare #a0c8f0, transparență 80%, luciu 9000",
        "Suprafața „Gresie gri” → „Gresie antracit”, transparență 0%",
        "Suprafața „Tencuială albă”, culoare a0b1c2, transparență 100%, luciu 10000",
        "ȘTERGE suprafața „Lemn natur” (elementele care o folosesc trec pe alta)",
        "Profil nou „Balustradă”, copie a lui „grindă ipe 200”, grinzi: nu, mâini curente: da",
        "Profilul „Stâlp 30x30”, pereți: da",
        "ȘTERGE profilul „Grindă IPE 200” (elementele care îl folosesc trec pe structură simplă)",
    };
    // The index is printed on failure, which tells the operation, since every round compares on
    // the same line.
    for (unsigned i = 0; i < std::size(descrieri); ++i)
        EXPECT_STREQ(r["schimbari"][i]["descriere"].GetString(), descrieri[i]) << i;

    // A fresh read after applying, so the values come from the host and not from the request.
    const rapidjson::Document citit = CeleTrei();
    // A new category without code and colour has the first category's, and its stamp with its parameters too.
    EXPECT_EQ(TextJson(citit["categorii_zone"]["lista"]),
              R"([{"nume":"Spațiu de zi","cod":"ZI","culoare":"#F2D7A0"},{"nume":"Grup sanitar","cod":"UMED","culoare":"#A8E0D8"},)"
              R"({"nume":"Circulație","cod":"HOL","culoare":"#E0E0E0"},{"nume":"Birou","cod":"ZI","culoare":"#F2D7A0"},)"
              R"({"nume":"Spațiu tehnic","cod":"TEH","culoare":"#00FF80"}])");
    const simulata::Atribut* birou = Atributul(TipAtribut::CategorieZona, "Birou");
    ASSERT_NE(birou, nullptr);
    // Compares all the stored fields, including those the read doesn't show, such as the stamp's
    // parameters.
    EXPECT_EQ(birou->campuri, Atributul(TipAtribut::CategorieZona, "Spațiu de zi")->campuri);
    // The deleted category's zones went to the first one left.
    EXPECT_EQ(ZoneInCategoria(1), 7);
    // Dormitor had index 2 and three zones. They joined the four of category 1, which gives the
    // seven above, and none may still point at the deleted index.
    EXPECT_EQ(ZoneInCategoria(2), 0);

    // A reference into `citit`, valid as long as that document lives.
    const rapidjson::Value& suprafete = citit["suprafete"]["lista"];
    // One surface made and one deleted, so the count is that of the sample house. The deletion
    // closes the gap and the new surface comes last, at index 5.
    ASSERT_EQ(suprafete.Size(), 6u);
    // 100 and 10000 are the upper ends of the ranges and are accepted. The colour was given as
    // a0b1c2 and reads back with # and capitals.
    EXPECT_EQ(TextJson(suprafete[0]),
              R"({"nume":"Tencuială albă","culoare":"#A0B1C2","transparenta_procent":100,"luciu":10000})");
    // A transparency of 0 is a value to set, not a missing one; the gloss was not given and stays
    // 6000.
    EXPECT_EQ(TextJson(suprafete[4]),
              R"({"nume":"Gresie antracit","culoare":"#8C8C88","transparenta_procent":0,"luciu":6000})");
    // The copy keeps what the request does not give, the texture included.
    EXPECT_EQ(TextJson(suprafete[5]),
              R"({"nume":"Sticlă","culoare":"#A0C8F0","transparenta_procent":80,"luciu":9000,"textura":"Beton cofrat"})");

    // The copy takes `stalp` from its source and `grinda` and `mana_curenta` from the request.
    // "Stâlp 30x30" keeps `alte_obiecte` true although the request gave false.
    EXPECT_EQ(TextJson(citit["profile"]["lista"]),
              R"([{"nume":"Stâlp 30x30","perete":true,"grinda":false,"stalp":true,"mana_curenta":false,"alte_obiecte":true},)"
              R"({"nume":"Balustradă","perete":false,"grinda":false,"stalp":true,"mana_curenta":true,"alte_obiecte":false}])");
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);

    // A single Undo takes back all eleven operations; a second undo step would leave some of them
    // and break the comparison below.
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), casa);
}

// Checks come in a fixed order, which the cases rely on: the name first, then the form of the
// values, then the action together with the item it names. A case with two mistakes shows which
// one is reported.
TEST_F(SectiuniZoneSuprafeteProfile, RefuzateInainteDeOriceSchimbare) {
    // Expected for a letter outside hex, five digits, seven digits and a word. A deletion is
    // refused for it too, although it would not use the colour.
    const std::string culoare = "`culoare` e #RRGGBB";
    // Expected for -1, 101, 50.5 and the text "50", so whole numbers are required. A null is
    // different: it counts as not given, and a change with nothing else in it gets the message
    // listing what can be changed.
    const std::string transparenta = "`transparenta_procent` e de la 0 la 100";
    // Each after a valid operation: the whole request is refused, nothing changes.
    RefuzateDupaOperatieValida({
        {Setare("categorii_zone", "creeaza", R"("cod":"X")"), "la categorii_zone dai `nume`"},
        // The colour is checked before the action is looked at.
        {Setare("categorii_zone", "sterge", R"("nume":"Dormitor","culoare":"#12345G")"), culoare},
        {Setare("categorii_zone", "muta", R"("nume":"Nu e","culoare":"#12345G")"), culoare},
        {Setare("categorii_zone", "creeaza", R"("nume":"dormitor")"), "categoria „Dormitor” există deja"},
        {Setare("categorii_zone", "modifica", R"("nume":"Dormitor","cod":"")"), "la modificare dai nume_nou, cod sau culoare"},
        {Setare("categorii_zone", "muta", R"("nume":"Nu e")"), "nu există categoria „Nu e”"},
        {Setare("categorii_zone", "Modifica", R"("nume":"Dormitor","cod":"D")"),
         "la categorii_zone, `actiune` e creeaza, modifica sau sterge"},
        {Setare("suprafete", "modifica", R"("luciu":5)"), "la suprafețe dai `nume`"},
        {Setare("suprafete", "modifica", R"("nume":"Gresie gri","culoare":"#12345")"), culoare},
        {Setare("suprafete", "modifica", R"("nume":"Gresie gri","culoare":"1234567")"), culoare},
        {Setare("suprafete", "sterge", R"("nume":"Gresie gri","culoare":"rosu")"), culoare},
        {Setare("suprafete", "modifica", R"("nume":"Gresie gri","transparenta_procent":-1)"), transparenta},
        {Setare("suprafete", "modifica", R"("nume":"Gresie gri","transparenta_procent":101)"), transparenta},
        {Setare("suprafete", "modifica", R"("nume":"Gresie gri","transparenta_procent":50.5)"), transparenta},
        {Setare("suprafete", "modifica", R"("nume":"Gresie gri","transparenta_procent":"50")"), transparenta},
        {Setare("suprafete", "modifica", R"("nume":"Gresie gri","luciu":10001)"), "`luciu` e de la 0 la 10000 (ca în Archicad)"},
        {Setare("suprafete", "creeaza", R"("nume":"Nouă","din":"Nimic")"), "nu există suprafața de pornire „Nimic”"},
        {Setare("suprafete", "creeaza", R"("nume":"gresie GRI")"), "suprafața „Gresie gri” există deja"},
        {Setare("suprafete", "modifica", R"("nume":"Gresie gri","transparenta_procent":null)"),
         "la modificare dai nume_nou, culoare, transparenta_procent sau luciu"},
        {Setare("suprafete", "sterge", R"("nume":"Nimic")"), "nu există suprafața „Nimic”"},
        {Setare("suprafete", "copiaza", R"("nume":"Gresie gri")"), "la suprafețe, `actiune` e creeaza, modifica sau sterge"},
        {Setare("profile", "sterge", R"("din":"Stâlp 30x30")"), "la profile dai `nume`"},
        {Setare("profile", "copiaza", R"("nume":"Nou")"),
         "copia cere `din` = numele unui profil existent; merg: Grindă IPE 200, Stâlp 30x30"},
        {Setare("profile", "copiaza", R"("nume":"Nou","din":"Nimic")"),
         "copia cere `din` = numele unui profil existent; merg: Grindă IPE 200, Stâlp 30x30"},
        {Setare("profile", "copiaza", R"("nume":"stâlp 30X30","din":"Grindă IPE 200")"), "profilul „Stâlp 30x30” există deja"},
        {Setare("profile", "modifica", R"("nume":"Stâlp 30x30","alte_obiecte":true,"perete":"da")"),
         "la modificare dai nume_nou, perete, grinda, stalp sau mana_curenta"},
        {Setare("profile", "modifica", R"("nume":"Nimic","perete":true)"), "nu există profilul „Nimic”"},
        {Setare("profile", "creeaza", R"("nume":"Stâlp 30x30")"), "la profile, `actiune` e copiaza, modifica sau sterge"},
    });
    // Refused proposals must not keep any block the host gave them while the operations were
    // checked.
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// Names an earlier operation of the request makes count as existing; a category made under `nume_nou` is noted
// under `nume`; a copy of one deleted by an earlier operation finds its source gone at apply, and a change of one
// is refused before the dialog.
TEST_F(SectiuniZoneSuprafeteProfile, OperatiiLegateInAceeasiCerere) {
    // These requests are refused as a whole and answer with plain text, so Modifica is called
    // directly and the text compared, with no JSON to parse.
    casa_.Raspunde(true);
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("categorii_zone", "creeaza", R"("nume":"A","nume_nou":"B")") + "," +
                                    Setare("categorii_zone", "creeaza", R"("nume":"a")"))),
              "eroare: operatia 2: categoria „A” există deja; nu s-a modificat nimic");
    // Both operations of a pair are valid alone; the refusal comes only from their order. The
    // three sections are covered because each must note its own deletions.
    const struct {
        std::string sterge, modifica, numele;
        TipAtribut tip;
    } schimbate_dupa_stergere[] = {
        {Setare("categorii_zone", "sterge", R"("nume":"Grup sanitar")"),
         Setare("categorii_zone", "modifica", R"("nume":"Grup sanitar","cod":"U")"), "Grup sanitar", TipAtribut::CategorieZona},
        {Setare("suprafete", "sterge", R"("nume":"Beton aparent")"),
         Setare("suprafete", "modifica", R"("nume":"Beton aparent","luciu":2)"), "Beton aparent", TipAtribut::Suprafata},
        {Setare("profile", "sterge", R"("nume":"Stâlp 30x30")"),
         Setare("profile", "modifica", R"("nume":"Stâlp 30x30","stalp":false)"), "Stâlp 30x30", TipAtribut::Profil},
    };
    for (const auto& caz : schimbate_dupa_stergere) {
        // The attribute must exist before the request, since its index goes into the expected
        // text.
        ASSERT_NE(Atributul(caz.tip, caz.numele), nullptr);
        casa_.Raspunde(true);
        // The index may be looked up before or after Modifica runs, as C++ leaves the order of
        // arguments open. Both give the same number, because a refused request changes nothing.
        EXPECT_EQ(casa_.Modifica(Cerere(caz.sterge + "," + caz.modifica)),
                  "eroare: operatia 2: „" + caz.numele + "” (indexul " + std::to_string(Atributul(caz.tip, caz.numele)->index) +
                      ") e șters de o operație de mai devreme a cererii; nu s-a modificat nimic");
    }

    // Operation 2 deletes what 1 makes, and 5 renames what 4 makes, so later operations see names
    // that were not in the project at the start. Operations 7 and 9 copy from sources that 6 and 8
    // delete; they pass the proposal and fail only when applied.
    const rapidjson::Document r = Ruleaza(
        Setare("categorii_zone", "creeaza", R"("nume":"Nouă")") + "," +
        Setare("categorii_zone", "sterge", R"("nume":"nouă")") + "," +
        Setare("categorii_zone", "sterge", R"("nume":"Grup sanitar")") + "," +
        Setare("suprafete", "creeaza", R"("nume":"S1","luciu":1)") + "," +
        Setare("suprafete", "modifica", R"("nume":"s1","nume_nou":"S2")") + "," +
        Setare("suprafete", "sterge", R"("nume":"Beton aparent")") + "," +
        Setare("suprafete", "creeaza", R"("nume":"S3","din":"Beton aparent")") + "," +
        Setare("profile", "sterge", R"("nume":"Stâlp 30x30")") + "," +
        Setare("profile", "copiaza", R"("nume":"P","din":"Stâlp 30x30")"));
    ASSERT_TRUE(r.HasMember("schimbari")) << TextJson(r);
    // The category comes from the same request and no zone can have it yet, so the text says that
    // none uses it.
    EXPECT_STREQ(r["schimbari"][1]["descriere"].GetString(), "ȘTERGE categoria de zonă „Nouă” (nicio zonă nu o folosește)");
    EXPECT_STREQ(r["schimbari"][2]["descriere"].GetString(),
                 "ȘTERGE categoria de zonă „Grup sanitar” (2 zone trec pe altă categorie)");
    // Only the two copies fail. Unlike a refusal at the proposal, a failure while applying doesn't
    // take back the other operations, as the checks below show.
    EXPECT_EQ(TextJson(r["erori"]),
              R"(["operatia 7: suprafața de pornire nu mai există","operatia 9: profilul-sursă nu mai există"])");
    EXPECT_EQ(Atributul(TipAtribut::CategorieZona, "Nouă"), nullptr);
    EXPECT_EQ(Atributul(TipAtribut::CategorieZona, "Grup sanitar"), nullptr);
    // Found under the new name, so the rename reached the surface made one operation earlier.
    EXPECT_NE(Atributul(TipAtribut::Suprafata, "S2"), nullptr);
    // Index 3 is "Grup sanitar"; its two zones must have moved to another category.
    EXPECT_EQ(ZoneInCategoria(3), 0);
    EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u);
}

// A code is cut to 255 UTF-16 units, never inside a surrogate pair; the description shows it as it is stored.
TEST_F(SectiuniZoneSuprafeteProfile, CodulTaiatLa255) {
    // Single-byte letters, so 300 units are cut to exactly 255.
    const std::string lung(300, 'x');
    // The emoji takes two UTF-16 units, numbers 255 and 256. A cut at 255 would keep half of it,
    // so the whole pair goes, and the "b" after it: 254 letters remain.
    const std::string cu_pereche = std::string(254, 'a') + "😀b";
    const rapidjson::Document r = Ruleaza(Setare("categorii_zone", "modifica", R"("nume":"Dormitor","cod":")" + lung + "\"") +
                                          "," + Setare("categorii_zone", "creeaza", R"("nume":"C","cod":")" + cu_pereche + "\""));
    ASSERT_EQ(r["facute"].GetInt(), 2) << TextJson(r);
    // The person sees the shortened code, the same one the read below returns.
    EXPECT_EQ(std::string(r["schimbari"][0]["descriere"].GetString()), "Categoria „Dormitor”: cod → " + std::string(255, 'x'));
    const rapidjson::Document citit = CeleTrei();
    EXPECT_EQ(std::string(citit["categorii_zone"]["lista"][1]["cod"].GetString()), std::string(255, 'x'));
    // The new category follows the four of the sample house, so it is at index 4.
    EXPECT_EQ(std::string(citit["categorii_zone"]["lista"][4]["cod"].GetString()), std::string(254, 'a'));
}

// Without zone categories or surfaces there is nothing to make a new one from.
TEST_F(SectiuniZoneSuprafeteProfile, ProiectFaraCategoriiSiSuprafete) {
    // Works on a copy, which then replaces the open project, so the add-on finds it already
    // without these attributes.
    simulata::Model model = casa_.gazda.Modelul();
    // Only the attributes go; the zones and elements that refer to them stay in the model.
    std::erase_if(model.atribute, [](const simulata::Atribut& a) {
        return a.tip == TipAtribut::CategorieZona || a.tip == TipAtribut::Suprafata;
    });
    casa_.gazda.DeschideModelul(std::move(model));
    casa_.Raspunde(true);
    // The stamp of a new category is taken from an existing one, so an empty list is refused at
    // the proposal, before anything is made.
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("categorii_zone", "creeaza", R"("nume":"Zi")"))),
              "eroare: operatia 1: proiectul n-are nicio categorie de zonă de la care să ia ștampila; nu s-a modificat nimic");
    casa_.Raspunde(true);
    // No `din` was given and there is no surface to fall back on, hence the empty quotes in the
    // message.
    EXPECT_EQ(casa_.Modifica(Cerere(Setare("suprafete", "creeaza", R"("nume":"S")"))),
              "eroare: operatia 1: nu există suprafața de pornire „”; nu s-a modificat nimic");
    // An empty section still has its `lista`, so a reader can go through it without checking for
    // the member.
    EXPECT_EQ(TextJson(CeleTrei()["categorii_zone"]), R"({"lista":[]})");
}

// The host refusing one call of the apply: the operation fails with the host's code, nothing changes, and no
// block the host handed out is left behind.
TEST_F(SectiuniZoneSuprafeteProfile, RefuzurileGazdeiLaAplicare) {
    // Shared by the cases in which the refused call is the one that writes.
    const std::string refuzat = "Archicad a refuzat (cod " + kCodulRefuzului + ")";
    // Each case names the host call to refuse, a valid request that reaches it and the expected
    // error. The first two refuse the reading of the stamp's parameters, which happens before a
    // category is made or changed and has its own message. The others refuse making, changing or
    // deleting in each section.
    const struct {
        api::IdOperatie operatie;
        std::string cerere;
        std::string eroare;
    } cazuri[] = {
        {api::IdOperatie::DefinitiileAtributului, Setare("categorii_zone", "creeaza", R"("nume":"Z")"),
         "Archicad n-a dat parametrii ștampilei (cod " + kCodulRefuzului + ")"},
        {api::IdOperatie::DefinitiileAtributului, Setare("categorii_zone", "modifica", R"("nume":"Dormitor","cod":"D")"),
         "Archicad n-a dat parametrii ștampilei (cod " + kCodulRefuzului + ")"},
        {api::IdOperatie::CreeazaAtributulCuDefinitii, Setare("categorii_zone", "creeaza", R"("nume":"Z")"), refuzat},
        {api::IdOperatie::SchimbaAtributulCuDefinitii, Setare("categorii_zone", "modifica", R"("nume":"Dormitor","culoare":"#000000")"), refuzat},
        {api::IdOperatie::StergeAtributele, Setare("categorii_zone", "sterge", R"("nume":"Dormitor")"), refuzat},
        {api::IdOperatie::CreeazaAtributulCuDefinitii, Setare("suprafete", "creeaza", R"("nume":"S","luciu":3)"), refuzat},
        {api::IdOperatie::SchimbaAtributulCuDefinitii, Setare("suprafete", "modifica", R"("nume":"Gresie gri","luciu":3)"), refuzat},
        {api::IdOperatie::StergeAtributele, Setare("suprafete", "sterge", R"("nume":"Gresie gri")"), refuzat},
        {api::IdOperatie::CreeazaAtributulCuDefinitii, Setare("profile", "copiaza", R"("nume":"P","din":"Stâlp 30x30")"), refuzat},
        {api::IdOperatie::SchimbaAtributulCuDefinitii, Setare("profile", "modifica", R"("nume":"Stâlp 30x30","perete":true)"), refuzat},
        {api::IdOperatie::StergeAtributele, Setare("profile", "sterge", R"("nume":"Stâlp 30x30")"), refuzat},
    };
    // One snapshot serves all the cases, since each must leave the model as it found it; a change
    // left by one would also fail those after it.
    const std::string inainte = teste::ModelulSalvat(casa_.gazda.Modelul());
    for (const auto& caz : cazuri) {
        // Set again in every round, for the first call of that kind the request makes.
        casa_.gazda.ImpuneCodul(caz.operatie, 1, api::kRefuzat);
        const rapidjson::Document r = Ruleaza(caz.cerere);
        // The whole array is compared, so a second error beside the expected one would fail too.
        EXPECT_EQ(TextJson(r["erori"]), "[\"operatia 1: " + caz.eroare + "\"]") << caz.cerere;
        EXPECT_EQ(teste::ModelulSalvat(casa_.gazda.Modelul()), inainte) << caz.cerere;
        // The block count is checked for each case, so a leak is reported with the request that
        // caused it.
        EXPECT_EQ(casa_.gazda.BlocuriNeeliberate(), 0u) << caz.cerere;
    }
    // The deletion's count: no list of zones counts none, a zone the host does not give is not counted.
    const rapidjson::Document sterge = Json(Setare("categorii_zone", "sterge", R"("nume":"Dormitor")"));
    // The proposal function is called directly here, so the action is filled in by hand; the
    // function writes the description and the deletion mark into this record.
    setari::SchimbareSetare fara_lista;
    fara_lista.actiune = "sterge";
    casa_.gazda.ImpuneCodul(api::IdOperatie::ListaElementelor, 1, api::kRefuzat);
    // A zone count that can't be made doesn't stop the deletion; the proposal is still accepted.
    EXPECT_EQ(setari::PropuneCategoriiZone(sterge, fara_lista), "");
    // With the list refused the count stays zero, and the text is the one for a category without
    // zones, although the house has three.
    EXPECT_EQ(fara_lista.descriere, "ȘTERGE categoria de zonă „Dormitor” (nicio zonă nu o folosește)");
    EXPECT_TRUE(fara_lista.sterge);
    // Each proposal as a request of its own: the one before noted its deletion.
    setari::UitaNumeleCreate();
    // A new record, so nothing written by the first proposal can pass for a result of the second.
    // The notes are cleared above because a category already noted as deleted would be refused.
    setari::SchimbareSetare fara_una;
    fara_una.actiune = "sterge";
    // The sixth zone of the house, the first of the category's three.
    casa_.gazda.ImpuneCodul(api::IdOperatie::CitesteElementul, 6, api::kRefuzat);
    // The zone that can't be read is passed over and the count goes on with the rest, instead of
    // stopping at the first failure.
    EXPECT_EQ(setari::PropuneCategoriiZone(sterge, fara_una), "");
    // Three zones less the unread one gives two.
    EXPECT_EQ(fara_una.descriere, "ȘTERGE categoria de zonă „Dormitor” (2 zone trec pe altă categorie)");
}

}  // namespace

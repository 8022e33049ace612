// The texts of the outside drawings that become names (an undo step's, a layer's, a picture's, a fill's), a text
// drawn as it is, or a log line, sent with what would not show as itself: each refused before anything is proposed,
// made or moved, the project as it was; and what the batch reads whole before it draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"
#include "Simulata/Model.hpp"
#include "serviciu/Propuneri.hpp"

namespace {

// As JSON writes them: a line break that forges a line of the log, a mark that turns the writing's direction, a
// zero-width space; for a text drawn on lines, an escape in place of the line break, which it keeps.
const std::vector<std::string> kNume = {R"(A\r\n[jurnal] gata)", R"(A\u202Eb)", R"(A\u200Bb)"};
const std::vector<std::string> kRanduri = {R"(A\u001B[2Jb)", R"(A\u202Eb)", R"(A\u200Bb)"};
const std::string kLung(300, 'a');

constexpr char kCategorie[] = R"("categorii":[{"id":1,"strat":"KERVO-PDF R-1 - Linii"}])";
constexpr char kLinii[] = R"("linii":[{"unghi":45,"pas":0.2,"decalaj":0,"x":0,"y":0}])";

class NumeAscunse : public ::testing::Test, public teste::Casa {
protected:
    std::string Propune(const std::string& cod) {
        return teste::Json(Ruleaza("desen_pdf", R"({"pregateste":{"cod":")" + cod + R"("}})"))["propunere"].GetString();
    }
    static std::string Lot(const std::string& cod, const std::string& propunere, const std::string& restul) {
        return R"({"cod":")" + cod + R"(","propunere":")" + propunere + R"(","lot":0,)" + restul + "}";
    }
};

TEST_F(NumeAscunse, SuntRefuzateInainteDeOriceSchimbare) {
    const std::string id = Propune("R-1");
    struct Membru {
        std::string comanda;
        std::string nume;  // as the refusal names it, after the operation's place when it is one's
        std::vector<std::string> valori;
        std::function<std::string(const std::string&)> parametri;  // the request with the value in its place
    };
    const auto text = [](const std::string& v) { return "\"" + v + "\""; };
    std::vector<std::string> nume_lungi = kNume;
    nume_lungi.push_back(kLung);
    const std::vector<Membru> membri = {
        {"desen_pdf", "`cod`", nume_lungi, [&](const std::string& v) { return R"({"pregateste":{"cod":)" + text(v) + "}}"; }},
        {"desen_pdf", "`titlu`", nume_lungi,
         [&](const std::string& v) { return R"({"pregateste":{"cod":"R-2","titlu":)" + text(v) + "}}"; }},
        {"desen_pdf", "`cod`", nume_lungi, [&](const std::string& v) { return Lot(v, id, R"("operatii":[])"); }},
        {"desen_pdf", "`propunere`", nume_lungi, [&](const std::string& v) { return Lot("R-1", v, R"("operatii":[])"); }},
        // The deletion's code is held to 20 bytes by a sentence of its own.
        {"desen_pdf", "`sterge`", kNume, [&](const std::string& v) { return R"({"sterge":)" + text(v) + "}"; }},
        // A category's layer and a fill's name are cut at a length.
        {"desen_pdf", "`strat`", kNume,
         [&](const std::string& v) { return Lot("R-1", id, R"("operatii":[],"categorii":[{"id":1,"strat":)" + text(v) + "}]"); }},
        {"desen_pdf", "`ascunde_etaj.strat`", nume_lungi,
         [&](const std::string& v) {
             return Lot("R-1", id, std::string(R"("operatii":[],)") + kCategorie + R"(,"ascunde_etaj":{"strat":)" + text(v) + "}");
         }},
        {"desen_pdf", "operația 1: `s`", kRanduri,
         [&](const std::string& v) {
             return Lot("R-1", id, std::string(kCategorie) + R"(,"operatii":[{"t":"l","c":1,"p":[0,0,1,1]},)" +
                                       R"({"t":"x","c":1,"p":[0,0],"s":)" + text(v) + "}]");
         }},
        {"desen_pdf", "operația 0: `model.nume`", kNume,
         [&](const std::string& v) {
             return Lot("R-1", id, std::string(kCategorie) + R"(,"operatii":[{"t":"h","c":1,"r":[[0,0,1,0,1,1]],)" +
                                       R"("model":{"nume":)" + text(v) + "," + kLinii + "}}]");
         }},
        // Refused before the picture is looked for.
        {"harta_sub", "`strat`", kNume,
         [&](const std::string& v) { return R"({"actiune":"pune","strat":)" + text("KERVO-" + v) + "}"; }},
        {"harta_sub", "`nume`", kNume, [&](const std::string& v) { return R"({"actiune":"pune","nume":)" + text(v) + "}"; }},
        {"parcela", "`numar`", nume_lungi, [&](const std::string& v) { return R"({"numar":)" + text(v) + "}"; }},
        {"nor_puncte", "`actiune`", nume_lungi, [&](const std::string& v) { return R"({"actiune":)" + text(v) + "}"; }},
    };
    const simulata::Model inainte = gazda.Modelul();
    const std::size_t pasi = gazda.NumelePasilor().size();
    const std::size_t propuneri = legatura::Propunerile().Numar();
    for (const Membru& m : membri)
        for (const std::string& v : m.valori) {
            const std::string parametri = m.parametri(v);
            const std::string refuz = v == kLung ? " are peste 255 de caractere" : " are caractere de control sau de direcție";
            EXPECT_EQ(Ruleaza(m.comanda, parametri), "eroare: " + m.nume + refuz) << m.comanda << " " << parametri;
            EXPECT_TRUE(gazda.Modelul() == inainte) << parametri;
            EXPECT_EQ(gazda.NumelePasilor().size(), pasi) << parametri;
            EXPECT_EQ(legatura::Propunerile().Numar(), propuneri) << "nothing proposed, nothing taken: " << parametri;
        }
    EXPECT_EQ(JurnalulNou().find("\n[jurnal] gata"), std::string::npos) << JurnalulNou();
    // The proposal the refused batches named is still there to be drawn.
    EXPECT_EQ(teste::Json(Ruleaza("desen_pdf", Lot("R-1", id, std::string(kCategorie) +
                                                                R"(,"operatii":[{"t":"l","c":1,"p":[0,0,1,1]}])")))["create"]
                  .GetInt(),
              1);
}

// A text's words keep their line breaks; an operation is read whole before it is drawn, so a fill already made
// under the model's name does not let a model with a bad line pass.
TEST_F(NumeAscunse, TextulPastreazaRandurileSiModelulECititIntreg) {
    const std::string modelul = std::string(R"("model":{"nume":"Hasura PDF 45",)") + kLinii + "}";
    const std::string gresit = R"("model":{"nume":"Hasura PDF 45","linii":[{"unghi":45,"pas":0.2,"decalaj":0,"x":0,"y":0},)"
                               R"({"unghi":45,"pas":0,"decalaj":0,"x":0,"y":0}]})";
    const std::string operatii = std::string(R"("operatii":[{"t":"x","c":1,"p":[0,0],"s":"Releveu\r\nparter"},)") +
                                 R"({"t":"h","c":1,"r":[[0,0,1,0,1,1]],)" + modelul + "}," +
                                 R"({"t":"h","c":1,"r":[[2,0,3,0,3,1]],)" + gresit + "}]";
    const rapidjson::Document r = teste::Json(Ruleaza("desen_pdf", Lot("R-1", Propune("R-1"), std::string(kCategorie) + "," + operatii)));
    EXPECT_EQ(r["create"].GetInt(), 2);
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operația 2: linie de model greșită");
    std::vector<std::string> texte;
    for (const simulata::Element& e : gazda.Modelul().elemente)
        if (e.tip == simulata::TipElement::Text && e.nume.InUtf8().starts_with("Releveu")) texte.push_back(e.nume.InUtf8());
    EXPECT_EQ(texte, std::vector<std::string>{"Releveu\r\nparter"});
}

}  // namespace

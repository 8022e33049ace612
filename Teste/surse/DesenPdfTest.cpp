// "desen_pdf" in the stand-in host with the sample house: a redraw proposed, drawn in batches over a story put out
// of the way, and taken away again, every step undone back to the house as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Api/Atribute.hpp"
#include "Api/Operatii.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Comun/Json.hpp"
#include "Simulata/Model.hpp"
#include "serviciu/Propuneri.hpp"
#include "surse/pdf/CreioanePdf.hpp"
#include "surse/pdf/OperatiePdf.hpp"
#include "surse/pdf/ParcarileProiectului.hpp"
#include "surse/pdf/RefacerePdf.hpp"
#include "text/Text.hpp"

namespace {

constexpr char kCategorii[] =
    R"([{"id":1,"strat":"KERVO-PDF R-1 - Pereti","culoare":"#000000","grosime_mm":0.5},)"
    R"({"id":2,"strat":"KERVO-PDF R-1 - Axe","culoare":"#FF0000","intrerupta":true}])";
// A line, a closed polyline, a circle, a hatch in its own colour and a text.
constexpr char kOperatiiLot0[] =
    R"([{"t":"l","c":1,"p":[0,20,5,20]},{"t":"p","c":1,"p":[0,21,5,21,5,24],"z":1},{"t":"o","c":2,"p":[2,30,1]},)"
    R"({"t":"h","c":1,"r":[[10,20,12,20,12,22,10,22]],"col":"#00FF00"},{"t":"x","c":2,"p":[0,25],"s":"Releveu","h":3}])";
constexpr char kBowTie[] = R"({"t":"h","c":1,"r":[[20,20,22,22,22,20,20,22]]})";

const std::set<int> kTipuriAscunse = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                      17, 18, 19, 20, 21, 22, 23, 24, 31, 37, 43, 44, 45, 47, 51};

GS::Guid Guid(const std::string& text) {
    GS::Guid guid;
    EXPECT_TRUE(guid.DinText(text));
    return guid;
}

// A ring of `n` points on a circle of radius 10 about (cx, 0), joined `pas` apart: 1 goes round once, k > 1 draws
// the star {n/k}, whose sides cross n(k-1) times.
std::string InelPeCerc(int n, double cx, int pas = 1, double raza = 10.0) {
    std::string inel = "[";
    for (int i = 0; i < n; ++i) {
        const double u = 2.0 * std::numbers::pi * ((i * pas) % n) / n;
        inel += (i > 0 ? "," : "") + std::to_string(cx + raza * std::cos(u)) + "," + std::to_string(raza * std::sin(u));
    }
    return inel + "]";
}

std::string HasuraDinInele(const std::string& inele) { return R"({"t":"h","c":1,"r":[)" + inele + "]}"; }

class DesenPdf : public ::testing::Test, public teste::Casa {
protected:
    std::string Propune(const std::string& cod, const std::string& etaj = "") {
        const std::string r = Ruleaza("desen_pdf", R"({"pregateste":{"cod":")" + cod + "\"" +
                                                       (etaj.empty() ? "" : ",\"etaj\":" + etaj) + "}}");
        const rapidjson::Document d = teste::Json(r);
        return d["propunere"].GetString();
    }
    static std::string Lot(const std::string& cod, const std::string& propunere, int lot, const std::string& operatii,
                           const std::string& restul = "") {
        return Ruleaza("desen_pdf", R"({"cod":")" + cod + R"(","propunere":")" + propunere + R"(","lot":)" +
                                        std::to_string(lot) + R"(,"operatii":)" + operatii + restul + "}");
    }
    const simulata::Atribut* Strat(const std::string& nume) const {
        for (const simulata::Atribut& a : gazda.Modelul().atribute)
            if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == nume) return &a;
        return nullptr;
    }
    std::size_t PeStrat(const std::string& nume) const {
        const simulata::Atribut* s = Strat(nume);
        if (s == nullptr) return 0;
        return static_cast<std::size_t>(std::count_if(gazda.Modelul().elemente.begin(), gazda.Modelul().elemente.end(),
                                                       [&](const simulata::Element& e) { return e.strat == s->index; }));
    }
    // The ground floor's elements of the kinds the hiding moves.
    std::int32_t DeMutat() const {
        return static_cast<std::int32_t>(std::count_if(
            gazda.Modelul().elemente.begin(), gazda.Modelul().elemente.end(), [](const simulata::Element& e) {
                return e.baza == simulata::IdBaza::Plan && e.etaj == 0 && kTipuriAscunse.contains(static_cast<int>(e.tip));
            }));
    }
    std::uint32_t Flaguri(const std::string& nume) const { return Strat(nume)->flaguri.biti; }
    std::size_t Hasuri(const std::string& nume) const {
        return static_cast<std::size_t>(std::count_if(gazda.Modelul().atribute.begin(), gazda.Modelul().atribute.end(),
                                                      [&](const simulata::Atribut& a) {
                                                          return a.tip == simulata::TipAtribut::Hasura && a.nume.InUtf8() == nume;
                                                      }));
    }
};

TEST_F(DesenPdf, PropunereaSpuneCeSeDeseneazaSiVerificaEtajulIntreg) {
    const rapidjson::Document r = teste::Json(Ruleaza(
        "desen_pdf", R"({"pregateste":{"cod":"R-1","titlu":"Releveu","scara":100,"elemente":3,"straturi":["a","b"]}})"));
    EXPECT_EQ(std::string(r["text_pentru_om"].GetString()),
              "Refac din PDF desenul „Releveu” la 1:100: 3 elemente pe 2 straturi KERVO-PDF R-1, pe etajul 0.");
    EXPECT_EQ(r["etaj"].GetInt(), 0);
    EXPECT_EQ(Propune("R-1", "1").size(), 11u);
    // A story beyond 16 bits is refused whole, never taken for the story its low bits name.
    for (const char* etaj : {"7", "65536", "-65536"})
        EXPECT_EQ(Ruleaza("desen_pdf", std::string(R"({"pregateste":{"cod":"R-1","etaj":)") + etaj + "}}"),
                  std::string("eroare: `etaj`: etajul ") + etaj + " nu există în model");
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"pregateste":{"titlu":"x"}})"), "eroare: `pregateste` fără `cod`");
}

TEST_F(DesenPdf, LoturileAscundEtajulDeseneazaSiStergereaDaTotInapoi) {
    const simulata::Model inainte = gazda.Modelul();
    const auto stare = [&](const char* nume) { return Strat(nume)->flaguri.biti; };
    const std::uint32_t mobilier = stare("Mobilier"), limita = stare("Limită proprietate");
    ASSERT_NE(mobilier & (APILay_Hidden | APILay_Locked), 0u) << "the house keeps a closed layer";
    const std::int32_t de_mutat = DeMutat();

    const std::string id = Propune("R-1");
    const std::string lot0 = Lot("R-1", id, 0, kOperatiiLot0,
                                 std::string(R"(,"loturi":2,"categorii":)") + kCategorii +
                                     R"(,"ascunde_etaj":{"strat":"KERVO-PDF R-1 - ascuns"})");
    rapidjson::Document r = teste::Json(lot0);
    EXPECT_EQ(r["create"].GetInt(), 5);
    EXPECT_FALSE(r["gata"].GetBool());
    EXPECT_EQ(r["mutate_pe_stratul_ascuns"].GetInt(), de_mutat);
    EXPECT_EQ(r["nemutate"].GetInt(), 0);
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - ascuns"), static_cast<std::size_t>(de_mutat));
    EXPECT_TRUE(Strat("KERVO-PDF R-1 - ascuns")->flaguri.Are(simulata::FanionStrat::Ascuns));
    EXPECT_EQ(stare("Mobilier"), mobilier) << "opened for the move and closed again";
    EXPECT_EQ(stare("Limită proprietate"), limita);
    EXPECT_FALSE(gazda.GrupuriSuspendate()) << "group suspension given back";
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - Pereti"), 3u);
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - Axe"), 2u);
    EXPECT_EQ(Lot("R-1", id, 0, kOperatiiLot0), R"({"create":0,"deja":true})");

    const std::string model = R"("model":{"nume":"Hasura PDF 45","linii":[{"unghi":45,"pas":0.2,"decalaj":0,"x":0,"y":0}]})";
    const std::string operatii = std::string("[") + R"({"t":"l","c":9,"p":[0,0,1,1]},{"t":"l","c":1,"p":[0,0,1]},)" +
                                 R"({"t":"L","c":1,"p":[0,0,1,1]},{"t":"x","c":1,"p":[0,0,1,1],"s":"a"},)" + kBowTie +
                                 R"(,{"t":"h","c":1,"r":[[30,20,32,20,32,22]],)" + model + "}" +
                                 R"(,{"t":"h","c":1,"r":[[34,20,36,20,36,22]],)" + model + "}]";
    r = teste::Json(Lot("R-1", id, 1, operatii));
    EXPECT_EQ(r["create"].GetInt(), 3) << "the bow-tie counts as drawn";
    EXPECT_TRUE(r["gata"].GetBool());
    std::vector<std::string> erori;
    for (const auto& e : r["erori"].GetArray()) erori.emplace_back(e.GetString());
    EXPECT_EQ(erori, (std::vector<std::string>{"operația 0: categoria 9 nu există", "operația 1: puncte greșite",
                                               "operația 2: tip necunoscut: L", "operația 3: text greșit"}));
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - Pereti"), 3u + 4u) << "the bow-tie as two hatches, and the two model hatches";
    EXPECT_EQ(Hasuri("Hasura PDF 45"), 1u) << "one fill for the two operations";
    EXPECT_NE(JurnalulNou().find("am refăcut desenul din PDF: 9 elemente pe straturile KERVO-PDF R-1"), std::string::npos);
    EXPECT_GE(gazda.NumarApeluri(api::IdOperatie::ZoomLaElemente), 1);

    EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":"R-1"})"),
              R"({"sterse":9,"puse_inapoi_pe_straturile_lor":)" + std::to_string(de_mutat) + R"(,"raman_pe_stratul_ascuns":0})");
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - ascuns"), 0u);
    EXPECT_EQ(gazda.NumelePasilor().back().InUtf8(), "KERVO: șterge desenul din PDF R-1");
    const std::vector<std::string> pasi = {"KERVO: etajul de dimineata pe stratul ascuns (R-1)",
                                           "KERVO: desen din PDF R-1 (lotul 1 din 2)",
                                           "KERVO: desen din PDF R-1 (lotul 2 din 2)", "KERVO: șterge desenul din PDF R-1"};
    ASSERT_EQ(gazda.NumelePasilor().size(), pasi.size());
    for (std::size_t i = 0; i < pasi.size(); ++i) EXPECT_EQ(gazda.NumelePasilor()[i].InUtf8(), pasi[i]);
    while (gazda.Anuleaza()) {
    }
    EXPECT_TRUE(gazda.Modelul() == inainte);
}

// The deletion opens the layers it works on, the user's closed ones among them, and closes them again.
TEST_F(DesenPdf, StergereaInchideStraturileDeschise) {
    const std::string ascuns = "KERVO-PDF R-1 - ascuns";
    const std::int32_t de_mutat = DeMutat();
    ASSERT_EQ(teste::Json(Lot("R-1", Propune("R-1"), 0, kOperatiiLot0,
                              std::string(R"(,"categorii":)") + kCategorii + R"(,"ascunde_etaj":{"strat":")" + ascuns +
                                  "\"}"))["create"].GetInt(),
              5);
    // The user closes a layer of the drawing.
    ASSERT_EQ(teste::PasAnulabil([&] {
                  return gazda.SchimbaModelul([](simulata::Model& m) {
                      for (simulata::Atribut& a : m.atribute)
                          if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == "KERVO-PDF R-1 - Pereti")
                              a.flaguri.biti |= APILay_Hidden | APILay_Locked;
                  });
              }),
              NoError);
    std::map<std::string, std::uint32_t> inainte;
    for (const char* strat : {"Mobilier", "Limită proprietate", "KERVO-PDF R-1 - Pereti", "KERVO-PDF R-1 - ascuns"})
        inainte[strat] = Flaguri(strat);
    ASSERT_NE(inainte["Mobilier"] & (APILay_Hidden | APILay_Locked), 0u);
    ASSERT_NE(inainte["Limită proprietate"] & (APILay_Hidden | APILay_Locked), 0u);
    ASSERT_NE(inainte[ascuns] & APILay_Hidden, 0u);
    const rapidjson::Document r = teste::Json(Ruleaza("desen_pdf", R"({"sterge":"R-1"})"));
    EXPECT_EQ(r["sterse"].GetInt(), 5);
    EXPECT_EQ(r["puse_inapoi_pe_straturile_lor"].GetInt(), de_mutat);
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - Pereti"), 0u);
    for (const auto& [strat, flaguri] : inainte) EXPECT_EQ(Flaguri(strat), flaguri) << strat;
}

// What already lies on the hiding layer stays there: neither moved again nor given back by the deletion.
TEST_F(DesenPdf, AscundereaLasaCeEDejaPeStratulEi) {
    const std::string ascuns = "KERVO-PDF R-1 - ascuns";
    simulata::Model model = gazda.Modelul();
    int index = 0;
    for (const simulata::Atribut& a : model.atribute)
        if (a.tip == simulata::TipAtribut::Strat) index = std::max(index, a.index);
    model.atribute.push_back({simulata::TipAtribut::Strat, index + 1, GS::UniString::DinUtf8(ascuns), {}, {}, {}, {}});
    std::stable_sort(model.atribute.begin(), model.atribute.end(),
                     [](const auto& a, const auto& b) { return std::pair(a.tip, a.index) < std::pair(b.tip, b.index); });
    model.elemente.Gaseste(Guid(teste::casa::kPereteParterV))->strat = index + 1;
    gazda.DeschideModelul(std::move(model));
    const std::int32_t de_mutat = DeMutat() - 1;
    const rapidjson::Document r = teste::Json(Lot("R-1", Propune("R-1"), 0, "[]",
                                                  std::string(R"(,"categorii":)") + kCategorii +
                                                      R"(,"ascunde_etaj":{"strat":")" + ascuns + "\"}"));
    EXPECT_EQ(r["mutate_pe_stratul_ascuns"].GetInt(), de_mutat);
    EXPECT_EQ(PeStrat(ascuns), static_cast<std::size_t>(de_mutat) + 1);
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":"R-1"})"),
              R"({"sterse":0,"puse_inapoi_pe_straturile_lor":)" + std::to_string(de_mutat) + R"(,"raman_pe_stratul_ascuns":1})");
    EXPECT_EQ(gazda.Modelul().elemente.Gaseste(Guid(teste::casa::kPereteParterV))->strat, index + 1);
}

TEST_F(DesenPdf, CereriGresiteSuntRefuzateInainteDeOriceSchimbare) {
    const simulata::Model inainte = gazda.Modelul();
    const std::string id = Propune("R-1");
    struct Caz {
        std::string parametri, eroare;
    };
    const std::vector<Caz> cazuri = {
        {"nu e json", "parametrii `desen_pdf` nu sunt JSON"},
        {"[1]", "parametrii `desen_pdf` nu sunt JSON"},
        {R"({"sterge":5})", "lotul are nevoie de `cod`, `propunere`, `lot` și `operatii`"},
        {R"({"cod":"R-1","propunere":")" + id + R"(","lot":0})", "lotul are nevoie de `cod`, `propunere`, `lot` și `operatii`"},
        {R"({"cod":"R-1","propunere":")" + id + R"(","lot":1.5,"operatii":[]})",
         "lotul are nevoie de `cod`, `propunere`, `lot` și `operatii`"},
        {R"({"sterge":""})", "`sterge` = codul refacerii (R-...)"},
        {R"({"sterge":"R-123456789012345678901"})", "`sterge` = codul refacerii (R-...)"},
        {R"({"cod":"R-1","propunere":"a0000000000","lot":0,"operatii":[]})", legatura::TextPropunereExpirata("a0000000000")},
    };
    for (const Caz& caz : cazuri) EXPECT_EQ(Ruleaza("desen_pdf", caz.parametri), "eroare: " + caz.eroare) << caz.parametri;
    // A proposal made for another redraw is consumed by the refusal.
    const std::string alt = Propune("R-2");
    EXPECT_EQ(Lot("R-1", alt, 0, "[]"), "eroare: propunerea " + alt + " nu e a refacerii R-1");
    EXPECT_EQ(Lot("R-2", alt, 0, "[]"), "eroare: " + legatura::TextPropunereExpirata(alt));
    EXPECT_TRUE(gazda.Modelul() == inainte);
}

// A number the plan cannot hold refuses its operation alone: points and centres past 100 km, a radius or a text
// height not above 0 or past 100 km, whatever the other operations of the batch draw.
TEST_F(DesenPdf, CoordonateleCareNuArataAMetriRefuzaOperatia) {
    const std::string id = Propune("R-1");
    struct Caz {
        std::string operatie, eroare;  // "" for one that is drawn
    };
    const std::vector<Caz> cazuri = {
        {R"({"t":"l","c":1,"p":[1e308,1e308,-1e308,-1e308]})", "puncte greșite"},
        {R"({"t":"l","c":1,"p":[0,0,1500000,0]})", "puncte greșite"},
        {R"({"t":"p","c":1,"p":[0,0,5,0,5,-100000.001]})", "puncte greșite"},
        {R"({"t":"o","c":2,"p":[0,0,1e308]})", "cerc greșit"},
        {R"({"t":"o","c":2,"p":[200000,0,1]})", "cerc greșit"},
        {R"({"t":"h","c":1,"r":[[0,0,1e308,0,1e308,1e308]]})", "inel de hașură greșit"},
        {R"({"t":"x","c":2,"p":[0,0],"s":"a","h":1e308})", "text greșit"},
        {R"({"t":"x","c":2,"p":[0,0],"s":"a","h":1e400})", "text greșit"},
        {R"({"t":"x","c":2,"p":[0,0],"s":"a","h":0})", "text greșit"},
        {R"({"t":"x","c":2,"p":[0,100001],"s":"a"})", "text greșit"},
        {R"({"t":"l","c":1,"p":[-100000,-100000,100000,100000]})", ""},
        {R"({"t":"o","c":2,"p":[0,0,100000]})", ""},
        {R"({"t":"x","c":2,"p":[0,0],"s":"a","h":250})", ""},
    };
    std::string operatii = "[";
    std::vector<std::string> asteptate;
    for (std::size_t i = 0; i < cazuri.size(); ++i) {
        operatii += (i > 0 ? "," : "") + cazuri[i].operatie;
        if (!cazuri[i].eroare.empty()) asteptate.push_back("operația " + std::to_string(i) + ": " + cazuri[i].eroare);
    }
    const rapidjson::Document r =
        teste::Json(Lot("R-1", id, 0, operatii + "]", std::string(R"(,"categorii":)") + kCategorii));
    std::vector<std::string> erori;
    for (const auto& e : r["erori"].GetArray()) erori.emplace_back(e.GetString());
    EXPECT_EQ(erori, asteptate);
    EXPECT_EQ(r["create"].GetInt(), 3);
}

// A redraw's code is 1 to 20 bytes of letters, digits, ".", "_" and "-" wherever it comes, as the deletion takes
// it: none is drawn that could not be deleted, and no code holds " - ", which would make one code's layers begin
// with another's prefix ("X - Y" drawing on "KERVO-PDF X - Y - ...", which a deletion of "X" would take).
TEST_F(DesenPdf, CodulRefaceriiAre1La20OctetiDinLitereCifreSiSemneleLui) {
    const simulata::Model inainte = gazda.Modelul();
    const std::string refuz = "eroare: `cod` = codul refacerii, 1–20 octeți: litere, cifre, „.”, „_” și „-”";
    const std::string refuz_sterge = "eroare: `sterge` = codul refacerii (R-...)";
    const std::string id = Propune("R-1");
    for (const std::string& cod : {std::string(21, 'R'), std::string("X - Y"), std::string("R 1"), std::string("R/1"),
                                  std::string("Ș-1"), std::string("R*1"), std::string("R-1 ")}) {
        EXPECT_EQ(Ruleaza("desen_pdf", R"({"pregateste":{"cod":")" + cod + "\"}}"), refuz) << cod;
        EXPECT_EQ(Lot(cod, id, 0, kOperatiiLot0, std::string(R"(,"categorii":)") + kCategorii), refuz) << cod;
        EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":")" + cod + "\"}"), refuz_sterge) << cod;
    }
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"pregateste":{"cod":""}})"), refuz);
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"pregateste":{"cod":")" + std::string(100000, 'R') + "\"}}"),
              "eroare: `cod` are peste 255 de caractere");
    EXPECT_TRUE(gazda.Modelul() == inainte);
    for (const std::string& cod : {std::string(20, 'R'), std::string("a.b_C-9")}) {
        const std::string propunere = Propune(cod);
        EXPECT_EQ(teste::Json(Lot(cod, propunere, 0, kOperatiiLot0, std::string(R"(,"categorii":)") + kCategorii))["create"].GetInt(),
                  5) << cod;
        EXPECT_EQ(teste::Json(Ruleaza("desen_pdf", R"({"sterge":")" + cod + "\"}"))["sterse"].GetInt(), 5) << cod;
    }
}

TEST_F(DesenPdf, UnLotCareNuSeDeseneazaNuEFacutSiNuPastreazaCategoriile) {
    const std::string id = Propune("R-1");
    EXPECT_EQ(Lot("R-1", id, 0, kOperatiiLot0), "eroare: lipsesc categoriile (straturile): primul lot le aduce");
    // A bad category after a good one: neither is kept, the layer made for the first is taken back with the step.
    EXPECT_EQ(Lot("R-1", id, 0, kOperatiiLot0, R"(,"categorii":[{"id":1,"strat":"KERVO-PDF R-1 - A"},{"id":2}])"),
              "eroare: o categorie fără `id` sau `strat`");
    EXPECT_EQ(Strat("KERVO-PDF R-1 - A"), nullptr);
    EXPECT_EQ(Lot("R-1", id, 0, R"([{"t":"l","c":1,"p":[0,0,1,1]}])"),
              "eroare: lipsesc categoriile (straturile): primul lot le aduce");
    // The host refusing to open the step: the batch fails with its code and stays to be drawn.
    gazda.ImpuneCodul(api::IdOperatie::RuleazaPasAnulabil, 1, api::kRefuzat);
    EXPECT_EQ(Lot("R-1", id, 0, kOperatiiLot0, std::string(R"(,"categorii":)") + kCategorii),
              "eroare: Archicad a refuzat (cod -2130313211)");
    EXPECT_EQ(teste::Json(Lot("R-1", id, 0, kOperatiiLot0, std::string(R"(,"categorii":)") + kCategorii))["create"].GetInt(), 5);
}

TEST_F(DesenPdf, OHasuraPeCareGazdaNuOPoateRegulariza) {
    const std::string id = Propune("R-1");
    // The Windows stand-in has no geometry library and refuses every split.
    gazda.ImpuneCodul(api::IdOperatie::RegularizeazaPoligonul, 1, api::kRefuzat);
    const rapidjson::Document r =
        teste::Json(Lot("R-1", id, 0, std::string("[") + kBowTie + "]", std::string(R"(,"categorii":)") + kCategorii));
    EXPECT_EQ(r["create"].GetInt(), 0);
    EXPECT_EQ(std::string(r["erori"][0].GetString()), "operația 0: Archicad a refuzat (cod -2130313211)");
}

// An outline that crosses itself is split by the host, a hatch a piece, while its crossings are fewer than
// kMaximBucatiHasura; one that crosses itself more often is refused without the host being asked to split it (a
// ring crossing itself 501 times held the host for most of a minute), and the batch goes on.
TEST_F(DesenPdf, OHasuraCarePeSineSeTaieDePreaMulteOriNuEImpartita) {
    const std::string id = Propune("R-1");
    const std::string operatii = "[" + HasuraDinInele(InelPeCerc(31, 0, 2)) + "," +
                                 HasuraDinInele(InelPeCerc(33, 50, 2)) + "," +
                                 HasuraDinInele(InelPeCerc(501, 100, 2)) + "]";
    const rapidjson::Document r =
        teste::Json(Lot("R-1", id, 0, operatii, std::string(R"(,"categorii":)") + kCategorii));
    std::vector<std::string> erori;
    for (const auto& e : r["erori"].GetArray()) erori.emplace_back(e.GetString());
    EXPECT_EQ(erori,
              (std::vector<std::string>{"operația 1: inel de hașură greșit", "operația 2: inel de hașură greșit"}));
    EXPECT_EQ(r["create"].GetInt(), 1);
    EXPECT_EQ(gazda.NumarApeluri(api::IdOperatie::RegularizeazaPoligonul), 1);
    EXPECT_GT(PeStrat("KERVO-PDF R-1 - Pereti"), 1u);
    EXPECT_LE(PeStrat("KERVO-PDF R-1 - Pereti"), surse::kMaximBucatiHasura);
}

// A hatch holds at most kMaximPuncteHasura points in all its rings, and a batch's hatches kMaximPuncteHasuriLot
// together: past either the hatch is refused on its own, and what fits is still drawn.
TEST_F(DesenPdf, PuncteleHasurilorAuBugetPeOperatieSiPeLot) {
    const int n = static_cast<int>(surse::kMaximPuncteHasura);
    const int pline = static_cast<int>(surse::kMaximPuncteHasuriLot / surse::kMaximPuncteHasura);
    std::vector<std::string> hasuri;
    hasuri.push_back(HasuraDinInele(InelPeCerc(n, 0)));
    // One point over, in two rings: an outline and its hole.
    hasuri.push_back(HasuraDinInele(InelPeCerc(n / 2, 30) + "," + InelPeCerc(n / 2 + 1, 30, 1, 5.0)));
    for (int i = 1; i + 1 < pline; ++i) hasuri.push_back(HasuraDinInele(InelPeCerc(n, 30.0 * (i + 1))));
    // The batch's last points: its budget reached exactly.
    const double x = 30.0 * (pline + 1);
    hasuri.push_back(HasuraDinInele(InelPeCerc(n - 4, x) + "," + InelPeCerc(4, x, 1, 5.0)));
    hasuri.push_back(HasuraDinInele("[0,-60,1,-60,1,-59]"));
    hasuri.push_back(R"({"t":"l","c":1,"p":[0,-70,5,-70]})");
    std::string operatii = "[";
    for (std::size_t i = 0; i < hasuri.size(); ++i) operatii += (i > 0 ? "," : "") + hasuri[i];
    const rapidjson::Document r =
        teste::Json(Lot("R-1", Propune("R-1"), 0, operatii + "]", std::string(R"(,"categorii":)") + kCategorii));
    std::vector<std::string> erori;
    for (const auto& e : r["erori"].GetArray()) erori.emplace_back(e.GetString());
    const std::string ultima = "operația " + std::to_string(hasuri.size() - 2) + ": inel de hașură greșit";
    EXPECT_EQ(erori, (std::vector<std::string>{"operația 1: inel de hașură greșit", ultima}));
    EXPECT_EQ(r["create"].GetInt(), static_cast<int>(hasuri.size()) - 2);
}

TEST_F(DesenPdf, CheiaSiAlegereaCreionului) {
    struct Cheie {
        double latime;
        const char* cheie;
    };
    for (const Cheie& c : {Cheie{0.254, "#000000|25"}, Cheie{0.2549, "#000000|25"}, Cheie{0.255, "#000000|26"}})
        EXPECT_EQ(surse::CheiaCreionului("#000000", c.latime), c.cheie) << c.latime;
    // Pen 2 is a little further from black than pen 1 but has the width asked for; pen 3 is red.
    surse::PaletaPdf paleta;
    paleta.creioane = {{1, {0, 0, 0}, 0.1}, {2, {0.05, 0, 0}, 0.5}, {3, {1, 0, 0}, 0.5}};
    EXPECT_EQ(surse::AlegeCreionul(paleta, "#000000", 0.0), 1);
    EXPECT_EQ(surse::AlegeCreionul(paleta, "#000000", 0.5), 2);
    EXPECT_EQ(surse::AlegeCreionul(paleta, "#FF0000", 0.1), 3);
    struct Culoare {
        const char* text;
        double r, g, b;
    };
    for (const Culoare& c : {Culoare{"#00FF00", 0, 1, 0}, Culoare{"#0F0", 0, 0, 0}, Culoare{"verde", 0, 0, 0}}) {
        const surse::CuloarePdf citita = surse::CitesteCuloareaPdf(c.text);
        EXPECT_EQ((std::vector<double>{citita.r, citita.g, citita.b}), (std::vector<double>{c.r, c.g, c.b})) << c.text;
    }
}

TEST_F(DesenPdf, UnStratLungIsiPastreazaCaracterele) {
    std::string lung = "KERVO-PDF R-1 - ";
    while (lung.size() < 300) lung += "ă";
    const std::string id = Propune("R-1");
    const rapidjson::Document r = teste::Json(Lot(
        "R-1", id, 0, R"([{"t":"l","c":1,"p":[0,0,1,1]},{"t":"l","c":2,"p":[0,1,1,2]}])",
        R"(,"categorii":[{"id":1,"strat":")" + lung + R"("},{"id":2,"strat":")" + lung + R"(xyz"}])"));
    EXPECT_EQ(r["create"].GetInt(), 2);
    const std::string nume = platforma::TaieUtf8(lung, 250);
    EXPECT_EQ(nume.size(), 250u - (250u - 16u) % 2u) << "cut before a split character";
    EXPECT_EQ(PeStrat(nume), 2u) << "both categories on one layer";
}

TEST_F(DesenPdf, DupaRedeschidereStergereaIaDoarDesenulDupaStraturi) {
    const auto deseneaza = [&](const std::string& cod) {
        const std::string id = Propune(cod);
        const std::string categorii = R"(,"categorii":[{"id":1,"strat":"KERVO-PDF )" + cod + R"( - Linii"}])";
        return teste::Json(Lot(cod, id, 0, R"([{"t":"l","c":1,"p":[0,0,1,1]},{"t":"x","c":1,"p":[0,0],"s":"a"}])",
                               categorii))["create"].GetInt();
    };
    ASSERT_EQ(deseneaza("R-1"), 2);
    ASSERT_EQ(deseneaza("R-10"), 2);
    // A wall on the redraw's layer: the layer is one a story was parked on under a name changed since.
    const int strat = Strat("KERVO-PDF R-1 - Linii")->index;
    // The project opened again, with the wall there: the add-on no longer remembers the redraws.
    simulata::Model model = gazda.Modelul();
    model.elemente.Gaseste(Guid(teste::casa::kPereteParterV))->strat = strat;
    gazda.DeschideModelul(std::move(model));
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":"R-10"})"), R"({"sterse":2,"puse_inapoi_pe_straturile_lor":0})")
        << "no hiding layer of the code: nothing to tell of one";
    EXPECT_EQ(PeStrat("KERVO-PDF R-10 - Linii"), 0u);
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":"R-1"})"), R"({"sterse":0,"puse_inapoi_pe_straturile_lor":0,"raman_pe_stratul_ascuns":3})");
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - Linii"), 3u);
    const std::size_t pasi = gazda.NumelePasilor().size();
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":"R-7"})"), R"({"sterse":0,"puse_inapoi_pe_straturile_lor":0})");
    EXPECT_EQ(gazda.NumelePasilor().size(), pasi) << "nothing to delete, no step";
}

// The story's own lines and texts parked on a hiding layer named as the redraw's are never deleted with it: once the
// project was opened again and the redraw forgotten, the parking the project kept gives them back. A batch whose own
// input is refused hides nothing.
TEST_F(DesenPdf, StergereaLasaInPaceElementeleEtajuluiParcate) {
    const std::string hiding = R"(,"ascunde_etaj":{"strat":"KERVO-PDF R-1 - ascuns"})";
    const std::size_t elemente = gazda.Modelul().elemente.Numar();
    const simulata::Model inainte = gazda.Modelul();
    const std::string r = Lot("R-1", Propune("R-1"), 0, kOperatiiLot0, R"(,"categorii":[{"id":1}])" + hiding);
    EXPECT_EQ(r, "eroare: o categorie fără `id` sau `strat`");
    EXPECT_TRUE(gazda.Modelul() == inainte) << "nothing hidden";

    ASSERT_EQ(teste::Json(Lot("R-1", Propune("R-1"), 0, kOperatiiLot0,
                              std::string(R"(,"categorii":)") + kCategorii + hiding))["create"].GetInt(), 5);
    const std::size_t parcate = PeStrat("KERVO-PDF R-1 - ascuns");
    ASSERT_GT(parcate, 0u);
    simulata::Model model = gazda.Modelul();
    gazda.DeschideModelul(std::move(model));
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":"R-1"})"),
              R"({"sterse":5,"puse_inapoi_pe_straturile_lor":)" + std::to_string(parcate) + R"(,"raman_pe_stratul_ascuns":0})");
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - ascuns"), 0u);
    EXPECT_EQ(gazda.Modelul().elemente.Numar(), elemente);
}

// Layer names from the service that would not show as themselves are refused before anything is made or moved.
TEST_F(DesenPdf, NumeDeStratCuCaractereAscunseSuntRefuzate) {
    const simulata::Model inainte = gazda.Modelul();
    const std::size_t elemente = inainte.elemente.Numar(), atribute = inainte.atribute.size();
    EXPECT_EQ(Lot("R-1", Propune("R-1"), 0, "[]", R"(,"categorii":[{"id":1,"strat":"KERVO-PDF R-1 - a\u202Eb"}])"),
              "eroare: `strat` are caractere de control sau de direcție");
    EXPECT_EQ(Lot("R-1", Propune("R-1"), 0, "[]",
                  R"(,"categorii":[{"id":1,"strat":"a"}],"ascunde_etaj":{"strat":"ascuns\nrand"})"),
              "eroare: `ascunde_etaj.strat` are caractere de control sau de direcție");
    EXPECT_EQ(gazda.Modelul().elemente.Numar(), elemente);
    EXPECT_EQ(gazda.Modelul().atribute.size(), atribute);
}

TEST_F(DesenPdf, OAprobareNouaPastreazaCeAFacutRefacerea) {
    const simulata::Model inainte = gazda.Modelul();
    const std::string hiding = R"(,"ascunde_etaj":{"strat":"KERVO-PDF R-1 - ascuns"})";
    ASSERT_EQ(teste::Json(Lot("R-1", Propune("R-1"), 0, kOperatiiLot0,
                              std::string(R"(,"categorii":)") + kCategorii + hiding))["create"].GetInt(), 5);
    const std::string doi = Propune("R-1");
    EXPECT_EQ(Lot("R-1", doi, 0, kOperatiiLot0), "eroare: lipsesc categoriile (straturile): primul lot le aduce")
        << "the categories start afresh";
    const rapidjson::Document r =
        teste::Json(Lot("R-1", doi, 0, kOperatiiLot0, std::string(R"(,"categorii":)") + kCategorii + hiding));
    EXPECT_EQ(r["create"].GetInt(), 5) << "batch 0 drawn again under the new approval";
    const int mutate = r["mutate_pe_stratul_ascuns"].GetInt();
    EXPECT_GT(mutate, 0) << "the hiding kept, not run again";
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":"R-1"})"),
              R"({"sterse":10,"puse_inapoi_pe_straturile_lor":)" + std::to_string(mutate) + R"(,"raman_pe_stratul_ascuns":0})");
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - ascuns"), 0u);
}

TEST_F(DesenPdf, ElementeleDinModulSauGrupSuntMutateUnulCateUnul) {
    // A wall of a hotlinked module and one of a group: the host will not move the list by one record.
    simulata::Model model = gazda.Modelul();
    model.elemente.Gaseste(Guid(teste::casa::kPereteParterV))->tipizate.Comune().modul_pune(
        "11111111-2222-3333-4444-555555555555");
    model.elemente.Gaseste(Guid(teste::casa::kPereteParterN))->tipizate.Comune().grup_pune(
        "66666666-2222-3333-4444-555555555555");
    gazda.DeschideModelul(std::move(model));
    gazda.PuneGrupuriSuspendate(false);
    const rapidjson::Document r = teste::Json(Lot("R-1", Propune("R-1"), 0, "[]",
                                                  std::string(R"(,"categorii":)") + kCategorii +
                                                      R"(,"ascunde_etaj":{"strat":"KERVO-PDF R-1 - ascuns"})"));
    EXPECT_EQ(r["nemutate"].GetInt(), 0);
    // The one-by-one road logs its type; each wall then moved by a record holding only its layer.
    EXPECT_NE(JurnalulNou().find("desen_pdf: etajul 0, tipul 1: "), std::string::npos) << JurnalulNou();
    EXPECT_NE(JurnalulNou().find("0 refuzate (din modul legat: 0, grupate: 0), prima eroare 0"), std::string::npos);
    EXPECT_EQ(JurnalulNou().find(", tipul 8: "), std::string::npos) << "the slabs moved at once";
    EXPECT_FALSE(gazda.GrupuriSuspendate());
}

}  // namespace

namespace {

// A hiding layer named like one of the user's, but for how it is written (decomposed, capitals, a blank at an end,
// a character shown as nothing), would park the story on a layer the user cannot tell from their own: refused
// before anything moves.
TEST_F(DesenPdf, StratulAscunsNuSeamanaCuUnStratAlOmului) {
    const std::size_t elemente = gazda.Modelul().elemente.Numar(), atribute = gazda.Modelul().atribute.size();
    const std::string existent =
        "eroare: `ascunde_etaj.strat` e „KERVO-PDF R-1 - ascuns” sau un strat nou al cărui nume nu începe cu „KERVO-”";
    const std::string capete = "eroare: `ascunde_etaj.strat` începe sau se termină cu spațiu";
    const std::string ascuns = "eroare: `ascunde_etaj.strat` are caractere de control sau de direcție";
    const struct {
        std::string strat, refuz;
    } cazuri[] = {
        {R"(Peret\u0326i - exterior)", existent}, {R"(PERET\u0326I - EXTERIOR)", existent},
        {"Pereți - exterior ", capete},         {R"(\u00A0Pereți - exterior)", capete},
        {"KERVO-PDF R-1 - ascuns ", capete},    {R"(Pereți - exterior\u034F)", ascuns},
        {R"(Pereți - exterior\u3164)", ascuns},  {R"(Pereți - exterior\u17B4)", ascuns},
        {R"(\u212AERVO-PDF R-9 - parcare)", existent},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(Lot("R-1", Propune("R-1"), 0, kOperatiiLot0,
                      std::string(R"(,"categorii":)") + kCategorii + R"(,"ascunde_etaj":{"strat":")" + caz.strat + "\"}"),
                  caz.refuz)
            << caz.strat;
    EXPECT_EQ(gazda.Modelul().elemente.Numar(), elemente);
    EXPECT_EQ(gazda.Modelul().atribute.size(), atribute);
}

// A category's layer written otherwise than one the project has (decomposed, with a cedilla, in capitals) is that
// layer: no twin is made. Two categories of one new layer written two ways share the one made; a name with white
// space at its end is refused before anything is drawn.
TEST_F(DesenPdf, CategoriileIauStratulProiectuluiOricumArFiScris) {
    const auto straturi = [&] {
        return std::count_if(gazda.Modelul().atribute.begin(), gazda.Modelul().atribute.end(),
                             [](const simulata::Atribut& a) { return a.tip == simulata::TipAtribut::Strat; });
    };
    const auto inainte = straturi();
    const std::size_t pe_pereti = PeStrat("Pereți - exterior");
    EXPECT_EQ(Lot("R-1", Propune("R-1"), 0, kOperatiiLot0, R"(,"categorii":[{"id":1,"strat":"Pereți - exterior "}])"),
              "eroare: categoria 1: `strat` începe sau se termină cu spațiu");
    EXPECT_EQ(straturi(), inainte);
    const std::string categorii = R"(,"categorii":[{"id":1,"strat":"Peret\u0326i - exterior"},)"
                                  R"({"id":2,"strat":"PEREŢI - EXTERIOR","intrerupta":true},)"
                                  R"({"id":3,"strat":"KERVO-PDF R-1 - Fațadă"},{"id":4,"strat":"KERVO-PDF R-1 - Fat\u0326ada\u0306"}])";
    const std::string operatii = R"([{"t":"l","c":1,"p":[0,20,5,20]},{"t":"l","c":2,"p":[0,21,5,21]},)"
                                 R"({"t":"l","c":3,"p":[0,22,5,22]},{"t":"l","c":4,"p":[0,23,5,23]}])";
    const std::string r = Lot("R-1", Propune("R-1"), 0, operatii, categorii);
    ASSERT_EQ(teste::Json(r)["create"].GetInt(), 4) << r;
    EXPECT_EQ(straturi(), inainte + 1);
    EXPECT_EQ(PeStrat("Pereți - exterior"), pe_pereti + 2);
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - Fațadă"), 2u);
}

// The hiding layer is a new one or the redraw's own by its one name; shown again after a reopen it still holds the
// story's elements, which the deletion by layer leaves where they are and counts; a batch already drawn hides
// nothing; no category takes the hiding layer's name.
TEST_F(DesenPdf, StratulAscunsEStratNouSauAlRefaceriiSiNuSeGoleste) {
    const std::size_t elemente = gazda.Modelul().elemente.Numar();
    const std::string refuz =
        "eroare: `ascunde_etaj.strat` e „KERVO-PDF R-1 - ascuns” sau un strat nou al cărui nume nu începe cu „KERVO-”";
    // The map's layer among them, new or not: the map would show it, and its removal delete what is parked there.
    for (const char* strat : {"Pereți - interior", "KERVO-PDF R-1 - Pereti", "KERVO-PDF R-2 - ascuns", "KERVO-Harta",
                              "kervo-harta veche", "Kervo-pdf R-1 - ascuns"})
        EXPECT_EQ(Lot("R-1", Propune("R-1"), 0, kOperatiiLot0,
                      std::string(R"(,"categorii":)") + kCategorii + R"(,"ascunde_etaj":{"strat":")" + strat + "\"}"),
                  refuz)
            << strat;
    struct Categorie {
        const char* strat;
        std::string refuz;
    };
    for (const Categorie& c :
         {Categorie{"KERVO-PDF R-1 - ascuns", "o categorie nu poate lua stratul „KERVO-PDF R-1 - ascuns”: e al etajului ascuns"},
          Categorie{"kervo-pdf R-1 - Ascuns", "o categorie nu poate lua stratul „kervo-pdf R-1 - Ascuns”: e al etajului ascuns"},
          Categorie{"Pereți - ASCUNS", "o categorie nu poate lua stratul „Pereți - ASCUNS”: un nume care se termină în "
                                       "„ - ascuns” e al unui etaj ascuns"},
          Categorie{"KERVO-PDF R-1 - Y - ascuns", "o categorie nu poate lua stratul „KERVO-PDF R-1 - Y - ascuns”: un nume "
                                                  "care se termină în „ - ascuns” e al unui etaj ascuns"},
          Categorie{"Pereți - ascuns",
                    "o categorie nu poate lua stratul „Pereți - ascuns”: un nume care se termină în „ - ascuns” e al unui "
                    "etaj ascuns"}})
        EXPECT_EQ(Lot("R-1", Propune("R-1"), 0, kOperatiiLot0,
                      std::string(R"(,"categorii":[{"id":1,"strat":")") + c.strat + "\"}]"),
                  "eroare: " + c.refuz)
            << c.strat;
    EXPECT_EQ(gazda.Modelul().elemente.Numar(), elemente);
    EXPECT_EQ(Strat("Pereți - interior")->flaguri.Are(simulata::FanionStrat::Ascuns), false);

    // Drawn without hiding, then the same batch again with it: answered "deja", the story stays where it is.
    const std::string id = Propune("R-1");
    ASSERT_EQ(teste::Json(Lot("R-1", id, 0, kOperatiiLot0, std::string(R"(,"categorii":)") + kCategorii))["create"].GetInt(),
              5);
    EXPECT_EQ(Lot("R-1", id, 0, kOperatiiLot0, R"(,"ascunde_etaj":{"strat":"KERVO-PDF R-1 - ascuns"})"),
              R"({"create":0,"deja":true})");
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - ascuns"), 0u);

    // A new batch hides the story; the project is opened again with the hiding layer shown.
    ASSERT_EQ(teste::Json(Lot("R-1", id, 1, kOperatiiLot0, R"(,"ascunde_etaj":{"strat":"KERVO-PDF R-1 - ascuns"})"))
                  ["create"].GetInt(),
              5);
    const std::size_t parcate = PeStrat("KERVO-PDF R-1 - ascuns");
    ASSERT_GT(parcate, 0u);
    simulata::Model model = gazda.Modelul();
    for (simulata::Atribut& a : model.atribute)
        if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == "KERVO-PDF R-1 - ascuns") a.flaguri = {};
    gazda.DeschideModelul(std::move(model));
    EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":"R-1"})"),
              R"({"sterse":10,"puse_inapoi_pe_straturile_lor":)" + std::to_string(parcate) + R"(,"raman_pe_stratul_ascuns":0})");
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - ascuns"), 0u);
    EXPECT_EQ(gazda.Modelul().elemente.Numar(), elemente);
}

// The story's own elements parked on another code's hiding layer are never taken by a deletion by layer, though the
// layer's name begins with the deleted code's prefix, whatever its flags, with or without a record of the code: a
// name that ends " - ascuns", or the layer another code's parking in the project records.
TEST_F(DesenPdf, StergereaDupaStraturiNuIaStratulAscunsAlAltuiCod) {
    constexpr int kDesenate[] = {15, 18, 19, 20, 21, 22};  // the kinds a deletion by layer takes
    struct Caz {
        std::string strat;
        std::uint32_t flaguri;
        bool refacere;            // "X" approved, its one batch drawing nothing
        std::string parcat_de;    // the project holds that code's parking, on that layer
    };
    const std::vector<Caz> cazuri = {
        {"KERVO-PDF X - Y - ascuns", 0, false, ""},
        {"KERVO-PDF X - Y - ascuns", APILay_Hidden, false, ""},
        {"KERVO-PDF X - Y - ascuns", 0, true, ""},
        {"KERVO-PDF X - Y - ascuns", APILay_Hidden | APILay_Locked, true, ""},
        {"KERVO-PDF X - parcare", 0, true, "Y"},
    };
    const simulata::Model casa = gazda.Modelul();
    for (const Caz& caz : cazuri) {
        // The ground floor parked there, as a hiding leaves it; the project opened again.
        simulata::Model model = casa;
        int index = 0;
        for (const simulata::Atribut& a : model.atribute)
            if (a.tip == simulata::TipAtribut::Strat) index = std::max(index, a.index);
        model.atribute.push_back(
            {simulata::TipAtribut::Strat, index + 1, GS::UniString::DinUtf8(caz.strat), {caz.flaguri}, {}, {}, {}});
        std::stable_sort(model.atribute.begin(), model.atribute.end(), [](const auto& a, const auto& b) {
            return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
        });
        std::vector<GS::Guid> parter;
        int desenate = 0;
        for (const simulata::Element& e : model.elemente)
            if (e.baza == simulata::IdBaza::Plan && e.etaj == 0) {
                parter.push_back(e.guid);
                desenate += std::ranges::count(kDesenate, static_cast<int>(e.tip));
            }
        ASSERT_GT(desenate, 0) << "the ground floor has elements of the kinds deleted by layer";
        for (const GS::Guid& guid : parter) model.elemente.Gaseste(guid)->strat = index + 1;
        gazda.DeschideModelul(std::move(model));
        if (caz.refacere) {
            const rapidjson::Document r = teste::Json(Lot("X", Propune("X"), 0, R"([{"t":"l","c":9,"p":[0,0,1,1]}])",
                                                          R"(,"categorii":[{"id":1,"strat":"KERVO-PDF X - Linii"}])"));
            ASSERT_EQ(r["create"].GetInt(), 0);
        }
        if (!caz.parcat_de.empty()) {
            surse::ParcarePdf parcare;
            parcare.cod = caz.parcat_de;
            parcare.strat_ascuns = {index + 1, {}, caz.strat};
            ASSERT_EQ(teste::PasAnulabil([&] { return surse::PastreazaParcarea(parcare, nullptr); }), NoError);
        }
        const simulata::Model inainte = gazda.Modelul();
        EXPECT_EQ(Ruleaza("desen_pdf", R"({"sterge":"X"})"),
                  std::string(R"({"sterse":0,"puse_inapoi_pe_straturile_lor":0)") +
                      (caz.refacere ? R"(,"raman_pe_stratul_ascuns":0})" : "}"))
            << caz.strat << " " << caz.flaguri;
        EXPECT_TRUE(gazda.Modelul() == inainte) << caz.strat << " " << caz.flaguri;
        EXPECT_EQ(PeStrat(caz.strat), parter.size());
    }
}

// A batch that draws nothing (no operation, every one refused, every hatch refused by the host) leaves no undo step:
// the user's next Undo takes the change before it. The batch is answered as any other: done, its errors, `gata` and
// the announcement when it is the last. The layers and fills its step made went with it: the categories it brought
// are made again by the next batch's step, never drawn on by the index of a layer that is gone.
TEST_F(DesenPdf, UnLotCareNuDeseneazaNimicNuLasaPasInUndo) {
    const std::string id = Propune("R-1");
    ASSERT_EQ(teste::Json(Lot("R-1", id, 0, kOperatiiLot0, std::string(R"(,"categorii":)") + kCategorii))["create"].GetInt(), 5);
    const simulata::Model dupa_primul = gazda.Modelul();
    const std::vector<GS::UniString> pasi = gazda.NumelePasilor();
    const std::string categorie = R"(,"categorii":[{"id":3,"strat":"KERVO-PDF R-1 - Nou","culoare":"#FF0000"}])";
    const std::string model = R"("model":{"nume":"Hasura R","linii":[{"unghi":45,"pas":0.2,"decalaj":0,"x":0,"y":0}]})";
    struct Caz {
        std::string operatii;
        std::vector<std::string> erori;
        bool regularizare_refuzata = false;
    };
    const std::vector<Caz> cazuri = {
        {"[]", {}},
        {R"([{"t":"l","c":9,"p":[0,0,1,1]},{"t":"l","c":3,"p":[0,0,1]}])",
         {"operația 0: categoria 9 nu există", "operația 1: puncte greșite"}},
        {R"([{"t":"h","c":3,"r":[[20,20,22,22,22,20,20,22]],)" + model + "}]",
         {"operația 0: Archicad a refuzat (cod -2130313211)"},
         true},
    };
    for (std::size_t i = 0; i < cazuri.size(); ++i) {
        if (cazuri[i].regularizare_refuzata)
            gazda.ImpuneCodul(api::IdOperatie::RegularizeazaPoligonul, 1, api::kRefuzat);
        const std::string raspuns = Lot("R-1", id, static_cast<int>(i) + 1, cazuri[i].operatii, categorie);
        const rapidjson::Document r = teste::Json(raspuns);
        ASSERT_TRUE(r.HasMember("create")) << raspuns;
        EXPECT_EQ(r["create"].GetInt(), 0) << i;
        EXPECT_EQ(r["loturi_facute"].GetInt(), static_cast<int>(i) + 2) << i;
        std::vector<std::string> erori;
        for (const auto& e : r["erori"].GetArray()) erori.emplace_back(e.GetString());
        EXPECT_EQ(erori, cazuri[i].erori) << i;
        EXPECT_EQ(gazda.NumelePasilor(), pasi) << i;
        EXPECT_TRUE(gazda.Modelul() == dupa_primul) << i << ": the layer and the fill went with the step";
        EXPECT_EQ(Lot("R-1", id, static_cast<int>(i) + 1, "[]"), R"({"create":0,"deja":true})") << i;
    }

    // The user makes a layer, which takes the index the dropped layer had; the next batch draws in category 3 all
    // the same, on its own layer made again.
    ASSERT_EQ(teste::PasAnulabil([&] {
                  return gazda.SchimbaModelul([](simulata::Model& m) {
                      int index = 0;
                      for (const simulata::Atribut& a : m.atribute)
                          if (a.tip == simulata::TipAtribut::Strat) index = std::max(index, a.index);
                      m.atribute.push_back(
                          {simulata::TipAtribut::Strat, index + 1, GS::UniString::DinUtf8("Al meu"), {}, {}, {}, {}});
                  });
              }),
              NoError);
    const std::string linie = R"([{"t":"l","c":3,"p":[0,40,5,40]}])";
    const int urmatorul = static_cast<int>(cazuri.size()) + 1;
    ASSERT_EQ(teste::Json(Lot("R-1", id, urmatorul, linie))["create"].GetInt(), 1);
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - Nou"), 1u);
    EXPECT_EQ(PeStrat("Al meu"), 0u);

    // The last batch, drawing nothing: done, the redraw announced, no step; Undo takes the batch before it.
    const std::size_t numar_pasi = gazda.NumelePasilor().size();
    const rapidjson::Document r = teste::Json(Lot("R-1", id, urmatorul + 1, R"([{"t":"l","c":9,"p":[0,0,1,1]}])",
                                                  R"(,"loturi":)" + std::to_string(urmatorul + 2)));
    EXPECT_EQ(r["create"].GetInt(), 0);
    EXPECT_TRUE(r["gata"].GetBool());
    EXPECT_NE(JurnalulNou().find("am refăcut desenul din PDF: 6 elemente pe straturile KERVO-PDF R-1"), std::string::npos);
    EXPECT_EQ(gazda.NumelePasilor().size(), numar_pasi);
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(PeStrat("KERVO-PDF R-1 - Nou"), 0u);
    EXPECT_NE(Strat("Al meu"), nullptr);
}

}  // namespace

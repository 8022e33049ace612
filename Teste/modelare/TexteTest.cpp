// Texts, labels and fills through the change command: the checks and sentences of the describe step, the
// elements as the host keeps them, and one Undo that gives the house back byte for byte; the short form of a
// text in a sentence and the words put into a memo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelUnelte.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Modifica.hpp"
#include "model/PuneTextulInElement.hpp"
#include "modelare/documentatie/CititoriText.hpp"

namespace {

using teste::Cerere;

// A wall the fixture house already holds. The labels below attach to it, and their sentences quote
// its first eight characters.
constexpr const char* kPeretePV = "86612C3B-D9CE-5ACF-B116-917C50E07AC9";

// The whole reply for a batch whose only operation is refused. The number 1 is fixed, so it fits
// only cases sent one at a time.
std::string Refuzul(const std::string& eroare) { return "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic"; }

TEST(TexteOperatii, RezumatulTextului) {
    const std::string o_suta(100, 'a');
    // 56 bytes of "a" and then "ă" (two bytes): a cut at 57 bytes would split it.
    const std::string cu_diacritica = std::string(56, 'a') + "ăăăăă";
    // Only the first row is quoted and the rest are counted. Line feeds at the end add no rows, so
    // "A\n\n" is plain „A”, while the empty row inside "A\n\nB" counts and gives +2. The limit is
    // 60 bytes including the three dots: 60 letters stay whole, 100 become 57 and "...". The text
    // with ă has 66 bytes, and its cut steps back from 57 to 56.
    const std::pair<std::string, std::string> cazuri[] = {
        {"Plan", "„Plan”"},
        {"Plan\nParter\nEtaj", "„Plan” (+2 rânduri, un singur element)"},
        {"Plan parter\nscara 1:100", "„Plan parter” (+1 rând, un singur element)"},
        {"A\n\n", "„A”"},
        {"A\n\nB", "„A” (+2 rânduri, un singur element)"},
        {"\n\n", "„”"},
        {"", "„”"},
        {o_suta, "„" + std::string(57, 'a') + "...”"},
        {std::string(60, 'a'), "„" + std::string(60, 'a') + "”"},
        {cu_diacritica, "„" + std::string(56, 'a') + "...”"},
    };
    for (const auto& [text, rezumat] : cazuri) EXPECT_EQ(modelare::RezumaTextul(text), rezumat) << text;
}

TEST(TexteOperatii, TextulIntraInMemoSiVechiulSeDaInapoi) {
    teste::Casa casa;
    // The host may already hold blocks, so the later counts are compared with this number and not
    // with zero.
    const std::size_t vii = casa.gazda.BlocuriNeeliberate();
    API_ElementMemo memo;
    // These three blocks stand for the words and styles an element had before. The call must hand
    // each of them back, or the count after it would exceed the starting one by more than the new
    // block.
    for (GSHandle* bloc : {&memo.paragraphs, &memo.textContent8, &memo.textContent})
        ASSERT_EQ(api::AlocaManer(8, bloc), NoError);
    API_Element text;
    text.header.typeID = API_TextID;
    // Both values are set to differ from what a cleared element holds: the call must switch
    // multiStyle off, and must leave the letter size alone.
    text.text.multiStyle = true;
    text.text.size = 2.0;
    modelare::PuneTextulInElement(memo, "Plan\nparter\n", text);
    EXPECT_EQ(memo.paragraphs, nullptr);
    EXPECT_EQ(memo.textContent8, nullptr);
    ASSERT_NE(memo.textContent, nullptr);
    // The string constructor reads up to a zero unit, so this also checks that the new block ends
    // with a UTF-16 terminator.
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(*memo.textContent)), u"Plan\nparter\n");
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), vii + 1) << "only the new words are left";
    EXPECT_FALSE(text.text.multiStyle);
    EXPECT_TRUE(text.text.nonBreaking);
    EXPECT_EQ(text.text.nLine, 3) << "a trailing line feed counts";
    EXPECT_EQ(text.text.size, 2.0);
    // A label's words go to its text part.
    API_Element eticheta;
    eticheta.header.typeID = API_LabelID;
    // The memo still holds the words of the first call. If this one replaced the handle without
    // freeing it, the last count of the test would stay one above the start. Empty text still
    // makes one line, since lines are the line feeds plus one.
    modelare::PuneTextulInElement(memo, "", eticheta);
    EXPECT_EQ(eticheta.label.u.nLine, 1);
    EXPECT_TRUE(eticheta.label.u.nonBreaking);
    EXPECT_EQ(api::ElibereazaMemo(&memo), NoError);
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), vii);
}

TEST(TexteOperatii, CheiGresiteOpresCererea) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string punct = R"("punct":[[2,-1]])";
    const std::string marime = "`marime` e înălțimea literei în mm pe hârtie, între 0,5 și 50";
    // Together with the two carriage returns this is one byte over the limit. Dropping the returns
    // before measuring would leave 3999 bytes and let the text through.
    const std::string lung(3999, 'a');
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"text",)" + punct + "}", "dai `text` (rândurile se despart cu \\n)"},
        {R"({"tip":"text","text":"",)" + punct + "}", "dai `text` (rândurile se despart cu \\n)"},
        // 4001 bytes, two of them carriage returns.
        {R"({"tip":"text","text":")" + lung + R"(\r\r",)" + punct + "}", "`text` are peste 4000 de caractere"},
        {R"({"tip":"text","text":"A"})", "dai `punct`: [[x, y]] în metri"},
        {R"({"tip":"text","text":"A","punct":[2,-1]})", "dai `punct`: [[x, y]] în metri"},
        {R"({"tip":"text","text":"A",)" + punct + R"(,"marime":0.49})", marime},
        {R"({"tip":"text","text":"A",)" + punct + R"(,"marime":50.01})", marime},
        {R"({"tip":"text","text":"A",)" + punct + R"(,"unghi":"90"})", "`unghi` e în grade"},
        {R"({"tip":"text","text":"A",)" + punct + R"(,"etaj":7})", "etajul 7 nu există în model"},
        {R"({"tip":"eticheta"})", "dai `guid`-ul elementului etichetat"},
        {R"({"tip":"eticheta","guid":"00000000-0000-0000-0000-0000000000AB"})",
         "elementul 00000000-0000-0000-0000-0000000000AB nu există în model"},
        {R"({"tip":"eticheta","guid":"nu-e-guid"})", "elementul nu-e-guid nu există în model"},
        {R"({"tip":"eticheta","guid":")" + std::string(kPeretePV) + R"(","marime":60})", marime},
        {R"({"tip":"eticheta","guid":")" + std::string(kPeretePV) + R"(","punct":null})",
         "dai `punct`: [[x, y]] în metri"},
    };
    // One house serves all the cases because none of them may change it; the comparison after the
    // loop covers them together.
    for (const auto& [operatie, eroare] : cazuri) EXPECT_EQ(casa.Modifica(Cerere(operatie)), Refuzul(eroare)) << operatie;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_TRUE(casa.gazda.Alertele().empty()) << "refused before consent";
}

// A text, two labels and a 4000-byte text in one batch: the sentences, what the host keeps, and the house back
// byte for byte after Undo.
TEST(TexteOperatii, TextulSiEtichetelePanaLaAnulare) {
    teste::CasaDeModificat casa;
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.Raspunde(true);
    // Left without its closing brace on purpose: the first label closes it as it is, the second
    // adds its members before closing.
    const std::string eticheta = R"({"tip":"eticheta","guid":")" + std::string(kPeretePV) + "\"";
    // The batch mixes the edges of what is accepted: a Windows line ending, which must reach the
    // host as a single line feed, a size in exponent form (60.0e-1 is 6 mm), and a text of exactly
    // 4000 bytes, the longest allowed.
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"text","text":"Plan parter\r\nscara 1:100","punct":[[2,-1]],"marime":3.5},)" + eticheta + "}," +
        eticheta + R"(,"text":"Perete exterior","marime":60.0e-1,"punct":[[-1,4]]},)" +
        R"({"tip":"text","text":")" + std::string(4000, 'x') + R"(","punct":[[0,0]],"unghi":90,"etaj":1})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    ASSERT_EQ(r["facute"].GetInt(), 4);
    const auto& s = r["schimbari"];
    EXPECT_STREQ(s[0]["descriere"].GetString(),
                 "Text „Plan parter” (+1 rând, un singur element) pe etajul 0, la (2,00; -1,00), 3,50 mm");
    EXPECT_STREQ(s[1]["descriere"].GetString(),
                 "Etichetă pe pereți 86612C3B (conținutul din unealta Label), unde o pune Archicad");
    EXPECT_STREQ(s[2]["descriere"].GetString(),
                 "Etichetă pe pereți 86612C3B: „Perete exterior”, textul la (-1,00; 4,00)");

    const simulata::Element* text = teste::Elementul(casa, s[0]["noi"][0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->tip, simulata::TipElement::Text);
    EXPECT_EQ(text->nume.InUtf8(), "Plan parter\nscara 1:100");
    EXPECT_EQ(text->pozitie, (simulata::Punct{2, -1}));
    const auto& campuri = text->tipizate.Ale<simulata::CampuriText>();
    EXPECT_EQ(campuri.linii_citit(), 2);
    EXPECT_EQ(campuri.marime_citit(), 3.5);
    EXPECT_TRUE(campuri.neintrerupt_citit());

    // The tool's label where the host puts it, its pointer from the middle of the wall ((-0.15..0.15, 0..8)).
    const simulata::Element* simbol = teste::Elementul(casa, s[1]["noi"][0]);
    ASSERT_NE(simbol, nullptr);
    EXPECT_EQ(simbol->proprietar.InText(), kPeretePV);
    EXPECT_NEAR(simbol->inceput.y, 4.0, 1e-9);
    EXPECT_TRUE(simbol->tipizate.Ale<simulata::CampuriEticheta>().pozitie_implicita_citit());
    // Without `text` the label keeps the class set in the tool, which is not the text one; with
    // `text`, as in the next label, the class has to become text for the words to show.
    EXPECT_NE(simbol->tipizate.Ale<simulata::CampuriEticheta>().clasa_citit(), APILblClass_Text);
    const simulata::Element* cu_text = teste::Elementul(casa, s[2]["noi"][0]);
    ASSERT_NE(cu_text, nullptr);
    EXPECT_EQ(cu_text->nume.InUtf8(), "Perete exterior");
    // For a label the given point is where its text stands, so it lands in the end of the pointer
    // and not in `pozitie`, as it does for a plain text.
    EXPECT_EQ(cu_text->capat, (simulata::Punct{-1, 4}));
    EXPECT_EQ(cu_text->tipizate.Ale<simulata::CampuriEticheta>().clasa_citit(), APILblClass_Text);
    EXPECT_EQ(cu_text->tipizate.Ale<simulata::CampuriEticheta>().marime_citit(), 6.0);

    const simulata::Element* lung = teste::Elementul(casa, s[3]["noi"][0]);
    ASSERT_NE(lung, nullptr);
    EXPECT_EQ(lung->etaj, 1);
    // The request speaks in degrees and the host in radians: 90 becomes π/2.
    EXPECT_NEAR(lung->tipizate.Ale<simulata::CampuriText>().unghi_citit(), 1.5707963267948966, 1e-12);
    EXPECT_EQ(lung->nume.GetLength(), 4000u);

    // The four operations share one undo step, so a single call has to remove them all.
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

TEST(TexteOperatii, Umplerea) {
    teste::CasaDeModificat casa;
    const simulata::Model model_inainte = casa.gazda.Modelul();
    const std::string descriere = "dai `dreptunghi`: [[x1, y1], [x2, y2]] sau `contur`: [[x, y], ...] (cel puțin 3 puncte)";
    const std::string dreptunghi = "`dreptunghi` = [[x1, y1], [x2, y2]], două colțuri opuse";
    // One point over the upper limit. The second coordinate varies, so the points are not on one
    // line and it is their number that gets them refused, with the same message as too few.
    std::string puncte_401;
    for (int i = 0; i < 401; ++i) puncte_401 += (i ? ",[" : "[") + std::to_string(i) + "," + std::to_string(i * i % 7) + "]";
    // A `dreptunghi` member that is present decides, even when it is null or malformed: the valid
    // `contur` beside it is not used as a fallback. A side of 0.0009 m counts as no side at all.
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"umplere","etaj":9,"dreptunghi":[[0,0],[1,1]]})", "etajul 9 nu există în model"},
        {R"({"tip":"umplere","dreptunghi":null,"contur":[[0,0],[1,0],[1,1]]})", dreptunghi},
        {R"({"tip":"umplere","dreptunghi":[[0,0],[1,0],[1,1]],"contur":[[0,0],[1,0],[1,1]]})", dreptunghi},
        {R"({"tip":"umplere","dreptunghi":[[0,0],[0.0009,1]]})", "dreptunghiul n-are lățime sau înălțime"},
        {R"({"tip":"umplere"})", descriere},
        {R"({"tip":"umplere","contur":[[0,0],[1,0]]})", descriere},
        {R"({"tip":"umplere","contur":[)" + puncte_401 + "]}", descriere},
        {R"({"tip":"umplere","contur":[[0,0],[1,1],[2,2]]})", "conturul n-are arie"},
        // Three points whose last repeats the first are not shortened: they enclose nothing.
        {R"({"tip":"umplere","contur":[[0,0],[1,1],[0,0]]})", "conturul n-are arie"},
        {R"({"tip":"umplere","dreptunghi":[[0,0],[1,1]],"hasura":"Marmură"})",
         "hașura „Marmură” nu există în proiect (numele exacte: kervo_archicad_atribute, tipul hasuri)"},
    };
    for (const auto& [operatie, eroare] : cazuri) EXPECT_EQ(casa.Modifica(Cerere(operatie)), Refuzul(eroare)) << operatie;
    EXPECT_EQ(casa.gazda.Modelul(), model_inainte);

    // The Fill tool writes the area on its fills: the operation's fills do not.
    API_Element unealta, masca;
    unealta.header.typeID = API_HatchID;
    // Switched on in the tool so that the false checked on the new fill shows the operation
    // clearing it, and not just a default passed on.
    unealta.hatch.showArea = true;
    api::MarcheazaInMasca(masca.hatch.showArea);
    // The mask marks the one field to take from the element, so the other settings of the tool
    // stay as they were.
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaImplicitulUneltei(&unealta, nullptr, &masca); }), NoError);
    // Saved after the tool was changed, since that change is a step of its own: the one Undo at
    // the end takes back the batch and must leave the tool's setting in place.
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.Raspunde(true);
    // The rectangle comes from its upper right corner to its lower left, 3 by 3 m. The second
    // outline is 5 by 2.5 m, clockwise, with its first point repeated at the end. The third
    // crosses itself, yet its signed sum is 90 - 102 + 68 - 60 = -4, an area of 2 m², so the area
    // check lets it pass and only the host can refuse it.
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"umplere","dreptunghi":[[13.3,3],[10.3,0]],"hasura":"beton"},)"
        R"({"tip":"umplere","contur":[[20,0],[20,2.5],[25,2.5],[25,0],[20,0]]},)"
        R"({"tip":"umplere","contur":[[30,0],[34,3],[34,0],[30,2]]})"));  // crosses itself
    // A refusal by the host costs only its own operation, unlike the failed checks above, which
    // stop the whole request.
    ASSERT_EQ(r["facute"].GetInt(), 2);
    const auto& s = r["schimbari"];
    // The sentence repeats the name as it was asked for, in small letters, although the project's
    // fill is found under „Beton”.
    EXPECT_STREQ(s[0]["descriere"].GetString(), "Suprafață hașurată (Fill) „beton” pe etajul 0, 9,00 m²");
    EXPECT_STREQ(s[1]["descriere"].GetString(),
                 "Suprafață hașurată (Fill) cu hașura uneltei Fill pe etajul 0, 12,50 m²");
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(),
                 "operatia 3: Archicad a refuzat conturul: laturi care se intersectează sau se suprapun cu un contur "
                 "existent (cod -2130313102)");

    const simulata::Element* beton = teste::Elementul(casa, s[0]["noi"][0]);
    ASSERT_NE(beton, nullptr);
    // Whatever two opposite corners are given, the outline starts at the smallest x and y and runs
    // counter-clockwise.
    EXPECT_EQ(beton->contur, (std::vector<simulata::Punct>{{10.3, 0}, {13.3, 0}, {13.3, 3}, {10.3, 3}}));
    EXPECT_EQ(beton->tipizate.Ale<simulata::CampuriHasura>().hasura_citit(), 2) << "the project's „Beton”";
    EXPECT_FALSE(beton->tipizate.Ale<simulata::CampuriHasura>().arie_afisata_citit());
    const simulata::Element* ceas = teste::Elementul(casa, s[1]["noi"][0]);
    ASSERT_NE(ceas, nullptr);
    EXPECT_EQ(ceas->contur.size(), 4u) << "the closing repeat dropped, the clockwise order kept";
    // The second corner is still the one above the start: a given outline is not turned round, so
    // its corners keep the order of the request.
    EXPECT_EQ(ceas->contur[1], (simulata::Punct{20, 2.5}));

    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

}  // namespace

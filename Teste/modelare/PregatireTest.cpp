// Preparation: every entry checked and described before anything changes; the first bad one ends the request.
#include <gtest/gtest.h>

#include <string>

#include "Modifica.hpp"

namespace {

using teste::Cerere;
namespace casa = teste::casa;


// The whole request refused, with the model as it was.
struct CazRefuzat {
    // Passed on as raw text, not as a parsed document, so that a row can hold something that is
    // not JSON at all.
    std::string parametri;
    // Held without the "eroare: " prefix, which the loop adds before comparing.
    std::string eroare;
};

// All rows run on one house, and the model is compared once, after the last of them. A row that
// did change something would therefore show up only at the end, and the later rows would already
// have run on the changed model.
TEST(Pregatire, CerereaGresitaNuSchimbaNimic) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    std::string doua_sute_una;
    // 201 valid walls, one above the limit, so the count alone can be the reason for the refusal.
    // The comma goes before each entry but the first, which keeps the list valid JSON.
    for (int i = 0; i < 201; ++i) doua_sute_una += (i ? "," : "") + teste::kPereteNou;
    // One character over the 120 that a layer name may have; the descriptions test passes with
    // exactly 120.
    const std::string lunga(121, 'a');
    // "ă" takes two bytes in UTF-8, so these 61 letters make 122 bytes. The row using them expects
    // a refusal, which means the limit of 120 is measured in bytes, not in letters.
    const std::string ae61 = [] { std::string t; for (int i = 0; i < 61; ++i) t += "ă"; return t; }();
    const CazRefuzat cazuri[] = {
        {"nu e json", "parametri invalizi"},
        {"[1]", "parametri invalizi"},
        {"{}", "parametri invalizi: lipseste lista `operatii`"},
        {R"({"operatii":{}})", "parametri invalizi: lipseste lista `operatii`"},
        {Cerere(""), "nicio operatie"},
        {Cerere(doua_sute_una), "cel mult 200 operatii o data"},
        // The third entry fails although the first two are valid: nothing is made.
        {Cerere(teste::kPereteNou + "," + teste::kPereteNou + R"(,{"tip":"perete","x1":0,"y1":0,"x2":0.04,"y2":0})"),
         "operatia 3: lungimea peretelui iese 0.04 m; verifică coordonatele (sunt în metri); nu s-a modificat nimic"},
        {Cerere(R"("perete")"), "operatia 1: operație fără `tip`; nu s-a modificat nimic"},
        {Cerere(R"({"tip":null})"), "operatia 1: operație fără `tip`; nu s-a modificat nimic"},
        {Cerere(R"({"tip":"Perete"})"),
         "operatia 1: operație necunoscută: Perete (merg: perete, usa, fereastra, obiect, stalp, scara, placa, "
         "incapere, zona, proprietate, muta, dimensiuni, sterge); nu s-a modificat nimic"},
        {Cerere(R"({"tip":"sterge","guid":5})"),
         "operatia 1: operația sterge cere `guid`-ul elementului; nu s-a modificat nimic"},
        {Cerere(R"({"tip":"sterge","guid":")" + casa::kAbsent + "\"}"),
         "operatia 1: elementul " + casa::kAbsent + " nu mai e în model; nu s-a modificat nimic"},
        {Cerere(R"({"tip":"sterge","guid":"nu-e-guid"})"),
         "operatia 1: elementul nu-e-guid nu mai e în model; nu s-a modificat nimic"},
        // A table operation refused by its describe: the batch fails before any change.
        {Cerere(R"({"tip":"vedere_noua"})"),
         "operatia 1: dai `nume` (numele vederii noi din View Map, cel mult 120 de caractere); nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":"0","y1":0,"x2":5,"y2":0})"),
         "operatia 1: la perete dai x1, y1, x2, y2 (în metri); nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"grosime":3.01})"),
         "operatia 1: grosimea sau înălțimea nu arată a metri; nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"etaj":99})"),
         "operatia 1: etajul 99 nu există în model; nu s-a modificat nimic"},
        // A story index is checked before it is narrowed: 65536 is no story 0.
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"etaj":65536})"),
         "operatia 1: etajul 65536 nu există în model; nu s-a modificat nimic"},
        // `strat` and `renovare` only on new elements, after the type's own checks.
        {Cerere(R"({"tip":"sterge","guid":")" + casa::kPereteParterV + R"(","strat":"A"})"),
         "operatia 1: `strat` și `renovare` merg doar pe elementele noi (perete, pereti, usa, fereastra, incapere, "
         "placa...); nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":0.01,"y2":0,"strat":5})"),
         "operatia 1: lungimea peretelui iese 0.01 m; verifică coordonatele (sunt în metri); nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"strat":")" + lunga + "\"}"),
         "operatia 1: `strat` e numele stratului (cel mult 120 de caractere); nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"strat":")" + ae61 + "\"}"),
         "operatia 1: `strat` e numele stratului (cel mult 120 de caractere); nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"strat":""})"),
         "operatia 1: `strat` e numele stratului (cel mult 120 de caractere); nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"strat":"a\tb"})"),
         "operatia 1: `strat` are caractere de control sau de direcție; nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"strat":"Pere\u202ete"})"),
         "operatia 1: `strat` are caractere de control sau de direcție; nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"strat":"Pereți\u200b"})"),
         "operatia 1: `strat` are caractere de control sau de direcție; nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"strat":null})"),
         "operatia 1: `strat` e numele stratului (cel mult 120 de caractere); nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"renovare":"Nou"})"),
         "operatia 1: `renovare` e existent, nou sau demolat; nu s-a modificat nimic"},
        {Cerere(R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"renovare":2})"),
         "operatia 1: `renovare` e existent, nou sau demolat; nu s-a modificat nimic"},
    };
    // EXPECT keeps going after a failed row. The request is cut to 200 bytes in the message, since
    // the one with 201 walls would flood the output.
    for (const CazRefuzat& caz : cazuri) {
        EXPECT_EQ(casa.Modifica(caz.parametri), "eroare: " + caz.eroare) << caz.parametri.substr(0, 200);
    }
    EXPECT_TRUE(casa.gazda.Alertele().empty()) << "no consent is asked for a request that does not validate";
    // Compares whole models, so a stray layer or a changed attribute counts as much as a new wall.
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// The limit itself passes: 200 operations are asked for once and all made, in the batch's one undo step.
TEST(Pregatire, DouaSuteDeOperatiiSeFacToate) {
    teste::CasaDeModificat casa;
    std::string doua_sute;
    for (int i = 0; i < 200; ++i) doua_sute += (i ? "," : "") + teste::kPereteNou;
    // The answer has to be set before the request, because the consent dialog opens inside that
    // call.
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(doua_sute));
    // Stops the test here if the reply has another shape, since reading a missing member of a
    // rapidjson object is an assertion failure, not a null.
    ASSERT_TRUE(r.HasMember("facute"));
    EXPECT_EQ(r["facute"].GetInt(), 200);
    EXPECT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(casa.gazda.Alertele().size(), 1u);
    // The dialog spells out 15 operations and sums up the rest: 200 - 15 = 185.
    EXPECT_NE(casa.UltimulDialog().find("  ... și încă 185\n"), std::string::npos) << casa.UltimulDialog();
    // Comparing the whole list checks the step's name and also that there is just one step.
    EXPECT_EQ(casa.gazda.NumelePasilor(), std::vector<GS::UniString>{GS::UniString::DinUtf8("KERVO: 200 modificări")});
}

// What the consent dialog lists is each operation's description.
TEST(Pregatire, DescrierileSpunCeSeVaFace) {
    teste::CasaDeModificat casa;
    // The longest layer name accepted, which the dialog must show uncut.
    const std::string lunga(120, 'a');
    // Optional values appear only when they say something: a thickness of 0 is left out just like
    // a missing one, and without `etaj` the wall goes to story 0. Lengths are printed with two
    // decimals, and a deleted element is named by the first eight characters of its guid.
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"grosime":0.3})",
         "Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m, grosime 0.30 m"},
        {R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"grosime":0.3,"inaltime":2.8})",
         "Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m, grosime 0.30 m, înălțime 2.80 m"},
        {R"({"tip":"perete","x1":0,"y1":0,"x2":0.05,"y2":0,"grosime":0,"etaj":1})",
         "Perete nou, etajul 1: (0.00; 0.00) → (0.05; 0.00), 0.05 m"},
        {R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"grosime":3})",
         "Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m, grosime 3.00 m"},
        {R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"strat":"A","renovare":"demolat"})",
         "Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m (strat nou „A”, demolat)"},
        {R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"renovare":"nou"})",
         "Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m (nou)"},
        {R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0,"strat":")" + lunga + "\"}",
         "Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m (strat nou „" + lunga + "”)"},
        {R"({"tip":"sterge","guid":")" + casa::kUsaParter + "\"}", "ȘTERGE ușa " + casa::kUsaParter.substr(0, 8) + "…"},
    };
    // Refusing each request leaves the model as it was, so every description is made from the same
    // starting project and the rows do not depend on their order. The answer is given anew for
    // each round, as each request opens its own dialog.
    for (const auto& [operatie, descriere] : cazuri) {
        casa.Raspunde(false);
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), R"({"modificat":false,"motiv":"omul a refuzat in Archicad"})");
        // The dialog is compared whole, not searched, so any added or reworded line fails here.
        // The singular "1 lucru" fits because each request carries one operation.
        EXPECT_EQ(casa.UltimulDialog(), "AI-ul cere să modifice 1 lucru în model:\n  " + descriere +
                                            "\n\nToate se anulează dintr-o dată cu Undo. Proiectul nu se salvează singur.");
    }
}

}  // namespace

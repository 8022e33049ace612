// The data edits of one element: its classification ("clasificare"), a zone's name and number ("zona"), one
// property value ("proprietate"), over the sample house.
#include <gtest/gtest.h>

#include <string>

#include "Modifica.hpp"
#include "Comun/Gazda/Campuri.hpp"
#include "Comun/Gazda/Casa.hpp"

namespace {

using teste::Cerere;
using teste::Json;
namespace casa = teste::casa;

// A second zone, apart from the living room, so that the longest accepted name and number can be
// written without touching the texts checked for the other zone.
const std::string kBucatarie = "3F9C48C9-AED6-5912-B854-C3A20FC6CCE2";

// One entry on the element `guid`, with the members `rest` (JSON text after a comma, or "").
const simulata::Element& El(const teste::Casa& c, const std::string& guid) {
    // The model is asked for again at each call, so the element found is the one left by the last
    // edit or undo.
    API_Guid g;
    g.DinText(guid);
    const simulata::Element* element = c.gazda.Modelul().elemente.Gaseste(g);
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
    // compile in a function that returns a reference.
    EXPECT_NE(element, nullptr) << guid;
    // Static, so the reference returned for an unknown GUID outlives the call; the test then goes
    // on with an empty element instead of dereferencing null.
    static const simulata::Element kGol;
    return element != nullptr ? *element : kGol;
}

const std::string kPereteProprietati =
    R"({"nume":"Rezistență la foc","valoare":"EI 120"},{"nume":"Transmitanță U","valoare":"0,28 W/m²K"},)"
    R"({"nume":"Clasă de reacție","valoare":"A1","implicita":true},)"
    R"({"nume":"Grosime izolație","tip":"real","valoare":0.08},{"nume":"Număr straturi","valoare":4},)"
    R"({"nume":"Portant","valoare":true},{"nume":"Suprafață netă","tip":"real","calculata":true,"valoare":26.4},)"
    R"({"nume":"Materiale","valoare":["Tencuială","Zidărie cărămidă","Polistiren expandat"]})";

// Bad entries end the request before anything changes, with the type's own sentence.
TEST(DateleElementului, IntrarileGresiteNuSchimbaNimic) {
    // One house serves all the cases. That works because a refused request leaves the model as it
    // was, so no case depends on the ones before it.
    teste::CasaDeModificat c;
    // Held by value, so it stays as the house was at the start whatever the requests do.
    const simulata::Model inainte = c.gazda.Modelul();
    const std::string perete = casa::kPereteParterN;
    const struct {
        // A JSON operation, sent alone in its own request.
        std::string operatie;
        // Only the middle of the reply; the loop adds the operation's number before it and the
        // assurance that nothing changed after it.
        std::string eroare;
    } cazuri[] = {
        {teste::OperatiaPe("clasificare", perete),
         "la clasificare dai `clasa` (ID-ul sau numele ei) și, dacă sunt mai multe sisteme, `sistem`"},
        {teste::OperatiaPe("clasificare", perete, R"("clasa":5)"),
         "la clasificare dai `clasa` (ID-ul sau numele ei) și, dacă sunt mai multe sisteme, `sistem`"},
        {teste::OperatiaPe("clasificare", perete, R"("clasa":"XX")"), "clasa „XX” nu e în sistemele de clasificare ale proiectului"},
        {teste::OperatiaPe("clasificare", perete, R"("clasa":"walls","sistem":"Clasificare Kervo")"),
         "clasa „walls” nu e în sistemele de clasificare ale proiectului"},
        // Not a zone: refused before `nume` or `numar` are looked at.
        {teste::OperatiaPe("zona", perete, R"("nume":")" + std::string(300, 'a') + "\""), "elementul nu e o zonă (încăpere)"},
        {teste::OperatiaPe("zona", casa::kZonaLiving, R"("nume":")" + std::string(256, 'a') + "\""), "numele e prea lung"},
        {teste::OperatiaPe("zona", casa::kZonaLiving, R"("numar":")" + std::string(32, '1') + "\""), "numărul e prea lung"},
        {teste::OperatiaPe("zona", casa::kZonaLiving, R"("nume":5)"), "la zonă dai `nume` și/sau `numar`"},
        {teste::OperatiaPe("zona", casa::kZonaLiving), "la zonă dai `nume` și/sau `numar`"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"Portant")"), "la proprietate dai `proprietate` (numele ei) și `valoare`"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":5,"valoare":1)"),
         "la proprietate dai `proprietate` (numele ei) și `valoare`"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"Culoare","valoare":"x")"), "elementul nu are proprietatea „Culoare”"},
        // ASCII capitals are bridged, Romanian ones are not.
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"REZISTENȚĂ LA FOC","valoare":"x")"),
         "elementul nu are proprietatea „REZISTENȚĂ LA FOC”"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"suprafață netă","valoare":1.5)"),
         "proprietatea e calculată (nu se poate scrie)"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"materiale","valoare":"x")"),
         "proprietatea are o listă de valori; deocamdată se scriu doar text, număr, da/nu"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"Număr straturi","valoare":3.5)"), "proprietatea cere un număr întreg"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"Număr straturi","valoare":"3")"), "proprietatea cere un număr întreg"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"Număr straturi","valoare":3000000000)"),
         "proprietatea cere un număr întreg"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"Grosime izolație","valoare":"0.1")"), "proprietatea cere un număr"},
        // A null `valoare` is given, and refused by the kind's check.
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"Grosime izolație","valoare":null)"), "proprietatea cere un număr"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"Rezistență la foc","valoare":90)"), "proprietatea cere text"},
        {teste::OperatiaPe("proprietate", perete, R"("proprietate":"portant","valoare":"da")"), "proprietatea cere da/nu (true/false)"},
    };
    for (const auto& caz : cazuri) {
        // The whole reply is compared. The zone number of 32 digits, for example, must give
        // "eroare: operatia 1: numărul e prea lung; nu s-a modificat nimic". The number is 1
        // throughout because each request holds one operation.
        EXPECT_EQ(c.Modifica(Cerere(caz.operatie)), "eroare: operatia 1: " + caz.eroare + "; nu s-a modificat nimic")
            << caz.operatie;
    }
    // A single comparison after the loop covers every case, since they share the house; a failure
    // here does not tell which case made the change.
    EXPECT_EQ(c.gazda.Modelul(), inainte);
    EXPECT_TRUE(c.gazda.Alertele().empty()) << "no consent asked";
}

// One batch of every kind: the descriptions, the model as it comes out, what the read command then shows, and
// one Undo that gives the house back.
TEST(DateleElementului, SchimbarileSiAnularea) {
    teste::CasaDeModificat c;
    const simulata::Model inainte = c.gazda.Modelul();
    const std::string perete = casa::kPereteParterN;
    // The answer has to be set before the request that asks for consent. One yes covers the whole
    // batch.
    c.Raspunde(true);
    // The two classifications go to different systems, so the second must not replace the first.
    // Names are given in other letter case on purpose: "WALLS" is found in "uniclass", while the
    // same class asked of "Clasificare Kervo" is refused in the test above. The real property gets
    // the integer 3, which must be accepted and kept as 3.0.
    const rapidjson::Document r = c.ModificaJson(Cerere(
        teste::OperatiaPe("clasificare", perete, R"("clasa":"pe-int")") + "," +
        teste::OperatiaPe("clasificare", perete, R"("clasa":"WALLS","sistem":"uniclass")") + "," +
        teste::OperatiaPe("zona", casa::kZonaLiving, R"("nume":"Living și dining","numar":"001A")") + "," +
        teste::OperatiaPe("proprietate", perete, R"("proprietate":"rezistență la foc","valoare":"REI 90")") + "," +
        teste::OperatiaPe("proprietate", perete, R"("proprietate":"Grosime izolație","valoare":3)") + "," +
        teste::OperatiaPe("proprietate", perete, R"("proprietate":"Număr straturi","valoare":5)") + "," +
        teste::OperatiaPe("proprietate", perete, R"("proprietate":"Portant","valoare":false)") + "," +
        teste::OperatiaPe("proprietate", perete, R"("proprietate":"Clasă de reacție","valoare":"A2")") + "," +
        teste::OperatiaPe("proprietate", casa::kZonaLiving, R"("proprietate":"Încălzire în pardoseală","valoare":true)") + "," +
        // The longest name and number a zone takes.
        teste::OperatiaPe("zona", kBucatarie, R"("nume":")" + std::string(255, 'a') + R"(","numar":")" + std::string(31, '1') + "\"")));
    // Fatal, because a refused request answers without this list, and the lines below index into
    // it.
    ASSERT_TRUE(r.HasMember("schimbari"));
    EXPECT_EQ(r["facute"].GetInt(), 10);
    EXPECT_EQ(r["erori"].Size(), 0u);
    // In the order of the operations. The old value is quoted as the property's text and the new
    // one in the edit's own format, hence „0.08” beside „3.000000” and „true” beside „nu”. A
    // property without a value shows empty quotes.
    const char* descrieri[] = {
        "peretele 72A5008C…: clasificare → PE-INT Perete interior (Clasificare Kervo)",
        "peretele 72A5008C…: clasificare → EF_25_10 Walls (Uniclass)",
        "Zona 001 „Living”: nume → „Living și dining” număr → „001A”",
        "rezistență la foc: „EI 120” → „REI 90” (72A5008C…)",
        "Grosime izolație: „0.08” → „3.000000” (72A5008C…)",
        "Număr straturi: „4” → „5” (72A5008C…)",
        "Portant: „true” → „nu” (72A5008C…)",
        "Clasă de reacție: „A1” → „A2” (72A5008C…)",
        "Încălzire în pardoseală: „” → „da” (568BEA68…)",
    };
    // Nine of the ten sentences are compared; the tenth operation, on the kitchen, is checked
    // through the model further down. STREQ compares the characters, where EXPECT_EQ would compare
    // two pointers.
    for (rapidjson::SizeType i = 0; i < 9; ++i) EXPECT_STREQ(r["schimbari"][i]["descriere"].GetString(), descrieri[i]);
    // Ten operations leave one undo step, which is why a single undo at the end is enough.
    EXPECT_EQ(c.gazda.NumelePasilor().size(), 1u);

    // One item per system; the values written in their kinds, the default flag gone, the rest as it was.
    EXPECT_EQ(teste::Campurile(El(c, perete)),
              R"({"clasificari":[{"sistem":"Clasificare Kervo","cod":"PE-INT","nume":"Perete interior"},)"
              R"({"sistem":"Uniclass","cod":"EF_25_10","nume":"Walls"}],"proprietati":[)"
              R"({"nume":"Rezistență la foc","grup":"Pereți","valoare":"REI 90"},)"
              R"({"nume":"Transmitanță U","grup":"Pereți","valoare":"0,28 W/m²K"},)"
              R"({"nume":"Clasă de reacție","grup":"Pereți","valoare":"A2"},)"
              R"({"nume":"Grosime izolație","grup":"Pereți","tip":"real","valoare":3.0},)"
              R"({"nume":"Număr straturi","grup":"Pereți","valoare":5},{"nume":"Portant","grup":"Pereți","valoare":false},)"
              R"({"nume":"Suprafață netă","grup":"Pereți","tip":"real","calculata":true,"valoare":26.4},)"
              R"({"nume":"Materiale","grup":"Pereți","valoare":["Tencuială","Zidărie cărămidă","Polistiren expandat"]}]})");
    // 255 characters are kept whole, while 256 are refused in the test above; for the number the
    // limit lies between 31 and 32.
    EXPECT_EQ(El(c, kBucatarie).nume.InUtf8(), std::string(255, 'a'));
    EXPECT_EQ(El(c, kBucatarie).numar.InUtf8(), std::string(31, '1'));
    // The zone's name and number, and nothing else of it (its properties apart).
    simulata::Element zona = El(c, casa::kZonaLiving);
    // `zona` is a copy, so the fields put back below do not reach the model.
    EXPECT_EQ(zona.nume.InUtf8(), "Living și dining");
    EXPECT_EQ(zona.numar.InUtf8(), "001A");
    API_Guid living;
    living.DinText(casa::kZonaLiving);
    // Looked up in the copy taken before the batch, which `El` cannot do, as it reads only the
    // current model.
    const simulata::Element& inainte_zona = *inainte.elemente.Gaseste(living);
    zona.nume = inainte_zona.nume, zona.numar = inainte_zona.numar;
    // Taken before `tipizate` is put back on the next line; afterwards the text would no longer
    // hold the new heating value searched for below.
    const std::string campuri = teste::Campurile(zona);
    zona.tipizate = inainte_zona.tipizate;
    // With name, number and properties restored, a difference in any other compared field means
    // the edit touched too much.
    EXPECT_EQ(zona, inainte_zona);
    EXPECT_NE(campuri.find(R"({"nume":"Încălzire în pardoseală","grup":"Încăperi","tip":"da_nu","valoare":true})"), std::string::npos);

    // The read command sees the new values, the one no longer the default among them.
    const std::string citit = c.Ruleaza("elemente", R"({"guiduri":[")" + perete + R"("],"proprietati":true})");
    EXPECT_NE(citit.find(R"("clasificari":[{"sistem":"Clasificare Kervo","cod":"PE-INT","nume":"Perete interior"},)"
                         R"({"sistem":"Uniclass","cod":"EF_25_10","nume":"Walls"}])"),
              std::string::npos)
        << citit;
    // Here the number is text: 3 is stored as 3.0, described as 3.000000 and read as "3".
    // Searching both properties as one piece also proves that no default flag follows "A2".
    EXPECT_NE(citit.find(R"({"nume":"Clasă de reacție","valoare":"A2"},{"nume":"Grosime izolație","valoare":"3"},)"),
              std::string::npos)
        << citit;

    ASSERT_TRUE(c.gazda.Anuleaza());
    // Equality with the first copy also covers what the batch removed or added, such as the
    // default flag and the heating value.
    EXPECT_EQ(c.gazda.Modelul(), inainte);
}

}  // namespace

// The one parameter reader: each type against every kind of JSON value, the ranges checked before narrowing,
// the defaults of the lenient reading and the messages of the strict one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "json/Eroare.hpp"
#include "json/Parametri.hpp"

namespace {

using comenzi::Citire;
using comenzi::ObiectJson;
using comenzi::Parametri;
using namespace std::string_literals;

// The message of the Eroare that `citeste` throws; "(nicio eroare)" when it throws none.
std::string Mesajul(const std::function<void()>& citeste) {
    try {
        // Only comenzi::Eroare is caught, so an exception of another type leaves the helper and
        // fails the test instead of being compared as a message.
        citeste();
    } catch (const comenzi::Eroare& eroare) {
        return eroare.what();
    }
    return "(nicio eroare)";
}

// Each row's value is wrapped as the member `v` and passed through all the typed readers. The
// lenient reading makes this possible: a mismatch gives nullopt instead of throwing, so one row
// can state the answer of each reader.
TEST(CititorJson, FiecareTipFataDeFiecareFelDeValoare) {
    struct Caz {
        const char* valoare;  // of the member `v`; nullptr: no member at all
        // False for a missing member and for null alike; any other value counts as present, even
        // one that no typed reader accepts as its own.
        bool are;
        std::optional<bool> bool_;
        // Intreg reads 32 bits unless told otherwise, so 2147483648 is nullopt here while `numar`
        // still holds it.
        std::optional<std::int32_t> intreg;
        std::optional<double> numar;
        std::optional<std::string> text;
    };
    const std::nullopt_t nu = std::nullopt;
    // The lowest 32-bit value is written as -2147483647 - 1 because the literal 2147483648 does
    // not fit an int, and its negation would have a wider type.
    const Caz cazuri[] = {
        {nullptr, false, nu, nu, nu, nu},
        {"null", false, nu, nu, nu, nu},
        {"true", true, true, nu, nu, nu},
        {"false", true, false, nu, nu, nu},
        {"7", true, nu, 7, 7.0, nu},
        {"-7", true, nu, -7, -7.0, nu},
        {"7.0", true, nu, nu, 7.0, nu},  // a fraction or an exponent makes no integer
        {"3e0", true, nu, nu, 3.0, nu},
        {"7.5", true, nu, nu, 7.5, nu},
        {"-2147483648", true, nu, -2147483647 - 1, -2147483648.0, nu},
        {"2147483648", true, nu, nu, 2147483648.0, nu},
        {"18446744073709551615", true, nu, nu, 18446744073709551615.0, nu},
        {"\"7\"", true, nu, nu, nu, "7"},
        {"\"true\"", true, nu, nu, nu, "true"},
        {"\"\"", true, nu, nu, nu, ""},
        {R"("a\u0000b")", true, nu, nu, nu, "a\0b"s},  // every byte, the NUL too
        {"[]", true, nu, nu, nu, nu},
        {"{}", true, nu, nu, nu, nu},
    };
    for (const auto& caz : cazuri) {
        // The row without a member becomes a plain {}, since a null pointer must not be appended
        // to a string. The s suffix makes the first piece a std::string, so that + joins texts.
        const std::string text = caz.valoare == nullptr ? "{}" : "{\"v\":"s + caz.valoare + "}";
        const Parametri p(text, Citire::Ingaduitoare);
        EXPECT_EQ(p.Are("v"), caz.are) << text;
        EXPECT_EQ(p.Bool("v"), caz.bool_) << text;
        EXPECT_EQ(p.Intreg("v"), caz.intreg) << text;
        EXPECT_EQ(p.Numar("v"), caz.numar) << text;
        EXPECT_EQ(p.Text("v"), caz.text) << text;
        // Objects and lists have no column: exactly one row of the table may give each, and it is
        // recognised by its whole text.
        EXPECT_EQ(p.Obiect("v").has_value(), text == R"({"v":{}})") << text;
        EXPECT_EQ(p.Lista("v").has_value(), text == R"({"v":[]})") << text;
    }
}

// In the lenient reading a wrong type and a missing member look the same to the caller, both
// nullopt. The defaults for the quoted numbers differ from their digits: "3" must give 4 and 2.5,
// so a reader that converted text to numbers would fail.
TEST(CititorJson, IngaduitorUnMembruGresitDaImplicitul) {
    const Parametri p(R"({"b":1,"i":"3","n":"3","t":5,"o":[],"l":{},"z":null,"i2":11,"n2":-0.5})",
                      Citire::Ingaduitoare);
    EXPECT_EQ(p.Bool("b").value_or(true), true);
    EXPECT_EQ(p.Intreg("i").value_or(4), 4);
    EXPECT_EQ(p.Numar("n").value_or(2.5), 2.5);
    EXPECT_EQ(p.Text("t").value_or("implicit"), "implicit");
    EXPECT_FALSE(p.Obiect("o"));
    EXPECT_FALSE(p.Lista("l"));
    EXPECT_EQ(p.Text("z").value_or("nul"), "nul");
    EXPECT_EQ(p.Text("lipsa").value_or("lipsa"), "lipsa");
    // Out of its range is as wrong as of another type.
    EXPECT_EQ(p.Intreg("i2", 1, 10).value_or(5), 5);
    // -0.5 is a proper number and is refused only by the lower bound 0.0, which leaves the default
    // 0.25.
    EXPECT_EQ(p.Numar("n2", 0.0, 1.0).value_or(0.25), 0.25);
    // The first of two members with one name counts.
    EXPECT_EQ(Parametri(R"({"a":1,"a":"doi"})", Citire::Stricta).Intreg("a"), 1);
}

// The strict reading throws for a wrong type or range but still returns nullopt for a missing or
// null member; the last rows hold that difference.
TEST(CititorJson, StrictUnMembruGresitAruncaMesajulLui) {
    const Parametri p(R"({"b":1,"i":"3","i2":11,"i3":3.5,"n":"x","n2":-1,"n3":6,"n4":0.2,"t":5,"o":[],"l":{},)"
                      R"("z":null,"a":{"b":[1,"x"]},"e":[{"g":1}]})",
                      Citire::Stricta);
    // The message follows the bounds that were given: a lower one alone reads "cel puțin", both
    // read "de la ... la", and a lower bound at the lowest double counts as none, leaving "cel
    // mult 5,5". Fractions are written with a decimal comma. For integers the range is named even
    // when the type is what is wrong, so "3" and 11 get the same sentence.
    const struct {
        std::function<void()> citeste;
        const char* mesaj;
    } cazuri[] = {
        {[&] { p.Bool("b"); }, "`b` trebuie să fie true sau false"},
        {[&] { p.Intreg("i", 1, 10); }, "`i` trebuie să fie un număr întreg de la 1 la 10"},
        {[&] { p.Intreg("i2", 1, 10); }, "`i2` trebuie să fie un număr întreg de la 1 la 10"},
        {[&] { p.Intreg("i3"); }, "`i3` trebuie să fie un număr întreg de la -2147483648 la 2147483647"},
        {[&] { p.Numar("n"); }, "`n` trebuie să fie un număr"},
        {[&] { p.Numar("n2", 0.0); }, "`n2` trebuie să fie un număr de cel puțin 0"},
        {[&] { p.Numar("n3", -std::numeric_limits<double>::max(), 5.5); }, "`n3` trebuie să fie un număr de cel mult 5,5"},
        {[&] { p.Numar("n4", 0.3, 10.0); }, "`n4` trebuie să fie un număr de la 0,3 la 10"},
        {[&] { p.Text("t"); }, "`t` trebuie să fie un text"},
        {[&] { p.Obiect("o"); }, "`o` trebuie să fie un obiect"},
        {[&] { p.Lista("l"); }, "`l` trebuie să fie o listă"},
        // Nested members and elements are named by their place.
        {[&] { p.Obiect("a")->Lista("b")->Intreg(1); },
         "`a.b[1]` trebuie să fie un număr întreg de la -2147483648 la 2147483647"},
        {[&] { p.Lista("e")->Obiect(0)->Text("g"); }, "`e[0].g` trebuie să fie un text"},
        // Missing or null is no error: the caller's default holds.
        {[&] { EXPECT_EQ(p.Intreg("z", 1, 10).value_or(3), 3); }, "(nicio eroare)"},
        {[&] { EXPECT_EQ(p.Text("lipsa").value_or("x"), "x"); }, "(nicio eroare)"},
        {[&] { EXPECT_EQ(p.Lista("a")->Marime(), 0u); }, "`a` trebuie să fie o listă"},
    };
    // The lambdas run only here, inside Mesajul. The rows that expect no error check the default
    // with an EXPECT of their own; in the row for `a`, Lista throws before Marime is reached.
    for (const auto& caz : cazuri) EXPECT_EQ(Mesajul(caz.citeste), caz.mesaj);
}

// The Cere readers have no default to fall back on, so the lenient reading throws just as the
// strict one does, with the same text.
TEST(CititorJson, CerutAruncaInAmbeleCitiri) {
    for (const Citire citire : {Citire::Ingaduitoare, Citire::Stricta}) {
        const Parametri p(R"({"t":5,"z":null,"l":"x","i":0,"o":{"k":true}})", citire);
        // Missing and null both say "lipsește", while a wrong type names the type needed. A
        // message given by the caller replaces either one: `l` is a text and `lipsa` is absent,
        // yet both report the caller's sentence, as does 0 against the range 1 to 100.
        const struct {
            std::function<void()> citeste;
            const char* mesaj;
        } cazuri[] = {
            {[&] { p.CereText("lipsa"); }, "lipsește `lipsa`"},
            {[&] { p.CereText("z"); }, "lipsește `z`"},
            {[&] { p.CereText("t"); }, "`t` trebuie să fie un text"},
            {[&] { p.CereLista("l", "parametri invalizi: lipseste lista `l`"); }, "parametri invalizi: lipseste lista `l`"},
            {[&] { p.CereLista("lipsa", "parametri invalizi: lipseste lista `lipsa`"); },
             "parametri invalizi: lipseste lista `lipsa`"},
            {[&] { p.CereIntreg("i", 1, 100, "`i` = câte copii, de la 1 la 100"); }, "`i` = câte copii, de la 1 la 100"},
            {[&] { p.CereNumar("t", 0.0, 3.0); }, "`t` trebuie să fie un număr de la 0 la 3"},
            {[&] { p.CereObiect("o").CereBool("lipsa"); }, "lipsește `o.lipsa`"},
            {[&] { EXPECT_TRUE(p.CereObiect("o").CereBool("k")); }, "(nicio eroare)"},
        };
        for (const auto& caz : cazuri) EXPECT_EQ(Mesajul(caz.citeste), caz.mesaj) << static_cast<int>(citire);
    }
}

TEST(CititorJson, RadacinaCareNuEObiect) {
    // The brackets are balanced, so this text can be refused only for how deep it nests.
    const std::string prea_adanc = "{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}";
    // The texts fail for different reasons: some are no JSON, some are valid JSON whose root is no
    // object, and two hold a number too large for a double. Such a number refuses the whole text
    // even when it sits inside a list.
    for (const std::string& text : {"[]"s, "nu e json"s, "5"s, ""s, "null"s, "{\"a\":1e400}"s, "{\"a\":[-18446744e308]}"s,
                                   prea_adanc}) {
        for (const Citire citire : {Citire::Ingaduitoare, Citire::Stricta}) {
            EXPECT_EQ(Mesajul([&] { Parametri p(text, citire); }), "parametri invalizi") << text.substr(0, 20);
        }
        // Any text at all reads as an empty object, where every member gives its default.
        const auto oricare = Parametri::OriceText(text);
        // EsteObiect keeps the difference that the other calls hide: the text was not an object,
        // although Json writes it as {}.
        EXPECT_FALSE(oricare.EsteObiect());
        EXPECT_EQ(oricare.Text("a").value_or("implicit"), "implicit");
        EXPECT_EQ(oricare.Json(), "{}");
        // Accepting any text moves the error, it does not remove it: a required list still throws,
        // with the caller's message.
        EXPECT_EQ(Mesajul([&] { oricare.CereLista("elemente", "fara lista"); }), "fara lista");
    }
}

// The pairs sit on both sides of a limit: 9223372036854775807 is the last 64-bit signed value and
// the next number up must give nullopt, not wrap to a negative one.
TEST(CititorJson, IntregiiSuntVerificatiIn64DeBitiInainteDeIngustare) {
    const Parametri p(R"({"max":9223372036854775807,"peste":9223372036854775808,"min":-9223372036854775808,)"
                      R"("u32":4294967295,"u32_peste":4294967296,"neg":-1,"scurt":65541})",
                      Citire::Ingaduitoare);
    EXPECT_EQ(p.Intreg<std::int64_t>("max"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(p.Intreg<std::int64_t>("min"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(p.Intreg<std::int64_t>("peste"), std::nullopt);
    EXPECT_EQ(p.Intreg<std::uint32_t>("u32"), 4294967295u);
    // 4294967296 would become 0 if cut to 32 bits, and the -1 below would become 4294967295; both
    // must be refused before the conversion.
    EXPECT_EQ(p.Intreg<std::uint32_t>("u32_peste"), std::nullopt);
    EXPECT_EQ(p.Intreg<std::uint32_t>("neg"), std::nullopt);
    // 65541 is 5 once cut to 16 bits: it must fail the range, not wrap into it.
    EXPECT_EQ(p.Intreg<short>("scurt", 0, 10), std::nullopt);
    // With no range given, the limits of the type itself apply, and 65541 is above the 32767 of a
    // 16-bit short.
    EXPECT_EQ(p.Intreg<short>("scurt"), std::nullopt);
    EXPECT_EQ(Mesajul([&] { Parametri(R"({"p":9223372036854775808})", Citire::Stricta).Intreg<std::int64_t>("p"); }),
              "`p` trebuie să fie un număr întreg de la -9223372036854775808 la 9223372036854775807");
}

TEST(CititorJson, NumereleNefiniteNuSuntNumere) {
    // The parser takes no NaN or infinity, but a reader may be given a value built in memory.
    rapidjson::Document document;
    document.SetObject();
    document.AddMember("inf", std::numeric_limits<double>::infinity(), document.GetAllocator());
    document.AddMember("nan", std::nan(""), document.GetAllocator());
    document.AddMember("mare", 1e308, document.GetAllocator());
    // ObiectJson is built straight on the document, so no text is parsed and the infinity and the
    // NaN reach the reader.
    const ObiectJson ingaduitor(document, Citire::Ingaduitoare);
    EXPECT_EQ(ingaduitor.Numar("inf"), std::nullopt);
    EXPECT_EQ(ingaduitor.Numar("nan"), std::nullopt);
    // Large but finite still counts as a number: the check is on being finite, not on size.
    EXPECT_EQ(ingaduitor.Numar("mare"), 1e308);
    const ObiectJson strict(document, Citire::Stricta);
    EXPECT_EQ(Mesajul([&] { strict.Numar("inf"); }), "`inf` trebuie să fie un număr");
    // NaN compares false with both bounds, so a test for "below the minimum or above the maximum"
    // alone would let it through.
    EXPECT_EQ(Mesajul([&] { strict.Numar("nan", 0.0, 1.0); }), "`nan` trebuie să fie un număr de la 0 la 1");
}

TEST(CititorJson, TextulLungTaiatLaGranitaUnuiCaracter) {
    const Parametri p(R"({"t":"ăîș","casa":"a🏠b"})", Citire::Stricta);
    // The limit counts bytes of UTF-8: ă, î and ș take two each, the house takes four. With 5
    // bytes "ăîș" would be cut inside ș, so the text falls back to the 4 bytes of "ăî"; with 4
    // bytes "a🏠b" keeps only "a".
    const struct {
        const char* cheie;
        std::size_t maxim;
        std::string text;
    } cazuri[] = {
        {"t", 6, "ăîș"}, {"t", 100, "ăîș"}, {"t", 5, "ăî"}, {"t", 4, "ăî"}, {"t", 3, "ă"}, {"t", 1, ""},
        {"t", 0, ""},    {"casa", 4, "a"},  {"casa", 5, "a🏠"}, {"casa", 6, "a🏠b"},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(p.Text(caz.cheie, caz.maxim), caz.text) << caz.cheie << " " << caz.maxim;
        EXPECT_EQ(p.CereText(caz.cheie, {}, caz.maxim), caz.text) << caz.cheie << " " << caz.maxim;
    }
    // Elements of a list obey the same rule: "ăă" has 4 bytes, and a limit of 3 leaves one whole
    // letter.
    EXPECT_EQ(Parametri(R"({"l":["ăă"]})", Citire::Stricta).Lista("l")->Text(0, 3), "ă");
}

TEST(CititorJson, ObiecteSiListeImbricate) {
    const Parametri p(R"({"elemente":[{"guid":"G1","nivel":"rosu"},"G2",{"guid":7},null,[1,2.5,true]],)"
                      R"("setari":{"etaj":{"nume":"Parter","cota":-0.5}}})",
                      Citire::Ingaduitoare);
    const comenzi::ListaJson elemente = p.CereLista("elemente");
    // An ASSERT, because the lines below index up to element 4 and must not run on a shorter list.
    ASSERT_EQ(elemente.Marime(), 5u);
    EXPECT_EQ(elemente.Obiect(0)->Text("guid"), "G1");
    EXPECT_EQ(elemente.Obiect(0)->Text("nivel"), "rosu");
    EXPECT_EQ(elemente.Text(1), "G2");
    EXPECT_FALSE(elemente.Obiect(1));
    EXPECT_EQ(elemente.Obiect(2)->Text("guid"), std::nullopt);
    EXPECT_FALSE(elemente.Obiect(3));
    EXPECT_EQ(elemente.Text(3), std::nullopt);
    const auto numere = elemente.Lista(4);
    ASSERT_TRUE(numere);
    EXPECT_EQ(numere->Intreg(0), 1);
    EXPECT_EQ(numere->Numar(1), 2.5);
    EXPECT_EQ(numere->Bool(2), true);
    EXPECT_EQ(numere->Intreg(1), std::nullopt);

    // The reader for `setari` is a temporary that is gone after this statement, so the inner
    // reader must not depend on it.
    const auto etaj = p.Obiect("setari")->Obiect("etaj");
    ASSERT_TRUE(etaj);
    EXPECT_EQ(etaj->Text("nume"), "Parter");
    EXPECT_EQ(etaj->Numar("cota", -10.0, 10.0), -0.5);
    EXPECT_EQ(p.Obiect("lipsa"), std::nullopt);
    EXPECT_EQ(p.Lista("setari"), std::nullopt);
}

TEST(CititorJson, ObiectulCaTextCompactCuNumereleIntregi) {
    const Parametri p(R"( {"a": [1, {"b": "ș\"\n"}], "x": 0.1234567890123, "m": 1e300} )", Citire::Stricta);
    // Spaces outside strings go, ș stays unescaped, the quote and the newline stay escaped, and
    // the numbers keep their digits and exponent.
    EXPECT_EQ(p.Json(), R"({"a":[1,{"b":"ș\"\n"}],"x":0.1234567890123,"m":1e300})");
    EXPECT_EQ(p.Lista("a")->Obiect(1)->Json(), R"({"b":"ș\"\n"})");
}

TEST(CititorJson, MembrulCaAtare) {
    const Parametri p(R"({"a":null,"b":false})", Citire::Stricta);
    // Membru tells null from missing, which Are does not: a null member gives a valid pointer, a
    // missing one nullptr.
    ASSERT_NE(p.Membru("a"), nullptr);
    EXPECT_TRUE(p.Membru("a")->IsNull());
    EXPECT_FALSE(p.Are("a"));
    // Are asks about presence, not truth, so a member holding false is there.
    EXPECT_TRUE(p.Are("b"));
    EXPECT_EQ(p.Membru("c"), nullptr);
}

}  // namespace

// The one reply builder: the bytes of every kind of value, nested objects and arrays, and the same bytes as the
// writers it is built on.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "json/Raspuns.hpp"

namespace {

using comenzi::Raspuns;
using namespace std::string_literals;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Runs each case against the exact text it must produce and then hands the same text to a parser.
// Decimals round half away from zero, so 2.5 with 0 places gives 3.0 and 1.0005 with 3 places
// gives 1.001. A whole number written through Rotunjit or Numar still keeps its ".0", while NaN
// and either infinity become null, because JSON has no form for them.
TEST(Raspuns, FiecareFelDeValoare) {
    const struct {
        std::function<void(Raspuns&)> scrie;
        std::string json;
    } cazuri[] = {
        {[](Raspuns&) {}, "{}"},
        {[](Raspuns& r) { r.Intreg("min", std::numeric_limits<std::int32_t>::min()).Intreg("max", 2147483647); },
         R"({"min":-2147483648,"max":2147483647})"},
        {[](Raspuns& r) { r.Rotunjit("a", 2.5, 0).Rotunjit("b", 1.0005, 3).Rotunjit("c", 7, 2).Rotunjit("d", 1e300, 10); },
         R"({"a":3.0,"b":1.001,"c":7.0,"d":1e300})"},
        {[](Raspuns& r) { r.Rotunjit("nan", std::nan(""), 2).Rotunjit("inf", -kInf, 0).Numar("n", kInf); },
         R"({"nan":null,"inf":null,"n":null})"},
        {[](Raspuns& r) { r.Numar("a", 2.00004).Numar("b", 2.00005).Numar("c", -0.00001).Numar("d", 12); },
         R"({"a":2.0,"b":2.0001,"c":-0.0,"d":12.0})"},
        {[](Raspuns& r) { r.Bool("da", true).Bool("nu", false); }, R"({"da":true,"nu":false})"},
        {[](Raspuns& r) { r.Text("t", "a\"b\\c\t\x01" "ă/"s).Text("nul", "a\0b"s).Text("gol", ""); },
         R"({"t":"a\"b\\c\t\u0001ă/","nul":"a\u0000b","gol":""})"},
        {[](Raspuns& r) { r.Text("u", GS::UniString(u"Școală 🏠")).Text("g", GS::UniString()); },
         R"({"u":"Școală 🏠","g":""})"},
        {[](Raspuns& r) { r.Texte("d", {"A", "b\"c", ""}).Texte("gol", {}); }, R"({"d":["A","b\"c",""],"gol":[]})"},
        {[](Raspuns& r) { r.Null("dosar").Json("rezultat", R"({"a":[1,2]})").Json("n", "null"); },
         R"({"dosar":null,"rezultat":{"a":[1,2]},"n":null})"},
        // A key is escaped like a text.
        {[](Raspuns& r) { r.Intreg("c\"h\n", 1); }, R"({"c\"h\n":1})"},
    };
    // Each case gets its own builder, so the text that Gata returns holds only that case's
    // members. A case that adds nothing still yields the two braces.
    for (const auto& caz : cazuri) {
        Raspuns raspuns;
        caz.scrie(raspuns);
        const std::string json = raspuns.Gata();
        EXPECT_EQ(json, caz.json);
        rapidjson::Document document;
        // The comparison above proves the bytes; the parser proves that those bytes are valid
        // JSON, which a mistake repeated in the expected text would hide.
        EXPECT_FALSE(document.Parse(json.data(), json.size()).HasParseError()) << json;
    }
}

// Callbacks fill a nested object or list through the builder reference they receive, and the
// builder puts the brackets and commas around them. An empty callback must still leave {} or [],
// also at the bottom of several levels.
TEST(Raspuns, ObiecteSiListeImbricate) {
    const std::vector<std::string> dosare = {"Planuri", "Parter"};
    const std::string json =
        Raspuns()
            .Obiect("proiect", [](Raspuns& p) { p.Text("nume", "Casa").Bool("nesalvat", false); })
            .Obiect("gol", [](Raspuns&) {})
            .Lista("puncte",
                   [](Raspuns& l) {
                       // Inside a list the calls take no key. The first inner list turns 1.0005
                       // into 1.001 and infinity into null, so a value with no JSON form keeps its
                       // place in the list instead of shifting the ones after it.
                       l.Lista([](Raspuns& p) { p.Rotunjit(1.0005, 3).Rotunjit(kInf, 3); });
                       l.Lista([](Raspuns&) {});
                   })
            .Lista("vederi",
                   [&](Raspuns& l) {
                       // An object opened as a list element goes back to keyed calls, and the list
                       // goes on with bare ones once the callback ends.
                       l.Obiect([&](Raspuns& v) { v.Intreg("id", 1).Texte("dosar", dosare); });
                       // Numar keeps four decimals, so 0.33333 comes out as 0.3333. The mixed
                       // kinds in a row show that the comma does not depend on the kind of the
                       // value before it.
                       l.Text("x").Text(GS::UniString(u"ș")).Intreg(-3).Numar(0.33333).Bool(true).Null();
                   })
            .Obiect("a", [](Raspuns& a) { a.Obiect("b", [](Raspuns& b) { b.Lista("c", [](Raspuns&) {}); }); })
            .Gata();
    EXPECT_EQ(json, R"({"proiect":{"nume":"Casa","nesalvat":false},"gol":{},"puncte":[[1.001,null],[]],)"
                    R"("vederi":[{"id":1,"dosar":["Planuri","Parter"]},"x","ș",-3,0.3333,true,null],)"
                    R"("a":{"b":{"c":[]}}})");
}

// The replies the handlers wrote before the builder, with the bytes they wrote.
TEST(Raspuns, AceleasiOctetiCaRaspunsurileDeDinainte) {
    EXPECT_EQ(Raspuns().Bool("permis", false).Gata(), R"({"permis":false})");
    EXPECT_EQ(Raspuns().Bool("deschis", true).Text("proiect", "Casa").Text("nota", "era deja deschis").Gata(),
              R"({"deschis":true,"proiect":"Casa","nota":"era deja deschis"})");
    EXPECT_EQ(Raspuns().Bool("importat", true).Text("modul", "a\"b\\c.mod").Gata(),
              R"({"importat":true,"modul":"a\"b\\c.mod"})");
    // "selecteaza" printed its reply with "%d" and "true"/"false".
    char tiparit[128];
    // The boolean goes in as the text "false" through %s, since printf has no boolean format. The
    // finished line is well under the 128 bytes of the buffer.
    std::snprintf(tiparit, sizeof tiparit, "{\"selectate\":%d,\"negasite\":%d,\"etaj\":%d,\"zoom\":%s}", 2000, 0, -1,
                  "false");
    EXPECT_EQ(Raspuns().Intreg("selectate", 2000).Intreg("negasite", 0).Intreg("etaj", -1).Bool("zoom", false).Gata(),
              tiparit);
}

// A member and an element go through two writers each (ScrieCheie* and ScrieValoare*): the value's bytes must
// be the same either way.
TEST(Raspuns, ElementulSiMembrulAuAceiasiOcteti) {
    // Picks the numbers where rounding or formatting can differ: both zeros, halves at the fourth
    // decimal, and 1e300, which overflows when multiplied by 10^10.
    const double numere[] = {0.0,     -0.0,  0.00005, -0.00005,     1.23456, 2.00004, 1e21,
                             1.5e25, 1e300, -1e300,  0.1234567890123, std::nan(""), kInf};
    // The s suffix keeps the zero byte inside "a\0b"; a plain literal would stop at it. The 3000
    // quotes double in size once they are escaped.
    const std::string texte[] = {"", "Școală 🏠", "\b\f\n\r\t\x1F\x7F", "a\0b"s, std::string(3000, '"')};
    // Writes one value twice, first as the member "v" and then as the single element of the list
    // "v". The bytes cut out of the first reply build the expected text of the second, so no
    // expected value has to be spelled out for each input.
    const auto la_fel = [](const std::function<void(Raspuns&)>& membru, const std::function<void(Raspuns&)>& element) {
        Raspuns cu_cheie;
        membru(cu_cheie);
        const std::string json = cu_cheie.Gata();
        // The opening {"v": takes 5 characters and the closing brace 1, hence size - 6. For
        // {"v":true}, 10 characters long, this takes 4 from position 5, which is true. A callback
        // must therefore use exactly the key "v" and add nothing else.
        const std::string valoare = json.substr(5, json.size() - 6);  // {"v":...}
        EXPECT_EQ(Raspuns().Lista("v", element).Gata(), "{\"v\":[" + valoare + "]}");
    };
    for (const double x : numere) {
        for (const int n : {0, 3, 4, 10}) la_fel([&](Raspuns& r) { r.Rotunjit("v", x, n); }, [&](Raspuns& r) { r.Rotunjit(x, n); });
        la_fel([&](Raspuns& r) { r.Numar("v", x); }, [&](Raspuns& r) { r.Numar(x); });
    }
    for (const std::string& text : texte) {
        la_fel([&](Raspuns& r) { r.Text("v", text); }, [&](Raspuns& r) { r.Text(text); });
        const GS::UniString u = GS::UniString::DinUtf8(text);
        la_fel([&](Raspuns& r) { r.Text("v", u); }, [&](Raspuns& r) { r.Text(u); });
        // Texte writes a whole list under a key, so its counterpart as an element is an inner list
        // filled by two Text calls. Both must give the same bracketed pair.
        la_fel([&](Raspuns& r) { r.Texte("v", {text, text}); }, [&](Raspuns& r) { r.Lista([&](Raspuns& l) { l.Text(text).Text(text); }); });
    }
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit in an
    // int, so negating that literal would not give an int.
    la_fel([](Raspuns& r) { r.Intreg("v", -2147483647 - 1); }, [](Raspuns& r) { r.Intreg(-2147483647 - 1); });
    la_fel([](Raspuns& r) { r.Bool("v", false); }, [](Raspuns& r) { r.Bool(false); });
    la_fel([](Raspuns& r) { r.Null("v"); }, [](Raspuns& r) { r.Null(); });
}

}  // namespace

#include <gtest/gtest.h>

#include "json/ParseazaJson.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

TEST(ParseazaJson, LimiteDeAdancimeSiFormaIntreaga) {
    rapidjson::Document document;
    EXPECT_TRUE(comenzi::ParseazaJson(" {\"a\":[1,{\"b\":\"ș\"}]} \n", document));
    ASSERT_TRUE(document.IsObject());
    EXPECT_STREQ(document["a"][1]["b"].GetString(), "ș");

    const std::string adanc_permis = std::string(256, '[') + std::string(256, ']');
    const std::string prea_adanc = std::string(257, '[') + std::string(257, ']');
    const std::string foarte_adanc = std::string(1000000, '[');
    const std::pair<std::string, bool> cazuri[] = {
        {adanc_permis, true},
        {prea_adanc, false},
        {foarte_adanc, false},  // no recursion: a million brackets neither crash nor pass
        {"{} {}", false},
        {std::string("{}\0x", 4), false},
        {"", false},
        {"{\"a\":1,}", false},
        {"nul", false},
    };
    for (const auto& [text, reusit] : cazuri) {
        EXPECT_EQ(comenzi::ParseazaJson(text, document), reusit) << text.substr(0, 20);
        if (!reusit) {
            EXPECT_TRUE(document.IsNull());
        }
    }
}

// Strings and keys must be valid UTF-8 once their escapes are decoded, unless any bytes are allowed.
TEST(ParseazaJson, TexteleSuntUtf8Valid) {
    struct Caz {
        const char* nume;
        std::string text;
        bool utf8;  // parses when UTF-8 is asked
    };
    const Caz cazuri[] = {
        {"diacritice si escape-uri", R"({"ș":"\u0219\ud83c\udfe0\u0000"})", true},
        {"octet FF", "{\"a\":\"x\xFF\"}", false},
        {"forma prea lunga in cheie", "{\"\xC0\xAF\":1}", false},
        {"surogat codat", "[\"\xED\xA0\x80\"]", false},
        {"secventa trunchiata", "[\"\xE2\x82\"]", false},
        {"surogat jos singur, ca escape", R"(["\udc00"])", false},
        {"cheie cu surogat jos singur", R"({"\udfff":1})", false},
    };
    rapidjson::Document document;
    for (const auto& caz : cazuri) {
        EXPECT_EQ(comenzi::ParseazaJson(caz.text, document), caz.utf8) << caz.nume;
        EXPECT_TRUE(comenzi::ParseazaJson(caz.text, document, comenzi::TexteJson::OriceOcteti)) << caz.nume;
    }
    // What is not a string is no text to allow: a stray byte is still bad JSON.
    EXPECT_FALSE(comenzi::ParseazaJson("[1]\xFF", document, comenzi::TexteJson::OriceOcteti));
    EXPECT_FALSE(comenzi::ParseazaJson("[\xC8\x99]", document, comenzi::TexteJson::OriceOcteti));
}

// Each number is the one its digits name, also where RapidJSON's own conversion fails: a zero with a large
// exponent (undefined behaviour in its full-precision path), a number beyond a double's range (there an
// infinity), and the digits that its normal path rounds wrongly.
TEST(ParseazaJson, NumereleSuntCeleScrise) {
    constexpr double kInfinit = std::numeric_limits<double>::infinity();
    const std::pair<const char*, double> reale[] = {
        {"0E92", 0.0},
        {"0e-100", 0.0},
        {"0.000e250", 0.0},
        {"-0.0E+37", -0.0},
        {"1e-400", 0.0},
        {"-2.5e-330", -0.0},
        {"0.0000001e-320", 0.0},
        {"18446744e308", kInfinit},
        {"-1.0e309", -kInfinit},
        {"1e309", kInfinit},
        {"-2E+400", -kInfinit},
        {"0e309", 0.0},
        {"-0.5e99999999999", -kInfinit},
        // Exponents at the edge of a 64-bit integer: the place of the first digit is counted without overflow.
        {"10e9223372036854775807", kInfinit},
        {"-99e9223372036854775807", -kInfinit},
        {"0.001e-9223372036854775808", 0.0},
        {"0.5e-9223372036854775807", 0.0},
        {"10e-9223372036854775808", 0.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"9.2233720368547758e18", 9.2233720368547758e18},
        {"4.4501477170144023e-308", 4.4501477170144023e-308},
        {"9.87654321987654321e100", 9.87654321987654321e100},
        {"18446744073709551616", 18446744073709551616.0},
        {"-9223372036854775809", -9223372036854775809.0},
        {"1.0", 1.0},
    };
    rapidjson::Document document;
    for (const auto& [text, valoare] : reale) {
        ASSERT_TRUE(comenzi::ParseazaJson(text, document)) << text;
        ASSERT_TRUE(document.IsDouble()) << text;
        EXPECT_EQ(document.GetDouble(), valoare) << text;
        EXPECT_EQ(std::signbit(document.GetDouble()), std::signbit(valoare)) << text;
    }
    ASSERT_TRUE(comenzi::ParseazaJson("[-0,7,-2147483649,18446744073709551615,-9223372036854775808]", document));
    EXPECT_TRUE(document[0].IsInt() && document[0].GetInt() == 0);
    EXPECT_TRUE(document[1].IsUint() && document[1].IsInt() && document[1].GetInt() == 7);
    EXPECT_TRUE(!document[2].IsInt() && document[2].GetInt64() == -2147483649LL);
    EXPECT_TRUE(!document[3].IsInt64() && document[3].GetUint64() == 18446744073709551615ULL);
    EXPECT_TRUE(document[4].IsInt64() && document[4].GetInt64() == std::numeric_limits<std::int64_t>::min());
}

// RapidJSON's reader refuses an exponent beyond 308 (with the fraction's digits) and an integer part beyond a
// double's range: these are read by their value too, inside arrays and objects, while a text that only
// looks like such a number stays a text, and what is no number is still refused.
TEST(ParseazaJson, NumerelePesteCeleCitesteCititorulSuntInfinite) {
    constexpr double kInfinit = std::numeric_limits<double>::infinity();
    rapidjson::Document document;
    const std::string mare = "[" + std::string(1, '9') + std::string(400, '0') + ",-" + std::string(1, '1') +
                             std::string(310, '0') + ".5]";
    ASSERT_TRUE(comenzi::ParseazaJson(mare, document));
    EXPECT_EQ(document[0].GetDouble(), kInfinit);
    EXPECT_EQ(document[1].GetDouble(), -kInfinit);

    ASSERT_TRUE(comenzi::ParseazaJson(R"({"a":[1e400,"1e309\"e400",-0e400,2.5,7],"b\\":{"c":1E+309}})", document));
    EXPECT_EQ(document["a"][0].GetDouble(), kInfinit);
    EXPECT_EQ(std::string(document["a"][1].GetString()), "1e309\"e400");
    EXPECT_TRUE(document["a"][2].IsDouble() && document["a"][2].GetDouble() == 0.0 &&
                std::signbit(document["a"][2].GetDouble()));
    EXPECT_EQ(document["a"][3].GetDouble(), 2.5);
    EXPECT_TRUE(document["a"][4].IsInt() && document["a"][4].GetInt() == 7);
    EXPECT_EQ(document["b\\"]["c"].GetDouble(), kInfinit);

    for (const char* gresit : {"[1e309e5]", "[01e309]", "[1e309,]", "[1e]", "[-1e309.5]", "1e309 1"})
        EXPECT_FALSE(comenzi::ParseazaJson(gresit, document)) << gresit;
}

}  // namespace

namespace {

// The entries walked, each written back; "inf" for an infinite number, which JSON cannot write.
std::vector<std::string> Intrarile(std::string_view text, comenzi::ListaLasata lista) {
    std::vector<std::string> intrari;
    EXPECT_TRUE(comenzi::ParcurgeLista(text, lista, comenzi::TexteJson::Utf8, [&](const rapidjson::Value& v) {
        if (v.IsDouble() && std::isinf(v.GetDouble())) {
            intrari.push_back("inf");
            return true;
        }
        rapidjson::StringBuffer tampon;
        rapidjson::Writer<rapidjson::StringBuffer> scriitor(tampon);
        v.Accept(scriitor);
        intrari.emplace_back(tampon.GetString());
        return true;
    }));
    return intrari;
}

// A top-level list left out of the document is checked with the rest, stays in it empty, and is walked entry by
// entry from the text, whatever the entries are and however they are spaced; only the top-level member is.
TEST(ParseazaJson, ListaLasataSeCitesteIntrareCuIntrare) {
    const struct {
        std::string text;
        bool reusit;
        std::vector<std::string> intrari;
        std::string document;  // the document written back
    } cazuri[] = {
        {R"({"a":1,"elemente": [ {"t":"x","p":[1,2]} ,7,"s\u00e9", [1,[2]] ,null,true
            ,{}],"b":{"elemente":[1]}})",
         true, {R"({"t":"x","p":[1,2]})", "7", "\"sé\"", "[1,[2]]", "null", "true", "{}"},
         R"({"a":1,"elemente":[],"b":{"elemente":[1]}})"},
        {R"({"elemente":[]})", true, {}, R"({"elemente":[]})"},
        {R"({"elemente":[1],"elemente":[2,3]})", true, {"1"}, R"({"elemente":[],"elemente":[]})"},
        {R"({"elemente":{"x":[1]},"y":[2]})", true, {}, R"({"elemente":{"x":[1]},"y":[2]})"},
        {R"([{"elemente":[1]}])", true, {}, R"([{"elemente":[1]}])"},
        {R"({"elemente":[1e400,2]})", true, {"inf", "2"}, R"({"elemente":[]})"},
        {"{\"elemente\":[\"\xC3\"]}", false, {}, ""},
        {R"({"elemente":[)" + std::string(255, '[') + std::string(255, ']') + "]}", false, {}, ""},
        {R"({"elemente":[1,]})", false, {}, ""},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.text.substr(0, 60));
        std::string text = caz.text;
        rapidjson::Document document;
        comenzi::ListaLasata lista;
        ASSERT_EQ(comenzi::ParseazaJsonFaraLista(text, document, "elemente", lista, comenzi::TexteJson::Utf8,
                                                 comenzi::kMarimeMaximaJson),
                  caz.reusit);
        if (!caz.reusit) {
            EXPECT_TRUE(document.IsNull());
            continue;
        }
        rapidjson::StringBuffer tampon;
        rapidjson::Writer<rapidjson::StringBuffer> scriitor(tampon);
        document.Accept(scriitor);
        EXPECT_EQ(std::string(tampon.GetString()), caz.document);
        EXPECT_EQ(Intrarile(text, lista), caz.intrari);
    }
}

}  // namespace

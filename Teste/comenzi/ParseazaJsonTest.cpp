#include <gtest/gtest.h>

#include "json/ParseazaJson.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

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
    // The reader's own limits stay: an exponent beyond what a double can hold for any digits.
    EXPECT_FALSE(comenzi::ParseazaJson("1e400", document));
    EXPECT_FALSE(comenzi::ParseazaJson("0e400", document));
}

}  // namespace

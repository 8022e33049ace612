/*
 * Checks the functions that write a single JSON value, with or without its key, straight into the
 * reply writer. Most cases pass a callback to Obiect, which opens an object, lets the callback add
 * members, closes it and returns the text. That text is compared byte for byte where the format
 * matters, and parsed back where the value must survive the trip. The case for text written in
 * pieces drives a writer of its own, because it needs values inside an array as well as under a
 * key.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Comun/Json.hpp"
#include "json/ScrieCheie.hpp"
#include "json/Utf8DinUniString.hpp"

namespace {

// One reply object, written as every handler writes it, with the members that `scrie` adds.
std::string Obiect(const std::function<void(comenzi::Scriitor&)>& scrie) {
    // The writer keeps writing into this buffer, so the buffer is declared first and outlives it.
    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    scriitor.StartObject();
    scrie(scriitor);
    scriitor.EndObject();
    // The writer counts as complete only when the root object is closed, so a callback that leaves
    // a nested object or array open fails here.
    EXPECT_TRUE(scriitor.IsComplete());
    return tampon.GetString();
}

TEST(ScrieCheie, RotunjesteLaJumatateDeparteDeZero) {
    constexpr double kInfinit = std::numeric_limits<double>::infinity();
    struct Caz {
        double x;
        int n;
        const char* scris;
    };
    const Caz cazuri[] = {
        {2.5, 0, "3.0"},
        {-2.5, 0, "-3.0"},
        {0.5, 0, "1.0"},
        {1.25, 1, "1.3"},
        {-1.25, 1, "-1.3"},
        {0.12345, 3, "0.123"},
        {1.005, 2, "1.0"},  // 1.005 * 100 is a little below 100.5 in doubles
        {7, 2, "7.0"},
        {12.3456789, 6, "12.345679"},
        {0.1234567890123, 10, "0.123456789"},
        {1e300, 10, "1e300"},  // x * p overflows: written as it is, not as infinity
        {-1e300, 10, "-1e300"},
        {std::nan(""), 2, "null"},
        {kInfinit, 2, "null"},
        {-kInfinit, 0, "null"},
    };
    // The member "dupa" follows the number to show that the writer is still in a good state after
    // it, also when the number became null. For 1.25 with 1 place the whole reply is
    // {"v":1.3,"dupa":1}.
    for (const auto& caz : cazuri) {
        const auto json = Obiect([&](comenzi::Scriitor& s) {
            comenzi::ScrieCheieRotunjit(s, "v", caz.x, caz.n);
            comenzi::ScrieCheieIntreg(s, "dupa", 1);
        });
        EXPECT_EQ(json, std::string("{\"v\":") + caz.scris + ",\"dupa\":1}") << caz.x << " n=" << caz.n;
        teste::Json(json);
    }
}

// Calls Key and Double directly, without the rounding helper, to pin down what the writer does by
// itself: it cuts after ten decimals and does not round. So 2/3 ends in 6 and not in 7, and
// 1.5e-12 has nothing left but 0.0.
TEST(ScrieCheie, ScriitorulRaspunsuluiTaieDupaZeceZecimale) {
    const auto json = Obiect([](comenzi::Scriitor& s) {
        s.Key("a");
        s.Double(2.0 / 3.0);
        s.Key("b");
        s.Double(0.00012345678912345);
        s.Key("c");
        s.Double(1.5e-12);
    });
    EXPECT_EQ(json, "{\"a\":0.6666666666,\"b\":0.0001234567,\"c\":0.0}");
}

TEST(ScrieCheie, IntregiLaMarginileLui32DeBiti) {
    const auto json = Obiect([](comenzi::Scriitor& s) {
        comenzi::ScrieCheieIntreg(s, "min", std::numeric_limits<std::int32_t>::min());
        comenzi::ScrieCheieIntreg(s, "max", std::numeric_limits<std::int32_t>::max());
        comenzi::ScrieCheieIntreg(s, "zero", 0);
        comenzi::ScrieCheieIntreg(s, "neg", -7);
    });
    EXPECT_EQ(json, "{\"min\":-2147483648,\"max\":2147483647,\"zero\":0,\"neg\":-7}");
}

TEST(ScrieCheie, TextulEsteScapatSiCititInapoiNeschimbat) {
    struct Caz {
        std::string valoare;
        const char* scris;
    };
    const Caz cazuri[] = {
        {"", R"("")"},
        {"ghilimele \" si \\ / raman", R"("ghilimele \" si \\ / raman")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\x01\x1F\x7F", "\"\\u0001\\u001F\x7F\""},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"Școală 🏠", "\"Școală 🏠\""},
    };
    for (const auto& caz : cazuri) {
        const auto json = Obiect([&](comenzi::Scriitor& s) { comenzi::ScrieCheieText(s, "t", caz.valoare); });
        EXPECT_EQ(json, std::string("{\"t\":") + caz.scris + "}");
        const auto document = teste::Json(json);
        // Stops the test before the member is read, since RapidJSON does not allow indexing a
        // member that is missing.
        ASSERT_TRUE(document.IsObject() && document.HasMember("t"));
        // The length is taken from the parser because the value may hold a zero byte; as a plain C
        // string, "a\0b" would compare as "a".
        EXPECT_EQ(std::string(document["t"].GetString(), document["t"].GetStringLength()), caz.valoare);
    }
}

TEST(ScrieCheie, TextulLungScrisPeBucatiIeseLaFel) {
    // Every escape kind and a UTF-8 sequence, so that pieces split them at every offset.
    const std::string text = std::string("a\"b\\c\nș🏠\x01z", 15) + std::string(1, '\0') + "end";
    // Places the text as an array element, before another element and after a key. A writer that
    // took each piece for a separate value would add a comma or break the key and value order in
    // one of these places.
    const auto scrie = [&](std::size_t bucata) {
        rapidjson::StringBuffer tampon;
        comenzi::ScriitorRaspuns scriitor(tampon);
        scriitor.StartArray();
        comenzi::ScrieValoareText(scriitor, text, bucata);
        comenzi::ScrieValoareText(scriitor, "x", bucata);
        scriitor.StartObject();
        scriitor.Key("k");
        comenzi::ScrieValoareText(scriitor, text, bucata);
        scriitor.EndObject();
        scriitor.EndArray();
        return std::string(tampon.GetString(), tampon.GetSize());
    };
    const std::string intreg = scrie(comenzi::kBucataText);
    // Size 0 has to finish too, with the same output as the default size. Sizes 1 to 3 are shorter
    // than the four bytes of the emoji, so its sequence is bound to be split.
    for (std::size_t bucata : {0, 1, 2, 3, 5, 8}) EXPECT_EQ(scrie(bucata), intreg) << bucata;
    const auto document = teste::Json(intreg);
    ASSERT_TRUE(document.IsArray());
    EXPECT_EQ(std::string(document[0].GetString(), document[0].GetStringLength()), text);
}

// Half of a surrogate pair has no UTF-8 form, so it becomes U+FFFD, the three bytes EF BF BD, and
// the letters around it stay. The conversion is checked alone and then through the keyed writer,
// which must agree with it.
TEST(ScrieCheie, UniStringInUtf8Intreg) {
    struct Caz {
        std::u16string unitati;
        std::string utf8;
    };
    const Caz cazuri[] = {
        {u"", ""},
        {u"Școală 🏠", "Școală 🏠"},
        {std::u16string{u'a', char16_t{0xD83C}, u'b'}, "a\xEF\xBF\xBD" "b"},  // lone surrogate
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},                 // the whole string, zero included
    };
    for (const auto& caz : cazuri) {
        const GS::UniString text(caz.unitati);
        EXPECT_EQ(comenzi::Utf8DinUniString(text), caz.utf8);
        const auto json = Obiect([&](comenzi::Scriitor& s) { comenzi::ScrieCheieUniString(s, "u", text); });
        const auto document = teste::Json(json);
        EXPECT_EQ(std::string(document["u"].GetString(), document["u"].GetStringLength()), caz.utf8);
    }
}

}  // namespace

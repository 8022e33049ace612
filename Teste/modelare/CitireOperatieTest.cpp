// The one-line reads of a change operation's keys: a default that stays, a range that refuses with the
// caller's own sentence, and the first refusal that stays.
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"

namespace {

rapidjson::Document Json(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

TEST(CitireOperatie, NumarOptionalPastreazaImplicitulSiRefuzaInAfaraIntervalului) {
    const struct {
        const char* json;
        double valoare;  // after the read, from the default 7
        bool dat;
        const char* refuz;
    } cazuri[] = {
        {R"({})", 7, false, ""},
        {R"({"h":null})", 7, false, ""},
        {R"({"h":"3"})", 7, false, ""},
        {R"({"h":3})", 3, true, ""},
        {R"({"h":0})", 0, true, ""},
        {R"({"h":10})", 10, true, ""},
        {R"({"h":10.5})", 10.5, true, "prea mare"},
        {R"({"h":-1})", -1, true, "prea mare"},
    };
    for (const auto& caz : cazuri) {
        const rapidjson::Document d = Json(caz.json);
        double h = 7;
        bool dat = !caz.dat;
        comenzi::CitireOperatie citire(d);
        citire.NumarOptional("h", h, 0.0, 10.0, "prea mare", &dat);
        EXPECT_EQ(h, caz.valoare) << caz.json;
        EXPECT_EQ(dat, caz.dat) << caz.json;
        EXPECT_EQ(citire.Refuz(), caz.refuz) << caz.json;
    }
}

TEST(CitireOperatie, CeruteleRefuzaOriceAltcevaIarPrimulRefuzRamane) {
    const rapidjson::Document d = Json(R"({"x":1,"y":"2","nume":"Subsol","lung":"abcd","gol":"","z":40})");
    double x = 0, y = 0, z = 0;
    std::string nume, lung;
    comenzi::CitireOperatie bune(d);
    bune.NumarCerut("x", x, "x?").NumarCerut("z", z, "z?", 1.0, 40.0).TextCerut("nume", nume, "nume?", 6);
    EXPECT_EQ(bune.Refuz(), "");
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 40);
    EXPECT_EQ(nume, "Subsol");

    for (const auto& [refuz, citeste] : {
             std::pair<const char*, void (*)(comenzi::CitireOperatie&)>{
                 "y?", [](comenzi::CitireOperatie& c) { double v = 0; c.NumarCerut("y", v, "y?"); }},
             {"lipsa?", [](comenzi::CitireOperatie& c) { double v = 0; c.NumarCerut("lipsa", v, "lipsa?"); }},
             {"z?", [](comenzi::CitireOperatie& c) { double v = 0; c.NumarCerut("z", v, "z?", 1.0, 30.0); }},
             {"gol?", [](comenzi::CitireOperatie& c) { std::string t; c.TextCerut("gol", t, "gol?"); }},
             {"lung?", [](comenzi::CitireOperatie& c) { std::string t; c.TextCerut("lung", t, "lung?", 3); }},
         }) {
        comenzi::CitireOperatie citire(d);
        citeste(citire);
        EXPECT_EQ(citire.Refuz(), refuz);
    }

    // After a refusal the reads change nothing, so the sentence is the first one's.
    comenzi::CitireOperatie citire(d);
    x = 5;
    citire.NumarCerut("y", y, "primul").NumarCerut("x", x, "al doilea").TextCerut("lung", lung, "al treilea", 1);
    EXPECT_EQ(citire.Refuz(), "primul");
    EXPECT_EQ(x, 5);
}

}  // namespace

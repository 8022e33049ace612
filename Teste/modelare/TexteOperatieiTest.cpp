// The small text helpers of the change engine.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/contururi/AriaConturului.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/motor/ComandaModifica.hpp"

namespace {

using namespace modelare;

TEST(TexteOperatiei, NumereSiNume) {
    EXPECT_EQ(FormateazaCuPunct(2.5), "2.50");
    EXPECT_EQ(FormateazaCuPunct(-0.5), "-0.50");
    // Lowering touches only ASCII letters here: the two-byte Ă passes through unchanged.
    EXPECT_EQ(ScrieCuLitereMici("ĂbC-Z"), "Ăbc-z");
    rapidjson::Document d;
    d.Parse(R"({"a":3,"b":"3","c":2.5,"d":null})");
    // An optional number keeps its default unless the member is a JSON number.
    const auto numar = [&d](const char* cheie) {
        // 7 appears nowhere in the JSON, so getting it back shows that the string "3" and the null
        // left the variable untouched.
        double valoare = 7;
        comenzi::CitireOperatie(d).NumarOptional(cheie, valoare);
        return valoare;
    };
    EXPECT_EQ(numar("a"), 3.0);
    EXPECT_EQ(numar("b"), 7.0);
    EXPECT_EQ(numar("c"), 2.5);
    EXPECT_EQ(numar("d"), 7.0);
    EXPECT_EQ(NumesteFelulElementului(5), "ușa");
    EXPECT_EQ(NumesteFelulElementului(7), "elementul");
    API_Guid guid;
    guid.DinText("86612C3B-D9CE-5ACF-B116-917C50E07AC9");
    EXPECT_EQ(NumesteScurtElementul(guid), "86612C3B…");
    d.Parse(R"({"x":[1,2.5,"a"],"y":{}})");
    EXPECT_EQ(ScrieJsonInText(d), R"({"x":[1,2.5,"a"],"y":{}})");
}

TEST(TexteOperatiei, CoduriExplicate) {
    // A code with no explanation of its own falls back to its number, read as signed 32-bit:
    // 0x81060068 is 2164654184, and less 2^32 that is -2130313112.
    EXPECT_EQ(ExplicaCodulDeEroare(static_cast<GSErrCode>(0x81060068)), "cod -2130313112");
    // rfind from position 0 gives 0 only when the text starts with these words, so whatever
    // follows them may change freely.
    EXPECT_EQ(ExplicaCodulDeEroare(static_cast<GSErrCode>(0x8106012F)).rfind("elementul e pe un strat BLOCAT", 0), 0u);
    EXPECT_EQ(ExplicaCodulDeEroare(static_cast<GSErrCode>(0x81060130)).rfind("elementul e pe un strat ASCUNS", 0), 0u);
    EXPECT_EQ(ExplicaCodulDeEroare(static_cast<GSErrCode>(0x8106012D)), "există deja un atribut cu numele ăsta");
}

TEST(TexteOperatiei, Arii) {
    EXPECT_EQ(CalculeazaAriaConturului({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), 4.0);
    // The same square walked the other way round: the area carries no sign, so callers need not
    // order the corners first.
    EXPECT_EQ(CalculeazaAriaConturului({{0, 2}, {2, 2}, {2, 0}, {0, 0}}), 4.0);
    EXPECT_EQ(CalculeazaAriaConturului({{0, 0}, {1, 1}, {2, 2}}), 0.0);
    EXPECT_EQ(CalculeazaAriaConturului({{1, 1}}), 0.0);
}

TEST(TexteOperatiei, RezumatulModificarii) {
    std::vector<Operatie> operatii(3);
    operatii[0].descriere = "Perete nou";
    EXPECT_EQ(RezumaModificarea(operatii, 2), "Perete nou (+2 altele); făcute 2 din 3");
    operatii.resize(1);
    operatii[0].descriere = std::string(139, 'a') + "ă";  // 141 bytes: the cut keeps whole characters
    EXPECT_EQ(RezumaModificarea(operatii, 1), std::string(139, 'a') + "…");
    operatii[0].descriere = std::string(141, 'a');
    // The limit is 140 bytes, with the ellipsis on top of it. Above, ă filled bytes 140 and 141,
    // so the cut fell back to 139; here each letter is one byte and 140 of them stay.
    EXPECT_EQ(RezumaModificarea(operatii, 1), std::string(140, 'a') + "…");
    EXPECT_EQ(RezumaModificarea({}, 0), "");
}

}  // namespace

/*
 * Checks two readers of JSON text: one replaces a file's identifier with its path, the other
 * decides whether an answer grants permission. RezolvaFisierul depends on the path having been
 * registered first, and reports through a success flag, the rewritten JSON and an error text.
 */
#include <gtest/gtest.h>

#include "fisiere/RegistrulFisierelor.hpp"
#include "legatura/Dirijare.hpp"
#include "legatura/Releu.hpp"

namespace {

TEST(RezolvaFisierul, PastreazaDoarCaleaPozitiaSiNumele) {
    const std::string id = fisiere::InregistreazaFisierul(u"C:\\Proiecte\\Casa ș.pln");
    EXPECT_EQ(fisiere::InregistreazaFisierul(u"C:\\Proiecte\\Casa ș.pln"), id) << "a path keeps its identifier";

    // Fields are filtered by name and type: `y` is dropped for being a string and `alt` for being
    // unknown, while the integer 1 comes out as 1.0.
    auto noi = legatura::RezolvaFisierul("{\"fisier\":\"" + id + "\",\"x\":1,\"y\":\"2\",\"nume\":\"A\",\"alt\":true}");
    ASSERT_TRUE(noi.reusit);
    EXPECT_EQ(noi.raspuns, "{\"cale\":\"C:\\\\Proiecte\\\\Casa ș.pln\",\"x\":1.0,\"nume\":\"A\"}");
    // The output has its own field order: `rotire_grade` comes first in the input but last in the
    // result.
    noi = legatura::RezolvaFisierul("{\"rotire_grade\":90,\"fisier\":\"" + id + "\",\"y\":-2.5}");
    ASSERT_TRUE(noi.reusit);
    EXPECT_EQ(noi.raspuns, "{\"cale\":\"C:\\\\Proiecte\\\\Casa ș.pln\",\"y\":-2.5,\"rotire_grade\":90.0}");
}

TEST(RezolvaFisierul, Refuzuri) {
    const std::string lipsa = "lipseste `fisier` (id-ul dat de cautarea proiectelor)";
    const std::string necunoscut =
        "fisierul nu e cunoscut; cauta intii proiectele (Archicad a fost repornit sau e alt calculator)";
    // Anything without a string `fisier` gets the first text, even when it is no JSON. A string
    // that matches no identifier gets the second, including a registered one followed by a 0
    // character, so the comparison must not stop at that 0.
    const std::pair<std::string, std::string> cazuri[] = {
        {"", lipsa},
        {"nu e json", lipsa},
        {"[\"f1\"]", lipsa},
        {"{}", lipsa},
        {"{\"fisier\":1}", lipsa},
        {"{\"fisier\":\"f999999\"}", necunoscut},
        {"{\"fisier\":\"\"}", necunoscut},
        {"{\"fisier\":\"" + fisiere::InregistreazaFisierul(u"C:\\P\\a.pln") + "\\u0000\"}", necunoscut},
    };
    for (const auto& [parametri, asteptata] : cazuri) {
        const auto noi = legatura::RezolvaFisierul(parametri);
        EXPECT_FALSE(noi.reusit) << parametri;
        EXPECT_EQ(noi.raspuns, "") << parametri;
        EXPECT_EQ(noi.eroare, asteptata) << parametri;
    }
}

TEST(EstePermis, DoarAdevaratulLiteral) {
    // The whole text must be one JSON object: a missing brace or a trailing `x` denies, even after
    // `"permis":true`.
    const std::pair<const char*, bool> cazuri[] = {
        {"{\"permis\":true,\"x\":0}", true}, {"{\"permis\":\"true\"}", false}, {"[true]", false},
        {"{\"permis\":1}", false},           {"{\"permis\":false}", false},    {"{}", false},
        {"", false},                         {"{\"permis\":true", false},      {"{\"permis\":true} x", false},
    };
    for (const auto& [text, permis] : cazuri) EXPECT_EQ(legatura::EstePermis(text), permis) << text;
}

}  // namespace

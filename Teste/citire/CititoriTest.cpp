/*
 * Checks small helpers of the reading commands: count texts, type keys, point output and the
 * listing of elements by type. Only the listing needs the host; the others work on plain values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Comun/Gazda/Casa.hpp"
#include "model/ListeazaElementele.hpp"
#include "citire/ScriePunct.hpp"
#include "citire/Vocabular.hpp"

namespace {

using teste::Casa;
namespace casa = teste::casa;

// Only a count of 1 takes the singular; 0 and -1 take the plural. Keys without a word of their
// own, "hasuri" among them, fall back to "element" and "elemente".
TEST(Cititori, TextNumarElemente) {
    EXPECT_EQ(citire::TextNumarElemente("pereti", 1), "1 perete");
    EXPECT_EQ(citire::TextNumarElemente("usi", 3), "3 uși");
    EXPECT_EQ(citire::TextNumarElemente("zone", 0), "0 zone");
    EXPECT_EQ(citire::TextNumarElemente("hasuri", 2), "2 elemente");
    EXPECT_EQ(citire::TextNumarElemente("altele", 1), "1 element");
    EXPECT_EQ(citire::TextNumarElemente("pereti", -1), "-1 pereți");
    EXPECT_EQ(citire::CheiaTipului(17), "zone");
    EXPECT_EQ(citire::CheiaTipului(15), "altele");
}

// Halves round away from zero at three decimals, and NaN becomes null so that the reply stays
// valid JSON.
TEST(Cititori, ScriePunctRotunjit) {
    const std::string json = comenzi::Raspuns()
                                 .Lista("p",
                                        [](comenzi::Raspuns& lista) {
                                            citire::ScriePunct(lista, 1.0005, -2.0005);
                                            citire::ScriePunct(lista, std::numeric_limits<double>::quiet_NaN(), 3.0);
                                        })
                                 .Gata();
    EXPECT_EQ(json, R"({"p":[[1.001,-2.001],[null,3.0]]})");
}

// The output vector is replaced on success: ten doors give way to one wall. A refusal returns
// false, while a section view returns true with nothing found.
TEST(Cititori, ElementeleUnuiTip) {
    Casa c;
    std::vector<API_Guid> gasite;
    ASSERT_TRUE(citire::ListeazaElementeleDeTip(5, false, {}, gasite));
    EXPECT_EQ(gasite.size(), 10u) << "the house's doors";

    std::vector<API_Guid> lista(3);
    lista[0].DinText(casa::kUsaParter);
    lista[1].DinText(casa::kAbsent);
    lista[2].DinText(casa::kPereteParterV);
    ASSERT_TRUE(citire::ListeazaElementeleDeTip(1, true, lista, gasite));
    EXPECT_EQ(gasite, std::vector<API_Guid>{lista[2]});

    c.gazda.ImpuneCodul(api::IdOperatie::ListaElementelor, 1, api::kRefuzat);
    EXPECT_FALSE(citire::ListeazaElementeleDeTip(5, false, {}, gasite));
    // A section shows none of the floor plan's elements.
    c.gazda.Vederea().DeschideFereastra(APIWind_SectionID, GS::UniString(u"A"));
    ASSERT_TRUE(citire::ListeazaElementeleDeTip(5, false, {}, gasite));
    EXPECT_TRUE(gasite.empty());
}

}  // namespace

/*
 * Checks the queue of error reports: it keeps the first report of each pair of place and type,
 * stops at twenty pairs and cuts long texts without splitting a character. The first tests use a
 * queue of their own. The last two go through RaporteazaEroare, which feeds one queue shared by
 * the whole add-on and also writes to the log, so they must take out what they put in.
 */
#include <gtest/gtest.h>

#include "jurnal/Jurnal.hpp"
#include "jurnal/Rapoarte.hpp"
#include "platforma/Fisiere.hpp"

namespace {

using legatura::CoadaRapoarte;
using legatura::RaportEroare;

// Takes the reports out in the order they were added; the queue is empty afterwards, but still
// remembers which pairs it has seen.
std::vector<RaportEroare> Goleste(CoadaRapoarte& coada) {
    std::vector<RaportEroare> rapoarte;
    RaportEroare raport;
    while (coada.IaUrmatorul(raport)) rapoarte.push_back(raport);
    return rapoarte;
}

TEST(Rapoarte, AcelasiLocSiTipOSinguraData) {
    CoadaRapoarte coada;
    coada.Adauga("comanda.geo", "std::bad_alloc", "std::bad_alloc", "");
    coada.Adauga("comanda.geo", "std::bad_alloc", "a doua oara", "");
    coada.Adauga("comanda.geo", "std::out_of_range", "alt tip", "");
    coada.Adauga("comanda.elemente", "std::bad_alloc", "alt loc", "");
    const auto rapoarte = Goleste(coada);
    ASSERT_EQ(rapoarte.size(), 3u);
    EXPECT_EQ(rapoarte[0].mesaj, "std::bad_alloc");
    EXPECT_EQ(rapoarte[1].tip, "std::out_of_range");
    EXPECT_EQ(rapoarte[2].loc, "comanda.elemente");
    coada.Adauga("comanda.geo", "std::bad_alloc", "dupa golire", "");
    EXPECT_TRUE(Goleste(coada).empty()) << "the kinds seen are kept for the whole run";
}

TEST(Rapoarte, CelMultDouazeciDeFeluri) {
    CoadaRapoarte coada;
    // Twenty-one different places: the last is dropped and the oldest stay.
    for (int i = 0; i < 21; ++i) coada.Adauga("loc" + std::to_string(i), "tip", "m", "");
    const auto rapoarte = Goleste(coada);
    ASSERT_EQ(rapoarte.size(), 20u);
    EXPECT_EQ(rapoarte.front().loc, "loc0");
    EXPECT_EQ(rapoarte.back().loc, "loc19");
}

TEST(Rapoarte, MesajeleLungiSeTaieLaGranitaDeCaracter) {
    CoadaRapoarte coada;
    std::string mesaj = "a";
    for (int i = 0; i < 2500; ++i) mesaj += "\xC8\x99";  // 5001 bytes; byte 2000 falls inside an ș
    coada.Adauga("loc", "tip", mesaj, std::string(13000, 'd'));
    const auto rapoarte = Goleste(coada);
    ASSERT_EQ(rapoarte.size(), 1u);
    // The leading "a" puts the start of every ș at an odd offset. A cut at 2000 would keep the
    // first half of the one at 1999, so the cut moves back to 1999.
    EXPECT_EQ(rapoarte[0].mesaj, mesaj.substr(0, 1999));
    EXPECT_EQ(rapoarte[0].detalii, std::string(12000, 'd'));
    EXPECT_EQ(rapoarte[0].tip, "tip");
}

TEST(Rapoarte, RaporteazaEroareIntraInCoadaAddOnului) {
    legatura::RaporteazaEroare("Initialize", "GSErrCode 5", "add-on-ul nu s-a putut initializa", "");
    RaportEroare raport;
    ASSERT_TRUE(IaUrmatorulRaport(raport));
    EXPECT_EQ(raport.loc, "Initialize");
    EXPECT_EQ(raport.tip, "GSErrCode 5");
    EXPECT_FALSE(IaUrmatorulRaport(raport));
}

// A command's name is the service's text: the report keeps it whole, the log line holds it cut.
TEST(Rapoarte, LoculSiMesajulIntraTaiateInJurnal) {
    const std::string comanda = "zbor\r\n2030-01-01 00:00:00.000 [1] fals" + std::string(100'000, 'z');
    std::string inainte;
    platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), inainte);
    legatura::RaporteazaEroare("comanda." + comanda, "std::runtime_error", "nu: " + comanda, "");
    RaportEroare raport;
    ASSERT_TRUE(IaUrmatorulRaport(raport));
    EXPECT_EQ(raport.loc, "comanda." + comanda);
    // This text is ASCII, so the cut falls exactly on the limit.
    EXPECT_EQ(raport.mesaj.size(), 2000u);

    std::string jurnal;
    ASSERT_TRUE(platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), jurnal));
    // Leaves what this test wrote, which holds as long as the log is only appended to.
    jurnal = jurnal.substr(inainte.size());
    // CR and LF each became a space, so the name cannot start a log line of its own.
    EXPECT_NE(jurnal.find("] comanda.zbor  2030-01-01 00:00:00.000 [1] fals"), std::string::npos);
    EXPECT_NE(jurnal.find(" EROARE: std::runtime_error: nu: zbor  2030-01-01"), std::string::npos);
    // Place and message each have their own limit; the 200 leaves room for the rest of the line.
    EXPECT_LT(jurnal.size(), 2 * legatura::kMaximTextDinAfara + 200);
}

}  // namespace

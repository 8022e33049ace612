#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string_view>

#include "comenzi/Distribuie.hpp"
#include "baza/Eroare.hpp"

namespace {

using comenzi::IntrareComanda;

std::string MesajulErorii(const std::string& nume) {
    try {
        Dispecer(nume, "{}");
    } catch (const comenzi::Eroare& eroare) {
        return eroare.what();
    }
    return "(nicio eroare)";
}

TEST(Dispecer, TabelulAre40DeNumeDistincteCuCeleCinciInterne) {
    const auto tabel = comenzi::TabelulComenzilor();
    std::set<std::string_view> nume;
    std::set<std::string_view> interne;
    for (const auto& comanda : tabel) {
        nume.insert(comanda.nume);
        if (comanda.nume.starts_with('_')) interne.insert(comanda.nume);
    }
    EXPECT_EQ(tabel.size(), 40u);
    EXPECT_EQ(nume.size(), 40u);
    const std::set<std::string_view> asteptate = {"_info", "_sablon_deschide", "_confirma_cautarea",
                                                  "_confirma_actualizare", "_anunta_actualizare"};
    EXPECT_EQ(interne, asteptate);
    // The connection thread answers these two itself; they must never reach a handler here.
    EXPECT_EQ(nume.count("fisiere"), 0u);
    EXPECT_EQ(nume.count("sablon_deschide"), 0u);
}

TEST(Dispecer, NumeleNecunoscuteSuntRaportateExactCumAuSosit) {
    for (const std::string nume : {"Context", "context ", "", "fisiere", "sablon_deschide", "geo\n"}) {
        EXPECT_EQ(MesajulErorii(nume), "comanda necunoscuta: " + nume) << '"' << nume << '"';
    }
}

// A small table stands in for the real one, so that the dispatch itself can be watched.
std::string Ecou(const std::string& parametri) { return "{\"primit\":" + parametri + "}"; }
std::string Fix(const std::string&) { return "{\"fix\":1}"; }
std::string AruncaEroare(const std::string&) { throw comenzi::Eroare("parametri invalizi"); }
std::string AruncaAltceva(const std::string&) { throw std::out_of_range("index"); }

constexpr IntrareComanda kTabelDeProba[] = {
    {"ecou", Ecou},
    {"fix", Fix},
    {"fara_handler", nullptr},
    {"eroare", AruncaEroare},
    {"altceva", AruncaAltceva},
};

TEST(Dispecer, FiecareHandlerPrimesteParametriiCumCereTabelul) {
    EXPECT_EQ(comenzi::RuleazaDinTabel(kTabelDeProba, "ecou", "{\"x\":1}"), "{\"primit\":{\"x\":1}}");
    EXPECT_EQ(comenzi::RuleazaDinTabel(kTabelDeProba, "fix", "{\"x\":1}"),
              comenzi::RuleazaDinTabel(kTabelDeProba, "fix", "{}"));
    EXPECT_THROW(comenzi::RuleazaDinTabel(kTabelDeProba, "Ecou", "{}"), comenzi::Eroare);
}

TEST(Dispecer, IntrareaFaraHandlerRaspundeCaUnNumeNecunoscut) {
    try {
        comenzi::RuleazaDinTabel(kTabelDeProba, "fara_handler", "{}");
        FAIL() << "no error";
    } catch (const comenzi::Eroare& eroare) {
        EXPECT_STREQ(eroare.what(), "comanda necunoscuta: fara_handler");
    }
}

TEST(Dispecer, ExceptiileHandleruluiTrecNeschimbate) {
    try {
        comenzi::RuleazaDinTabel(kTabelDeProba, "eroare", "[]");
        FAIL() << "no error";
    } catch (const comenzi::Eroare& eroare) {
        EXPECT_STREQ(eroare.what(), "parametri invalizi");
        const comenzi::Eroare copie = eroare;
        EXPECT_STREQ(copie.what(), "parametri invalizi");
    }
    EXPECT_THROW(comenzi::RuleazaDinTabel(kTabelDeProba, "altceva", "{}"), std::out_of_range);
}

}  // namespace

/*
 * Checks how a command name is turned into a handler call, and what the command table promises
 * about each row. The real table is read as data: its names, the thread that carries each command,
 * its limit and the steps before and after it. Running is tried mostly on a small table of test
 * handlers through RuleazaDinTabel, while the real Dispecer is called only with names it must
 * refuse. In both, a name that cannot be run here ends in the same comenzi::Eroare, and what a
 * handler throws reaches the caller as it was.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string_view>

#include "comenzi/Distribuie.hpp"
#include "json/Eroare.hpp"

namespace {

using comenzi::IntrareComanda;

std::string MesajulErorii(const std::string& nume) {
    try {
        comenzi::Dispecer(nume, "{}");
    } catch (const comenzi::Eroare& eroare) {
        return eroare.what();
    }
    return "(nicio eroare)";
}

// The names go into sets, so a duplicate shows as a count that is too small: 42 rows must give 40
// names for this dispatcher and 2 for the connection thread. A new command changes these numbers.
TEST(Dispecer, TabelulAre40DeNumeDistincteCuCeleCinciInterne) {
    const auto tabel = comenzi::TabelulComenzilor();
    std::set<std::string_view> nume;
    std::set<std::string_view> interne;
    std::set<std::string_view> ale_legaturii;
    for (const auto& comanda : tabel) {
        // Rows of the connection thread are set apart before the counting, so they take no part in
        // the 40 or in the internal names.
        if (comanda.fir == comenzi::Fir::Legaturii) {
            ale_legaturii.insert(comanda.nume);
            continue;
        }
        nume.insert(comanda.nume);
        if (comanda.nume.starts_with('_')) interne.insert(comanda.nume);
    }
    EXPECT_EQ(tabel.size(), 42u);
    EXPECT_EQ(nume.size(), 40u);
    const std::set<std::string_view> asteptate = {"_info", "_sablon_deschide", "_confirma_cautarea",
                                                  "_confirma_actualizare", "_anunta_actualizare"};
    EXPECT_EQ(interne, asteptate);
    // The connection thread answers these two itself; they must never reach a handler here.
    EXPECT_EQ(ale_legaturii, (std::set<std::string_view>{"fisiere", "sablon_deschide"}));
    EXPECT_EQ(nume.count("fisiere"), 0u);
    EXPECT_EQ(nume.count("sablon_deschide"), 0u);
}

// Each row says where its command runs and what the connection thread does around it; the routing reads
// nothing else, so the table is the whole of it.
TEST(Dispecer, RandurileSpunUndeSiCatRuleazaFiecareComanda) {
    using comenzi::Limita;
    using comenzi::Pas;
    // One set for each property, compared whole below, so a command that gains or loses a property
    // by mistake fails just like one that is missing.
    std::set<std::string_view> grele, ifc, cu_fisier, cu_plansele, cu_sablonul, pe_legatura;
    for (const auto& rand : comenzi::TabelulComenzilor()) {
        if (rand.limita == Limita::Grea) grele.insert(rand.nume);
        if (rand.limita == Limita::Ifc) ifc.insert(rand.nume);
        if (rand.inainte == Pas::RezolvaFisierul) cu_fisier.insert(rand.nume);
        if (rand.dupa == Pas::TrimitePlansele) cu_plansele.insert(rand.nume);
        if (rand.dupa == Pas::UrcaSablonul) cu_sablonul.insert(rand.nume);
        if (rand.fir == comenzi::Fir::Legaturii) pe_legatura.insert(rand.nume);
        // Only rows carried by the connection thread may have another step before them; all others
        // have none or the resolving of the file.
        EXPECT_TRUE(rand.inainte == Pas::Nimic || rand.inainte == Pas::RezolvaFisierul ||
                    rand.fir == comenzi::Fir::Legaturii)
            << rand.nume;
        EXPECT_TRUE(rand.dupa == Pas::Nimic || rand.dupa == Pas::TrimitePlansele || rand.dupa == Pas::UrcaSablonul)
            << rand.nume;
    }
    EXPECT_EQ(grele, (std::set<std::string_view>{"modifica", "plan", "parcela", "desen_pdf", "ia_planse",
                                                 "plan_etaj", "foaie", "vedere_3d", "deschide", "importa",
                                                 "sablon_urca"}));
    EXPECT_EQ(ifc, (std::set<std::string_view>{"export_ifc"}));
    EXPECT_EQ(cu_fisier, (std::set<std::string_view>{"deschide", "importa", "sablon_urca"}));
    EXPECT_EQ(cu_plansele,
              (std::set<std::string_view>{"ia_planse", "plan_etaj", "foaie", "vedere_3d", "export_ifc"}));
    EXPECT_EQ(cu_sablonul, (std::set<std::string_view>{"sablon_urca"}));
    EXPECT_EQ(pe_legatura, (std::set<std::string_view>{"fisiere", "sablon_deschide"}));
    // Addresses are compared: the lookup returns a pointer to the row in the table, not a copy.
    // The index is the row's place, so adding or moving a row above "foaie" changes it.
    EXPECT_EQ(comenzi::GasesteComanda("foaie"), &comenzi::TabelulComenzilor()[18]);
    EXPECT_EQ(comenzi::GasesteComanda("Foaie"), nullptr);
}

TEST(Dispecer, NumeleNecunoscuteSuntRaportateExactCumAuSosit) {
    // Names are matched byte for byte, with no trimming and no folding of case, and the error
    // repeats them unchanged. The two commands of the connection thread are in the table and still
    // count as unknown here.
    for (const std::string nume : {"Context", "context ", "", "fisiere", "sablon_deschide", "geo\n"}) {
        EXPECT_EQ(MesajulErorii(nume), "comanda necunoscuta: " + nume) << '"' << nume << '"';
    }
}

// A small table stands in for the real one, so that the dispatch itself can be watched.
std::string Ecou(const std::string& parametri) { return "{\"primit\":" + parametri + "}"; }
std::string Fix(const std::string&) { return "{\"fix\":1}"; }
std::string AruncaEroare(const std::string&) { throw comenzi::Eroare("parametri invalizi"); }
std::string AruncaAltceva(const std::string&) { throw std::out_of_range("index"); }

// The fields a row leaves out keep their defaults: no handler for "fara_handler", and for the rows
// without `fir` a thread that this dispatcher may serve.
constexpr IntrareComanda kTabelDeProba[] = {
    {.nume = "ecou", .comanda = Ecou},
    {.nume = "fix", .comanda = Fix},
    {.nume = "fara_handler"},
    {.nume = "eroare", .comanda = AruncaEroare},
    {.nume = "altceva", .comanda = AruncaAltceva},
    {.nume = "pe_legatura", .comanda = Ecou, .fir = comenzi::Fir::Legaturii},
};

TEST(Dispecer, FiecareHandlerPrimesteParametriiCumCereTabelul) {
    EXPECT_EQ(comenzi::RuleazaDinTabel(kTabelDeProba, "ecou", "{\"x\":1}"), "{\"primit\":{\"x\":1}}");
    // The handler ignores its parameters, so two different texts must give one answer.
    EXPECT_EQ(comenzi::RuleazaDinTabel(kTabelDeProba, "fix", "{\"x\":1}"),
              comenzi::RuleazaDinTabel(kTabelDeProba, "fix", "{}"));
    EXPECT_THROW(comenzi::RuleazaDinTabel(kTabelDeProba, "Ecou", "{}"), comenzi::Eroare);
}

TEST(Dispecer, IntrareaFaraHandlerRaspundeCaUnNumeNecunoscut) {
    // Nor does the main thread run a command the connection thread carries.
    for (const std::string nume : {"fara_handler", "pe_legatura"}) {
        try {
            comenzi::RuleazaDinTabel(kTabelDeProba, nume, "{}");
            FAIL() << "no error";
        } catch (const comenzi::Eroare& eroare) {
            // The text is the one for a name that is not in the table, so a caller cannot tell the
            // cases apart.
            EXPECT_EQ(std::string(eroare.what()), "comanda necunoscuta: " + nume);
        }
    }
}

TEST(Dispecer, ExceptiileHandleruluiTrecNeschimbate) {
    try {
        comenzi::RuleazaDinTabel(kTabelDeProba, "eroare", "[]");
        FAIL() << "no error";
    } catch (const comenzi::Eroare& eroare) {
        EXPECT_STREQ(eroare.what(), "parametri invalizi");
        // A copy must keep its message too, since C++ may copy an exception object while it is
        // thrown or caught by value.
        const comenzi::Eroare copie = eroare;
        EXPECT_STREQ(copie.what(), "parametri invalizi");
    }
    // An exception that is not an Eroare is not wrapped into one; whoever calls the dispatcher has
    // to expect other types too.
    EXPECT_THROW(comenzi::RuleazaDinTabel(kTabelDeProba, "altceva", "{}"), std::out_of_range);
}

}  // namespace

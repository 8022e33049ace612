// The approved plan's state: the check of a batch, the budget, expiry on the add-on's clock, stopping, the
// status line, and the user's words for stories and change types.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <regex>

#include "Api/ApelEtaje.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Planuri.hpp"
#include "Simulata/ComenziEtaje.hpp"
#include "json/ParseazaJson.hpp"
#include "model/PlanAprobat.hpp"
#include "modelare/motor/VerificaInPlan.hpp"
#include "setari/EtajeleProiectului.hpp"

namespace {

using namespace std::chrono_literals;
using teste::Planuri;

constexpr char kId[] = "p0123456789ab";

class PlanActiv : public Planuri {
protected:
    // The project's stories at these indices as a plan keeps them, by their id and name.
    static std::vector<modelare::EtajAprobat> EtajeleDeAcum(const std::set<short>& indici) {
        std::vector<modelare::EtajAprobat> etaje;
        for (const setari::EtajCitit& etaj : setari::EtajeleProiectului())
            if (indici.count(etaj.index) != 0) etaje.push_back({etaj.id, etaj.nume});
        EXPECT_EQ(etaje.size(), indici.size());
        return etaje;
    }
    // An active plan: `tipuri` allowed on the stories now at `etaje` (empty: all), 50 operations, 30 minutes from now.
    modelare::PlanAprobat& Activeaza(std::set<std::string> tipuri = {"perete", "usa", "setare"},
                                     const std::set<short>& etaje = {}) {
        auto& plan = modelare::PlanulAprobat();
        plan = {.activ = true,
                .id = kId,
                .titlu = "Casa",
                .tipuri = std::move(tipuri),
                .etaje = EtajeleDeAcum(etaje),
                .max_elemente = 50,
                .expira = ceas.AcumStabil() + 30min};
        return plan;
    }
    static std::string Verifica(const std::vector<std::string>& tipuri, const std::vector<short>& etaje = {},
                                const std::string& id = kId) {
        std::string motiv = "neatins";
        const bool in_plan = modelare::VerificaInPlan(id, tipuri, etaje.empty() ? std::vector<short>(tipuri.size(), 0)
                                                                                 : etaje,
                                                      motiv);
        return in_plan ? "da (" + motiv + ")" : motiv;
    }
};

TEST_F(PlanActiv, LotulIntraSauNuInPlan) {
    Activeaza({"perete", "usa", "setare"}, {0, 1});
    const struct {
        std::vector<std::string> tipuri;
        std::vector<short> etaje;
        std::string id;
        const char* asteptat;
    } cazuri[] = {
        {{"perete", "usa"}, {0, 1}, kId, "da (neatins)"},
        {{"perete", "sterge"}, {0, 0}, kId, "ștergerea cere mereu confirmarea ta"},
        // The first operation outside the plan is named, even before a deletion.
        {{"fereastra", "sterge"}, {0, 0}, kId, "ferestre noi nu erau în plan"},
        {{"perete"}, {2}, kId, "etajul 2 („Etaj 2”) nu era în plan"},
        {{"perete"}, {-1}, kId, "etajul -1 nu era în plan"},
        {{"perete"}, {0}, "p0123456789ac", "planul nu mai e activ"},
        {{"perete"}, {0}, "", "planul nu mai e activ"},
        // A plan that lists `setare` does not cover the sections that write files for people or import.
        {{"setare"}, {0}, kId, "da (neatins)"},
        {{modelare::TipulPentruPlan("setare", "export_ifc")}, {0}, kId, "exporturi IFC în dosarele tale nu erau în plan"},
        {{modelare::TipulPentruPlan("setare", "import_atribute")}, {0}, kId,
         "importuri de atribute din alt proiect sau șablon nu erau în plan"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.asteptat);
        EXPECT_EQ(Verifica(caz.tipuri, caz.etaje, caz.id), caz.asteptat);
    }
    EXPECT_TRUE(modelare::PlanulAprobat().activ) << "a check changes nothing";
}

TEST_F(PlanActiv, FaraEtajeInPlanMergOriceEtaje) {
    Activeaza({"perete"});
    EXPECT_EQ(Verifica({"perete", "perete"}, {2, -5}), "da (neatins)");
    modelare::PlanulAprobat().etaje = EtajeleDeAcum({1});
    EXPECT_EQ(Verifica({"perete"}, {1}), "da (neatins)");
    EXPECT_EQ(Verifica({"perete"}, {0}), "etajul 0 („Parter”) nu era în plan");
}

// The plan finds its stories by the host's id and name where they stand now: a story inserted or deleted below one
// moves it, and the story now at its old index is another. Each row's change is one step of the user's, undone after.
TEST_F(PlanActiv, EtajeleAprobateUndeSuntAcum) {
    Activeaza({"perete"}, {2});  // "Etaj 2", above "Parter" (0) and a story without a name (1)
    const struct {
        const char* schimbare;
        std::function<void(simulata::Model&)> schimba;
        std::vector<std::pair<short, const char*>> loturi;  // a wall's story, and the check's answer
    } cazuri[] = {
        {"Mezanin inserted above Parter",
         [](simulata::Model& m) {
             ASSERT_TRUE(simulata::InsereazaEtajul(m, 0, false, 3.0, GS::UniString(u"Mezanin")));
         },
         {{3, "da (neatins)"}, {2, "etajul 2 nu era în plan"}}},
        {"the story without a name deleted", [](simulata::Model& m) { simulata::StergeEtajul(m, 1); },
         {{1, "da (neatins)"}, {0, "etajul 0 („Parter”) nu era în plan"}}},
        // The only allowed story gone: the plan allows none, not every story.
        {"Etaj 2 deleted", [](simulata::Model& m) { simulata::StergeEtajul(m, 2); },
         {{0, "etajul 0 („Parter”) nu era în plan"}, {1, "etajul 1 nu era în plan"}}},
        // The host gives the deleted story's id to a new one: another name, another story.
        {"Etaj 2 deleted, its id given to Mansarda",
         [](simulata::Model& m) {
             const short id = m.etaje[2].id;
             simulata::StergeEtajul(m, 2);
             ASSERT_TRUE(simulata::InsereazaEtajul(m, 1, false, 3.0, GS::UniString(u"Mansarda"), id));
         },
         {{2, "etajul 2 („Mansarda”) nu era în plan"}}},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.schimbare);
        ASSERT_EQ(teste::PasAnulabil([&] { return gazda.SchimbaModelul(caz.schimba); }, "Schimbarea omului"), NoError);
        for (const auto& [etaj, asteptat] : caz.loturi) EXPECT_EQ(Verifica({"perete"}, {etaj}), asteptat) << etaj;
        ASSERT_TRUE(gazda.Anuleaza());
    }
    EXPECT_EQ(Verifica({"perete"}, {2}), "da (neatins)") << "each change undone";
}

TEST(TipulPentruPlan, SectiunileCareScriuFisiereSauImportaIesDinPlan) {
    for (const char* sectiune : {"sablon", "versiune_veche", "export_ifc", "transfer", "import_atribute"}) {
        const std::string tip = modelare::TipulPentruPlan("setare", sectiune);
        EXPECT_EQ(tip, std::string("setare:") + sectiune);
        EXPECT_FALSE(modelare::EsteTipCunoscut(tip)) << "no plan can hold it";
        EXPECT_NE(modelare::NumesteTipulPentruOm(tip), tip) << "the user reads it in words";
    }
    EXPECT_EQ(modelare::TipulPentruPlan("setare", "straturi"), "setare");
    EXPECT_EQ(modelare::TipulPentruPlan("setare", "Sablon"), "setare");
    EXPECT_EQ(modelare::TipulPentruPlan("perete", "sablon"), "perete");
}

TEST_F(PlanActiv, BugetulNumaraOperatiileFacute) {
    auto& plan = Activeaza();
    plan.elemente_folosite = 48;
    EXPECT_EQ(Verifica({"perete", "usa"}), "da (neatins)");
    EXPECT_EQ(Verifica({"perete", "usa", "usa"}), "s-ar depăși cele 50 elemente aprobate");

    modelare::NumaraPasulInPlan("p0123456789ac", 2);  // another plan's batch is not charged here
    EXPECT_EQ(plan.elemente_folosite, 48);
    EXPECT_EQ(plan.pasi_facuti, 0);
    modelare::NumaraPasulInPlan(kId, 1);
    EXPECT_EQ(plan.elemente_folosite, 49);
    EXPECT_EQ(plan.pasi_facuti, 1);
    EXPECT_EQ(Verifica({"perete", "usa"}), "s-ar depăși cele 50 elemente aprobate");

    plan.activ = false;
    modelare::NumaraPasulInPlan(kId, 1);  // a stopped plan is not charged
    EXPECT_EQ(plan.elemente_folosite, 49);
}

TEST_F(PlanActiv, ExpiraPeCeasulAddOnului) {
    auto& plan = Activeaza();
    plan.elemente_folosite = 3;
    plan.pasi_facuti = 2;
    ceas.Avanseaza(29min + 59s);
    EXPECT_EQ(Verifica({"perete"}), "da (neatins)");
    ceas.Avanseaza(1s);
    EXPECT_EQ(Verifica({"perete"}), "planul aprobat a expirat");
    EXPECT_EQ(Verifica({"perete"}), "planul nu mai e activ");
    EXPECT_EQ(RanduriInJurnal(std::string("plan ") + kId + ": a expirat (3 elemente, 2 pasi)"), 1u);
    EXPECT_FALSE(modelare::OprestePlanul()) << "an expired plan is not stopped again";
    EXPECT_EQ(modelare::RezumaPlanulActiv(), "");
    EXPECT_EQ(Jurnalul().find(": oprit"), std::string::npos);
}

TEST_F(PlanActiv, RezumatulSiOprirea) {
    auto& plan = Activeaza();
    plan.elemente_folosite = 7;
    plan.pasi_facuti = 3;
    // The minutes left are the whole minutes and the one under way.
    EXPECT_EQ(modelare::RezumaPlanulActiv(), "„Casa”: 3 pași făcuți, 7 din 50 elemente, mai are 31 minute.");
    ceas.Avanseaza(29min);  // exactly 60 s left
    EXPECT_EQ(modelare::RezumaPlanulActiv(), "„Casa”: 3 pași făcuți, 7 din 50 elemente, mai are 2 minute.");
    ceas.Avanseaza(30s);
    EXPECT_EQ(modelare::RezumaPlanulActiv(), "„Casa”: 3 pași făcuți, 7 din 50 elemente, mai are 1 minute.");

    EXPECT_TRUE(modelare::OprestePlanul());
    EXPECT_EQ(RanduriInJurnal(std::string("plan ") + kId + ": oprit (7 elemente, 3 pasi)"), 1u);
    EXPECT_EQ(modelare::RezumaPlanulActiv(), "");
    EXPECT_FALSE(modelare::OprestePlanul());
    EXPECT_EQ(RanduriInJurnal(std::string("plan ") + kId + ": oprit (7 elemente, 3 pasi)"), 1u) << "logged once";
}

TEST_F(Planuri, EtajulCuNumeleLui) {
    EXPECT_EQ(modelare::NumesteEtajulCuNume(0), "0 („Parter”)");
    EXPECT_EQ(modelare::NumesteEtajulCuNume(1), "1");  // a story without a name
    EXPECT_EQ(modelare::NumesteEtajulCuNume(7), "7");  // no such story
    gazda.ImpuneCodul(api::IdOperatie::CitesteSetarileEtajelor, 1, api::kRefuzat);
    EXPECT_EQ(modelare::NumesteEtajulCuNume(2), "2");
    EXPECT_EQ(modelare::NumesteEtajulCuNume(2), "2 („Etaj 2”)");
}

TEST(NumesteTipulPentruOm, EtichetaSauTextulInsusi) {
    EXPECT_EQ(modelare::NumesteTipulPentruOm("perete"), "pereți noi");
    EXPECT_EQ(modelare::NumesteTipulPentruOm("fatade"), "fațade");
    EXPECT_EQ(modelare::NumesteTipulPentruOm("sterge"), "ștergeri");
    EXPECT_EQ(modelare::NumesteTipulPentruOm("vedere_noua"), "vedere_noua");
    EXPECT_EQ(modelare::NumesteTipulPentruOm("Perete"), "Perete");
    // Every type a plan may hold has words for the user, except the one the table leaves as it is.
    for (const auto tip : modelare::TipuriOperatii) {
        if (tip == "vedere_noua") continue;
        EXPECT_NE(modelare::NumesteTipulPentruOm(tip), tip);
    }
}

TEST(GenereazaIdPlan, PSiDoisprezeceCifreHexa) {
    const std::regex forma("p[0-9a-f]{12}");
    std::set<std::string> vazute;
    for (int i = 0; i < 50; ++i) {
        const std::string id = modelare::GenereazaIdPlan();
        EXPECT_TRUE(std::regex_match(id, forma)) << id;
        vazute.insert(id);
    }
    EXPECT_EQ(vazute.size(), 50u);
}

TEST(TaieTextul, TaieLaOctetiFaraSaRupaUnCaracter) {
    const std::string a120(120, 'a');
    const std::string json = R"({"exact":")" + a120 + R"(","lung":")" + a120 + R"(b","ro":"aaaaaaaaaș","n":5,"z":null})";
    rapidjson::Document document;
    ASSERT_TRUE(comenzi::ParseazaJson(json, document));
    EXPECT_EQ(modelare::TaieTextul(document, "exact", 120), a120);
    EXPECT_EQ(modelare::TaieTextul(document, "lung", 120), a120 + "…");
    // "ș" takes bytes 10 and 11: a cut at 10 bytes ends before it, not inside it.
    EXPECT_EQ(modelare::TaieTextul(document, "ro", 10), "aaaaaaaaa…");
    EXPECT_EQ(modelare::TaieTextul(document, "ro", 11), "aaaaaaaaaș");
    EXPECT_EQ(modelare::TaieTextul(document, "n", 10), "");
    EXPECT_EQ(modelare::TaieTextul(document, "z", 10), "");
    EXPECT_EQ(modelare::TaieTextul(document, "lipsa", 10), "");
}

}  // namespace

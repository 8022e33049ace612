// A PDF redraw parks the ground floor on its hiding layer; the project is saved and opened again, and the layer is
// shown and renamed in each way a user may come to: a collaborator's transfer file, the add-on's layers section, the
// host's own layer settings. The redraw's deletion takes its drawing and leaves every element of the story.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <rapidjson/document.h>

#include "Comun/Json.hpp"
#include "Comun/Mediu.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "modelare/Modifica.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"
#include "text/Text.hpp"

namespace {

namespace fs = std::filesystem;

constexpr char kAscuns[] = "KERVO-PDF R-1 - ascuns";

std::string Setare(const std::string& sectiune, const std::string& actiune, const std::string& rest) {
    return R"({"tip":"setare","sectiune":")" + sectiune + R"(","actiune":")" + actiune + "\"," + rest + "}";
}

class EtajulParcat : public ::testing::Test {
protected:
    EtajulParcat() : acasa_(teste::DosarNou("etaj-parcat")) {
        fs::create_directories(acasa_ / "Downloads");
        mediu_.Pune("HOME", acasa_.string());
        mediu_.Pune("XDG_CONFIG_HOME", (acasa_ / ".config").string());
        mediu_.Pune("XDG_DOWNLOAD_DIR", (acasa_ / "Downloads").string());
    }

    // The ground floor's elements in the plan, by GUID.
    std::set<std::string> Parterul() const {
        std::set<std::string> guiduri;
        for (const simulata::Element& e : casa_.gazda.Modelul().elemente)
            if (e.baza == simulata::IdBaza::Plan && e.etaj == 0) guiduri.insert(e.guid.InText());
        return guiduri;
    }
    simulata::Atribut* Strat(simulata::Model& model, const std::string& nume) {
        for (simulata::Atribut& a : model.atribute)
            if (a.tip == simulata::TipAtribut::Strat && a.nume.InUtf8() == nume) return &a;
        return nullptr;
    }
    // Batch 0 of R-1: one line, the story parked on the hiding layer.
    void DeseneazaSiAscunde() {
        const rapidjson::Document p = teste::Json(casa_.Ruleaza("desen_pdf", R"({"pregateste":{"cod":"R-1"}})"));
        const std::string lot = casa_.Ruleaza(
            "desen_pdf", R"({"cod":"R-1","propunere":")" + std::string(p["propunere"].GetString()) +
                             R"(","lot":0,"operatii":[{"t":"l","c":1,"p":[0,20,5,20]}],)"
                             R"("categorii":[{"id":1,"strat":"KERVO-PDF R-1 - Linii"}],"ascunde_etaj":{"strat":")" +
                             kAscuns + "\"}}");
        ASSERT_EQ(teste::Json(lot)["create"].GetInt(), 1) << lot;
    }
    // Saved, then opened again from the saved text, after `schimba` edits the saved project.
    template <typename F>
    void SalveazaSiRedeschide(F schimba) {
        std::string text, eroare;
        ASSERT_TRUE(simulata::ScrieProiectul(casa_.gazda.Modelul(), text, eroare)) << eroare;
        simulata::Model model;
        ASSERT_TRUE(simulata::CitesteProiectul(text, model, eroare)) << eroare;
        schimba(model);
        casa_.gazda.DeschideModelul(std::move(model));
    }
    std::string Modifica(const std::string& operatie) {
        casa_.Raspunde(true);
        return casa_.Modifica(teste::Cerere(operatie));
    }

    teste::VariabileDeMediu mediu_;
    fs::path acasa_;
    teste::CasaDeModificat casa_;
};

TEST_F(EtajulParcat, StergereaLasaEtajulParcatPeOriceDrumAlStratului) {
    const std::set<std::string> parterul = Parterul();
    ASSERT_GT(parterul.size(), 20u);
    struct Drum {
        const char* nume;
        std::string strat_dupa;  // the hiding layer's name once the road is walked
    };
    const Drum drumuri[] = {{"fisier", "KERVO-PDF R-1 - Ascuns"},
                            {"sectiune", kAscuns},
                            {"gazda", "KERVO-PDF R-1 - ascuns vechi"}};
    for (const Drum& drum : drumuri) {
        SCOPED_TRACE(drum.nume);
        casa_.DeschideCasa();
        DeseneazaSiAscunde();
        SalveazaSiRedeschide([](simulata::Model&) {});
        const std::string drumul = drum.nume;
        if (drumul == "fisier") {
            // A collaborator's file that holds the hiding layer alone, in another letter case and shown.
            ASSERT_TRUE(platforma::ScrieFisier(
                platforma::Utf16DinUtf8(platforma::UnesteCaiUtf8((acasa_ / "Downloads").string(), "strat.kervo")),
                R"({"format":"kervo-transfer","versiune_format":1,"elemente":[],"atribute":{"straturi":[)"
                R"({"nume":"KERVO-PDF R-1 - Ascuns","ascuns":false}]}})"));
            const std::string r = Modifica(Setare("transfer", "importa", R"("nume":"strat")"));
            ASSERT_TRUE(teste::Json(r)["modificat"].GetBool()) << r;
        } else if (drumul == "sectiune") {
            // Renamed out of the hiding layers' names: refused; shown: done, the name kept.
            EXPECT_EQ(Modifica(Setare("straturi", "modifica",
                                      R"("nume":"KERVO-PDF R-1 - ascuns","nume_nou":"KERVO-PDF R-1 - ascuns vechi")")),
                      "eroare: operatia 1: stratul „KERVO-PDF R-1 - ascuns” nu poate lua un nume care începe cu "
                      "„KERVO-PDF ”: așa se numesc straturile desenelor din PDF; nu s-a modificat nimic");
            EXPECT_EQ(Modifica(Setare("straturi", "modifica", R"("nume":"KERVO-PDF R-1 - ascuns","nume_nou":"Vechi")")),
                      "eroare: operatia 1: stratul „KERVO-PDF R-1 - ascuns” nu se redenumește: ține etajul ascuns de "
                      "un desen din PDF; nu s-a modificat nimic");
            const std::string r = Modifica(Setare("straturi", "modifica", R"("nume":"kervo-pdf r-1 - ASCUNS","ascuns":false)"));
            ASSERT_TRUE(teste::Json(r)["modificat"].GetBool()) << r;
        } else {
            // Renamed and shown in the host's layer settings, then saved and opened again.
            SalveazaSiRedeschide([&](simulata::Model& model) {
                simulata::Atribut* strat = Strat(model, kAscuns);
                ASSERT_NE(strat, nullptr);
                strat->nume = GS::UniString::DinUtf8(drum.strat_dupa);
                strat->flaguri = {};
            });
        }
        simulata::Model acum = casa_.gazda.Modelul();
        const simulata::Atribut* strat = Strat(acum, drum.strat_dupa);
        ASSERT_NE(strat, nullptr);
        EXPECT_FALSE(strat->flaguri.Are(simulata::FanionStrat::Ascuns));
        int parcate = 0;
        for (const simulata::Element& e : acum.elemente) parcate += e.strat == strat->index ? 1 : 0;
        ASSERT_GT(parcate, 20);

        const rapidjson::Document r = teste::Json(casa_.Ruleaza("desen_pdf", R"({"sterge":"R-1"})"));
        EXPECT_EQ(r["sterse"].GetInt(), 1) << "the redraw's line alone";
        ASSERT_TRUE(r.HasMember("raman_pe_stratul_ascuns"));
        EXPECT_EQ(r["raman_pe_stratul_ascuns"].GetInt(), parcate);
        SalveazaSiRedeschide([](simulata::Model&) {});
        EXPECT_EQ(Parterul(), parterul) << "every element of the ground floor in the saved project";
    }
}

}  // namespace

// The binding of the open project to a service folder, in its Project Info row, with the real add-on in the
// stand-in host.
#include <gtest/gtest.h>

#include <functional>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "fisiere/DosarulLegat.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Fisiere.hpp"

namespace {

using simulata::CampInfoProiect;

constexpr char kCheiaRindului[] = "autotext-{3F7A9C21-6B4D-4E8A-9D12-7C5B0E3A1F64}";

// The add-on in a host with a new project open; the log written from here on.
class Dosar : public ::testing::Test {
protected:
    Dosar() {
        EXPECT_TRUE(gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit());
        gazda.ProiectNou();
        inceput_ = platforma::AflaMarimeaFisierului(legatura::AflaCaleaJurnalului());
    }
    ~Dosar() override {
        EXPECT_EQ(gazda.IncalcarileDeFir(), std::vector<std::string>{});
        EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
    }

    std::string Jurnalul() const {
        std::string text;
        platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), text);
        return text.substr(std::min<std::size_t>(inceput_, text.size()));
    }
    // The project's own rows, as label=value.
    std::vector<std::string> RandurileProprii() const {
        std::vector<std::string> randuri;
        for (const CampInfoProiect& camp : gazda.Modelul().proiect.info)
            if (camp.propriu) randuri.push_back(camp.eticheta.InUtf8() + "=" + camp.valoare.InUtf8());
        return randuri;
    }
    // A row put in the project as the user or an older file made it.
    void PuneRindul(const std::string& eticheta, const std::string& cheie, const std::string& valoare) {
        simulata::Model model = gazda.Modelul();
        model.proiect.info.push_back(
            {GS::UniString::DinUtf8(eticheta), GS::UniString::DinUtf8(cheie), GS::UniString::DinUtf8(valoare), true});
        gazda.DeschideModelul(std::move(model));
    }

    simulata::Gazda gazda;

private:
    std::uint64_t inceput_ = 0;
};

TEST(CodDeDosar, FormaCodului) {
    const struct {
        const char* text;
        bool cod;
    } cazuri[] = {
        {"D-1", true},          {"D-1234567890", true},   {"D-", false},    {"D-12345678901", false},
        {"d-12", false},        {"D12", false},           {"D-1a", false},  {"D-12 ", false},
        {"", false},            {" D-12", false},         {"D--1", false},  {"D-\xD9\xA1", false},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(fisiere::EsteCodDeDosar(caz.text), caz.cod) << caz.text;
}

TEST_F(Dosar, LegareaEUnPasAnulabilSiSeRecitesteDinRind) {
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "");
    EXPECT_EQ(fisiere::LeagaDosarulInProiect("D-12"), "");
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "D-12");
    EXPECT_EQ(RandurileProprii(), std::vector<std::string>{"Dosar Kervo-ai=D-12"});
    EXPECT_EQ(gazda.Modelul().proiect.info.back().cheie.InUtf8(), kCheiaRindului);
    EXPECT_NE(Jurnalul().find("dosar: rindul din Project Info are cheia '" + std::string(kCheiaRindului) +
                              "', valoarea veche ''"),
              std::string::npos);
    EXPECT_NE(Jurnalul().find("dosar: recitit dupa scriere: 'D-12' | guid rind {3F7A9C21-6B4D-4E8A-9D12-7C5B0E3A1F64}"),
              std::string::npos);
    EXPECT_NE(Jurnalul().find("dosar legat in Project Info: D-12\r\n"), std::string::npos);

    // A second binding replaces the value of the same row, in a step of its own.
    EXPECT_EQ(fisiere::LeagaDosarulInProiect("D-7"), "");
    EXPECT_EQ(RandurileProprii(), std::vector<std::string>{"Dosar Kervo-ai=D-7"});
    EXPECT_EQ(gazda.NumelePasilor(),
              (std::vector<GS::UniString>{GS::UniString(u"Leaga dosarul Kervo-ai"), GS::UniString(u"Leaga dosarul Kervo-ai")}));

    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "D-12");
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "");
    EXPECT_EQ(RandurileProprii(), std::vector<std::string>{});
}

TEST_F(Dosar, CodulGolDezleaga) {
    ASSERT_EQ(fisiere::LeagaDosarulInProiect("D-12"), "");
    EXPECT_EQ(fisiere::LeagaDosarulInProiect(""), "");
    EXPECT_EQ(RandurileProprii(), std::vector<std::string>{"Dosar Kervo-ai="});
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "");
    EXPECT_NE(Jurnalul().find("dosar legat in Project Info: (nimic)\r\n"), std::string::npos);
}

// A row the user made by hand has another key: it is found by its label and written through that key.
TEST_F(Dosar, RindulFacutDeMinaSeGasesteDupaEticheta) {
    PuneRindul("Dosar Kervo-ai", "autotext-MANUAL", "D-1234 casa Popescu");
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "D-1234");
    ASSERT_EQ(fisiere::LeagaDosarulInProiect("D-99"), "");
    ASSERT_EQ(gazda.Modelul().proiect.info.size(), 1u);
    EXPECT_EQ(gazda.Modelul().proiect.info[0].cheie.InUtf8(), "autotext-MANUAL");
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "D-99");
}

TEST_F(Dosar, DoarPrimulCuvintDacaAreFormaCodului) {
    const struct {
        const char* valoare;
        const char* citit;
    } cazuri[] = {
        {"D-1234 proiect", "D-1234"}, {"D-1234\tx", "D-1234"}, {" D-1234", ""},
        {"D-12345678901", ""},        {"dosarul D-1", ""},     {"D-5", "D-5"},
    };
    PuneRindul("Alt nume", kCheiaRindului, "");
    for (const auto& caz : cazuri) {
        simulata::Model model = gazda.Modelul();
        model.proiect.info[0].valoare = GS::UniString::DinUtf8(caz.valoare);
        gazda.DeschideModelul(std::move(model));
        EXPECT_EQ(fisiere::CitesteDosarulLegat(), caz.citit) << caz.valoare;
    }
}

TEST_F(Dosar, RefuzurileLasaValoareaVeche) {
    ASSERT_EQ(fisiere::LeagaDosarulInProiect("D-12"), "");
    const std::size_t pasi = gazda.NumelePasilor().size();
    const auto gats = api::IdOperatie::CitesteRandurileInfo;
    const struct {
        const char* cod;
        std::function<void()> pregateste;
        std::string eroare;
    } cazuri[] = {
        {"D-", [] {}, "codul dosarului nu e valid"},
        {"d-3", [] {}, "codul dosarului nu e valid"},
        {"D-3", [&] { gazda.ImpuneCodul(api::IdOperatie::SchimbaRindInfo, 1, api::kRefuzat); },
         "Project Info nu s-a putut modifica (cod -2130313211); intr-un proiect Teamwork, rezerva intii Project Info"},
        // The step itself refused by the host: no reason of the body's own.
        {"D-3", [&] { gazda.ImpuneCodul(api::IdOperatie::RuleazaPasAnulabil, 1, api::kRefuzat); },
         "Project Info nu s-a putut modifica (cod -2130313211)"},
    };
    for (const auto& caz : cazuri) {
        caz.pregateste();
        EXPECT_EQ(fisiere::LeagaDosarulInProiect(caz.cod), caz.eroare);
        EXPECT_EQ(fisiere::CitesteDosarulLegat(), "D-12");
        EXPECT_EQ(gazda.NumelePasilor().size(), pasi);
    }
    EXPECT_NE(Jurnalul().find("dosar nelegat: Project Info nu s-a putut modifica (cod -2130313211)\r\n"),
              std::string::npos);

    // The host cannot list the rows: nothing reads as bound.
    gazda.ImpuneCodul(gats, 1, api::kRefuzat);
    EXPECT_EQ(fisiere::CitesteDosarulLegat(), "");
}

TEST_F(Dosar, RindulCareNuSePoateCreaSauNuSeGasesteDupaCreare) {
    gazda.ImpuneCodul(api::IdOperatie::CreeazaRindInfo, 1, api::kRefuzat);
    EXPECT_EQ(fisiere::LeagaDosarulInProiect("D-3"), "nu am putut crea rindul in Project Info (cod -2130313211)");
    // Created, then the listing after the creation fails: the step is rolled back.
    gazda.ImpuneCodul(api::IdOperatie::CitesteRandurileInfo, 2, api::kRefuzat);
    EXPECT_EQ(fisiere::LeagaDosarulInProiect("D-3"), "rindul din Project Info nu se gaseste dupa creare");
    EXPECT_EQ(RandurileProprii(), std::vector<std::string>{});
    EXPECT_TRUE(gazda.NumelePasilor().empty());
}

}  // namespace

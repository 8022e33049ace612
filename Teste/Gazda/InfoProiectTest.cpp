#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Api/ApelProiect.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"

namespace {

// A project with one field of the host's and one of its own.
simulata::Model CuDouaCampuri(bool teamwork) {
    simulata::Model model = simulata::ProiectNou();
    model.proiect.teamwork = teamwork;
    model.proiect.info = {{GS::UniString(u"Nume proiect"), GS::UniString(u"PROJECTNAME"), GS::UniString(u"Casa"), false},
                          {GS::UniString(u"Dosar"), GS::UniString(u"autotext-{1}"), GS::UniString(u"D-1"), true}};
    return model;
}

TEST(InfoProiect, ListaDupaFelulGazdei) {
    teste::Proba proba;
    proba.gazda.DeschideModelul(CuDouaCampuri(false));
    const struct {
        int fel;
        GSErrCode cod;
        std::size_t randuri;
    } cazuri[] = {{3, NoError, 2}, {2, NoError, 1}, {1, NoError, 1}, {0, api::kParametriGresiti, 0},
                  {4, api::kParametriGresiti, 0}, {7, NoError, 4}, {8, api::kParametriGresiti, 0}};
    for (const auto& caz : cazuri) {
        API_RanduriInfo randuri;
        EXPECT_EQ(api::CitesteRandurileInfo(static_cast<API_FelRanduriInfo>(caz.fel), &randuri), caz.cod) << caz.fel;
        EXPECT_EQ(randuri.size(), caz.randuri) << caz.fel;
    }
    API_RanduriInfo proprii;
    ASSERT_EQ(api::CitesteRandurileInfo(API_RanduriInfoProprii, &proprii), NoError);
    EXPECT_EQ(proprii.at(0).eticheta.InUtf8(), "Dosar");
}

TEST(InfoProiect, TeamworkScrieDoarCuProjectInfoRezervat) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    const GS::UniString cheie(u"PROJECTNAME"), valoare(u"Vila"), eticheta(u"Nou");
    API_Guid guid;
    guid.DinText("00000000-0000-0000-0000-000000000077");
    auto scrie = [&] { return api::SchimbaRindInfo(&cheie, &valoare); };
    auto creeaza = [&] { return api::CreeazaRindInfo(&guid, &eticheta); };

    gazda.DeschideModelul(CuDouaCampuri(true));
    EXPECT_EQ(teste::PasAnulabil(scrie), api::kNerezervat);
    EXPECT_EQ(teste::PasAnulabil(creeaza), api::kNerezervat);
    EXPECT_EQ(gazda.Modelul().proiect.info.size(), 2u);
    EXPECT_EQ(gazda.Modelul().proiect.info[0].valoare.InUtf8(), "Casa");

    gazda.RezervaInfoProiectul(true);
    EXPECT_EQ(teste::PasAnulabil(scrie), NoError);
    EXPECT_EQ(teste::PasAnulabil(creeaza), NoError);
    EXPECT_EQ(gazda.Modelul().proiect.info[0].valoare.InUtf8(), "Vila");
    EXPECT_EQ(gazda.Modelul().proiect.info.size(), 3u);

    // Released again; a project of one user needs no reservation.
    gazda.RezervaInfoProiectul(false);
    EXPECT_EQ(teste::PasAnulabil(scrie), api::kNerezervat);
    gazda.DeschideModelul(CuDouaCampuri(false));
    EXPECT_EQ(teste::PasAnulabil(scrie), NoError);
}

// The site's and the client's fields as the host keeps them, with the parts of the name and the address it
// computes from.
simulata::Model CuAdresaSiBeneficiar() {
    simulata::Model model = simulata::ProiectNou();
    const auto Camp = [](const char* eticheta, const char* cheie, const char* valoare, bool propriu = false) {
        return simulata::CampInfoProiect{GS::UniString::DinUtf8(eticheta), GS::UniString::DinUtf8(cheie),
                                         GS::UniString::DinUtf8(valoare), propriu};
    };
    model.proiect.info = {Camp("Prenume", "CLIENT_FIRSTNAME", " \t"), Camp("Stradă", "SITEADDRESS1", "Str. Livezii 14"),
                          Camp("Beneficiar", "CLIENT_FAMILYNAME", "Popescu"), Camp("Fază", "autotext-{9}", "DTAC", true),
                          Camp("Oraș", "SITECITY", "Sibiu")};
    return model;
}

std::vector<std::string> Randurile(API_FelRanduriInfo fel) {
    API_RanduriInfo randuri;
    EXPECT_EQ(api::CitesteRandurileInfo(fel, &randuri), NoError);
    std::vector<std::string> text;
    for (const API_RindInfo& rand : randuri) text.push_back(rand.cheie.InUtf8() + "=" + rand.valoare.InUtf8());
    return text;
}

// A computed field follows the first of its sources in the list, joins its sources' non-blank values, and is one
// of the host's fields; the dates come last, only for every autotext, and only from a host that lists them.
TEST(InfoProiect, CampurileCalculateSiDatele) {
    teste::Proba proba;
    proba.gazda.DeschideModelul(CuAdresaSiBeneficiar());
    const std::vector<std::string> ale_gazdei = {"CLIENT_FIRSTNAME= \t",
                                                 "CLIENT_FULLNAME=Popescu",
                                                 "SITEADDRESS1=Str. Livezii 14",
                                                 "SITEFULLADDRESS=Str. Livezii 14, Sibiu",
                                                 "CLIENT_FAMILYNAME=Popescu",
                                                 "SITECITY=Sibiu"};
    EXPECT_EQ(Randurile(API_RanduriInfoGazdei), ale_gazdei);
    EXPECT_EQ(Randurile(API_RanduriInfoProprii), std::vector<std::string>{"autotext-{9}=DTAC"});
    std::vector<std::string> toate = ale_gazdei;
    toate.insert(toate.begin() + 5, "autotext-{9}=DTAC");
    EXPECT_EQ(Randurile(API_RanduriInfoToate), toate);

    const std::vector<std::string> cu_datele = Randurile(API_RanduriInfoAutotexte);
    ASSERT_EQ(cu_datele.size(), toate.size() + 2);
    EXPECT_TRUE(std::equal(toate.begin(), toate.end(), cu_datele.begin()));
    EXPECT_EQ(cu_datele[toate.size()].rfind("SHORTDATE=", 0), 0u);
    EXPECT_EQ(cu_datele[toate.size() + 1].rfind("LONGDATE=", 0), 0u);
    proba.gazda.ListeazaDatele(false);
    EXPECT_EQ(Randurile(API_RanduriInfoAutotexte), toate);

    // Without any of its sources, no computed field.
    simulata::Model fara = simulata::ProiectNou();
    fara.proiect.info = {{GS::UniString(u"Nume proiect"), GS::UniString(u"PROJECTNAME"), GS::UniString(u"Casa"), false}};
    proba.gazda.DeschideModelul(std::move(fara));
    EXPECT_EQ(Randurile(API_RanduriInfoToate), std::vector<std::string>{"PROJECTNAME=Casa"});
}

// A computed field takes no value; written through its sources, it follows them.
TEST(InfoProiect, CampulCalculatNuIaValori) {
    teste::Proba proba;
    proba.gazda.DeschideModelul(CuAdresaSiBeneficiar());
    const simulata::Model inainte = proba.gazda.Modelul();
    const GS::UniString valoare(u"Str. Morii 2");
    for (const char16_t* cheie : {u"SITEFULLADDRESS", u"CLIENT_FULLNAME"}) {
        const GS::UniString calculata(cheie);
        EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaRindInfo(&calculata, &valoare); }), api::kRefuzat);
    }
    EXPECT_EQ(proba.gazda.Modelul(), inainte);
    const GS::UniString sursa(u"SITEADDRESS1");
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaRindInfo(&sursa, &valoare); }), NoError);
    EXPECT_EQ(Randurile(API_RanduriInfoGazdei).at(3), "SITEFULLADDRESS=Str. Morii 2, Sibiu");
}

// A row is created outside any step too, at once and for good: no Undo takes it back, also not the Undo of an
// earlier step that brings Project Info back; a Teamwork project still wants Project Info reserved.
TEST(InfoProiect, RandNouInAfaraPasului) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(CuDouaCampuri(false));
    const GS::UniString cheie(u"PROJECTNAME"), valoare(u"Vila"), eticheta(u"Faza");
    API_Guid guid;
    guid.DinText("00000000-0000-0000-0000-000000000078");
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaRindInfo(&cheie, &valoare); }), NoError);
    ASSERT_EQ(api::CreeazaRindInfo(&guid, &eticheta), NoError);
    EXPECT_EQ(gazda.NumelePasilor().size(), 1u);
    ASSERT_EQ(gazda.Modelul().proiect.info.size(), 3u);
    EXPECT_EQ(gazda.Modelul().proiect.info[2].cheie.InUtf8(), "autotext-{00000000-0000-0000-0000-000000000078}");
    EXPECT_TRUE(gazda.Modelul().proiect.info[2].propriu);
    EXPECT_EQ(api::CreeazaRindInfo(&guid, &eticheta), api::kDejaInregistrat);
    // A value still wants a step.
    const GS::UniString noua = gazda.Modelul().proiect.info[2].cheie;
    EXPECT_EQ(api::SchimbaRindInfo(&noua, &valoare), api::kInAfaraPasului);

    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_EQ(gazda.Modelul().proiect.info.size(), 3u);
    EXPECT_EQ(gazda.Modelul().proiect.info[0].valoare.InUtf8(), "Casa");
    EXPECT_EQ(gazda.Modelul().proiect.info[2].eticheta.InUtf8(), "Faza");

    gazda.DeschideModelul(CuDouaCampuri(true));
    EXPECT_EQ(api::CreeazaRindInfo(&guid, &eticheta), api::kNerezervat);
    EXPECT_EQ(gazda.Modelul().proiect.info.size(), 2u);
}

}  // namespace

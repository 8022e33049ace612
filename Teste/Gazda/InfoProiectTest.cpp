#include <gtest/gtest.h>

#include "ApelProiect.hpp"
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
                  {4, api::kParametriGresiti, 0}};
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

}  // namespace

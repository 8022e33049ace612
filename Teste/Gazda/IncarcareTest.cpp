#include <gtest/gtest.h>

#include "Api/Apel.hpp"
#include "Proba.hpp"
#include "Simulata/AddOn/RegistruServicii.hpp"

namespace {

using proba::ObservatiileProbei;
using Intrari = std::vector<std::string>;

TEST(Incarcare, IntrarileInOrdineaGazdeiSiFreeDataLaDescarcare) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    ASSERT_TRUE(proba.pornire.Pornit()) << proba.pornire.eroare;
    EXPECT_EQ(ObservatiileProbei().intrari, (Intrari{"CheckEnvironment", "RegisterInterface", "Initialize"}));
    EXPECT_EQ(ObservatiileProbei().gazda.mainVersion, 28);
    EXPECT_EQ(ObservatiileProbei().gazda.buildNum, simulata::Gazda::kBuild);
    EXPECT_EQ(proba.pornire.nume.InUtf8(), "Proba");
    EXPECT_EQ(proba.pornire.descriere.InUtf8(), "Add-on de proba al gazdei");
    ASSERT_NE(gazda.Meniul(proba::kMeniu), nullptr);
    EXPECT_TRUE(gazda.ServiciulEsteInregistrat(proba::kServiciu, proba::kVersiune));
    EXPECT_EQ(gazda.MascaEvenimentelor(), 0x67);
    EXPECT_EQ(gazda.CereriDePastrare(), 1);

    // Unloading is asked for by hand, while proba is still alive, so that FreeData and the emptied
    // menus and services can be observed.
    gazda.DescarcaAddOnul();
    EXPECT_EQ(ObservatiileProbei().intrari.back(), "FreeData");
    EXPECT_EQ(api::Tabelul(), nullptr);  // the add-on was given its table back to nothing
    EXPECT_TRUE(gazda.Meniurile().empty());
    EXPECT_FALSE(gazda.ServiciulEsteInregistrat(proba::kServiciu, proba::kVersiune));
}

TEST(Incarcare, SeOpresteLaPrimaIntrareEsuata) {
    struct Caz {
        const char* nume;
        API_AddonType tip;
        std::optional<api::IdOperatie> esuata;  // this operation's first call answers 77
        Intrari pana_la_descarcare;
        Intrari dupa_descarcare;
    };
    // The load stops at the first entry that fails. FreeData follows on unloading just in the
    // third row, where Initialize was reached; the first two rows keep the same list before and
    // after.
    const Caz cazuri[] = {
        {"refuzat de CheckEnvironment",
         APIAddon_DontRegister,
         std::nullopt,
         {"CheckEnvironment"},
         {"CheckEnvironment"}},
        {"RegisterInterface esuat",
         APIAddon_Normal,
         api::IdOperatie::InregistreazaServiciul,
         {"CheckEnvironment", "RegisterInterface"},
         {"CheckEnvironment", "RegisterInterface"}},
        {"Initialize esuat",
         APIAddon_Preload,
         api::IdOperatie::PrindeEvenimenteleProiectului,
         {"CheckEnvironment", "RegisterInterface", "Initialize"},
         {"CheckEnvironment", "RegisterInterface", "Initialize", "FreeData"}},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        proba::Setari setari;
        setari.tip = caz.tip;
        teste::Proba proba(setari, [&](simulata::Gazda& gazda) {
            // The 1 picks the operation's first call. In the row with nullopt nothing is forced,
            // and the load is stopped by the type the add-on answers with.
            if (caz.esuata) gazda.ImpuneCodul(*caz.esuata, 1, 77);
        });
        EXPECT_FALSE(proba.pornire.Pornit());
        EXPECT_EQ(ObservatiileProbei().intrari, caz.pana_la_descarcare);
        // An empty optional compares unequal to a value, so the first row skips both of these
        // blocks.
        if (caz.esuata == api::IdOperatie::PrindeEvenimenteleProiectului) {
            // A failed Initialize keeps what it installed: the menu still answers.
            EXPECT_EQ(proba.pornire.initializare, 77);
            EXPECT_EQ(proba.gazda.AlegeDinMeniu(proba::kMeniu, 3), NoError);
            EXPECT_EQ(proba.gazda.Meniul(proba::kMeniu)->Afisat(3).InUtf8(), proba::kRandulSchimbat);
        }
        if (caz.esuata == api::IdOperatie::InregistreazaServiciul) {
            EXPECT_EQ(proba.pornire.inregistrare, 77);
        }
        proba.gazda.DescarcaAddOnul();
        EXPECT_EQ(ObservatiileProbei().intrari, caz.dupa_descarcare);
        EXPECT_EQ(api::Tabelul(), nullptr);
    }
}

TEST(Incarcare, InregistrareaDoarCandAddOnulIsiInregistreazaInterfata) {
    teste::Proba proba;
    // The constructor has finished the load by now, so these calls come outside RegisterInterface,
    // and the same functions that worked there answer kRefuzat.
    EXPECT_EQ(api::InregistreazaServiciul(CodSelector("ALTU"), 1), api::kRefuzat);
    EXPECT_EQ(api::InregistreazaMeniul(proba::kMeniu, 0, MenuCode_UserDef, MenuFlag_Default), api::kRefuzat);
    EXPECT_FALSE(proba.gazda.ServiciulEsteInregistrat(CodSelector("ALTU"), 1));
    // A handler goes only to a registered service.
    EXPECT_EQ(api::InstaleazaTratareaServiciului(CodSelector("ALTU"), 1, [](GSHandle, void*, bool) { return NoError; }),
              api::kIdGresit);
}

TEST(Incarcare, ServiciulDubluRefuzat) {
    simulata::RegistruServicii servicii;
    EXPECT_EQ(servicii.Inregistreaza(CodSelector("KRVC"), 1), NoError);
    EXPECT_EQ(servicii.Inregistreaza(CodSelector("KRVC"), 1), api::kDejaInregistrat);
    // A service is known by its code together with its version: the same code with version 2 is a
    // new entry, not a duplicate.
    EXPECT_EQ(servicii.Inregistreaza(CodSelector("KRVC"), 2), NoError);
}

TEST(Incarcare, FisierInexistent) {
    simulata::Gazda gazda;
    const auto& pornire = gazda.IncarcaAddOnulDinFisier("/nu/exista/KERVO.apx");
    EXPECT_FALSE(pornire.incarcat);
    EXPECT_NE(pornire.eroare.find("nu se poate incarca"), std::string::npos) << pornire.eroare;
}

}  // namespace

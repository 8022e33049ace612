/*
 * Checks the controls the host gives to tests: thread checks, imposed codes, the call journal,
 * emptied entries and the count of unreleased blocks. Each test makes calls through api:: and then
 * asks the Gazda object what it recorded and what changed. Building a Proba may itself make calls,
 * so counters are compared with a value read beforehand, or the journal is emptied first.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Api/Apel.hpp"
#include "Proba.hpp"

namespace {

using api::IdOperatie;

TEST(Controale, AltFirPoateDoarOperatiileOricaruiFir) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    // Read before the thread starts, so that a refused call which still took effect would show as
    // a difference.
    const int pastrari = gazda.CereriDePastrare();
    std::thread([] {
        EXPECT_EQ(api::PastreazaInMemorie(true), api::kFirGresit);
        const API_MenuItemRef rand{proba::kMeniu, 1};
        const GS::UniString text(u"din alt fir");
        EXPECT_EQ(api::SchimbaTextulRandului(&rand, &text), api::kFirGresit);
        GSHandle maner = nullptr;
        EXPECT_EQ(api::AlocaManer(8, &maner), NoError);
        EXPECT_EQ(api::ElibereazaManer(maner), NoError);
        // Queuing is allowed from this thread, but the service itself runs only when the main
        // thread calls RuleazaCeEScadent below.
        EXPECT_EQ(api::CheamaServiciulDinBucla(&proba::kModul, proba::kServiciu, proba::kVersiune, nullptr, true),
                  NoError);
        EXPECT_FALSE(simulata::Gazda::Curenta()->Pompeaza(std::chrono::milliseconds(0)));
    }).join();

    // Only the three refused calls are listed, in the order made; allocating, releasing and
    // queuing leave no entry.
    EXPECT_EQ(gazda.IncalcarileDeFir(),
              (std::vector<std::string>{"PastreazaInMemorie", "SchimbaTextulRandului", "Pompeaza"}));
    EXPECT_EQ(gazda.CereriDePastrare(), pastrari);
    EXPECT_EQ(gazda.Meniul(proba::kMeniu)->Afisat(1).InUtf8(), "Intreaba");
    EXPECT_EQ(gazda.RuleazaCeEScadent(), 1);
    EXPECT_EQ(proba::ObservatiileProbei().servicii, 1);
    gazda.GolesteJurnalul();  // the violations were this test's own doing
}

TEST(Controale, CodImpusLaAlKLeaApel) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    const int apeluri = gazda.NumarApeluri(IdOperatie::PastreazaInMemorie);
    const int pastrari = gazda.CereriDePastrare();
    // The second call from here on returns 1234; the ones before and after it run normally.
    gazda.ImpuneCodul(IdOperatie::PastreazaInMemorie, 2, 1234);

    EXPECT_EQ(api::PastreazaInMemorie(true), NoError);
    EXPECT_EQ(api::PastreazaInMemorie(true), 1234);
    EXPECT_EQ(api::PastreazaInMemorie(true), NoError);
    // An imposed call is still counted as a call: three were made, though only two kept the add-on
    // in memory.
    EXPECT_EQ(gazda.NumarApeluri(IdOperatie::PastreazaInMemorie), apeluri + 3);
    EXPECT_EQ(gazda.CereriDePastrare(), pastrari + 2);  // the imposed call did not run
}

TEST(Controale, JurnalulApelurilor) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    // Drops whatever was recorded while the Proba was built, so the two calls below are the whole
    // journal.
    gazda.GolesteJurnalul();
    const API_MenuItemRef rand{proba::kMeniu, 3};
    const auto text = GS::UniString::DinUtf8("Ăla");
    EXPECT_EQ(api::SchimbaTextulRandului(&rand, &text), NoError);
    const API_ModulID strain{1, 2};
    // A refused call is journalled too, with its arguments and the code it returned.
    EXPECT_EQ(api::CheamaServiciulDinBucla(&strain, proba::kServiciu, 1, nullptr, true), api::kIdGresit);

    const auto jurnal = gazda.Jurnalul();
    ASSERT_EQ(jurnal.size(), 2u);
    EXPECT_EQ(jurnal[0].operatie, "SchimbaTextulRandului");
    EXPECT_EQ(jurnal[0].cod, "SMIT");
    EXPECT_EQ(jurnal[0].argumente, "{meniu 32500, rand 3}, \"Ăla\"");
    EXPECT_EQ(jurnal[0].rezultat, NoError);
    EXPECT_TRUE(jurnal[0].terminat);
    EXPECT_EQ(jurnal[1].operatie, "CheamaServiciulDinBucla");
    EXPECT_EQ(jurnal[1].cod, "");
    EXPECT_EQ(jurnal[1].argumente, "{1, 2}, 'PRBA', 1, null, true");
    EXPECT_EQ(jurnal[1].rezultat, api::kIdGresit);
}

TEST(Controale, IntrareaGoalaRaspunde0x81060387FaraApel) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.GolesteIntrarea(IdOperatie::SchimbaTextulRandului);
    const int apeluri = gazda.NumarApeluri(IdOperatie::SchimbaTextulRandului);
    const API_MenuItemRef rand{proba::kMeniu, 3};
    const GS::UniString text(u"nou");

    // The literal is too large for a signed 32-bit int and is therefore unsigned; the cast gives
    // it the type the call returns.
    EXPECT_EQ(api::SchimbaTextulRandului(&rand, &text), static_cast<GSErrCode>(0x81060387));
    // With its entry emptied the operation is not reached, so neither the call count nor the menu
    // text changes.
    EXPECT_EQ(gazda.NumarApeluri(IdOperatie::SchimbaTextulRandului), apeluri);
    EXPECT_EQ(gazda.Meniul(proba::kMeniu)->Afisat(3).InUtf8(), "Schimba randul");

    // Puts the entry back; the same call with the same arguments now goes through.
    gazda.RefaIntrarea(IdOperatie::SchimbaTextulRandului);
    EXPECT_EQ(api::SchimbaTextulRandului(&rand, &text), NoError);
    EXPECT_EQ(gazda.Meniul(proba::kMeniu)->Afisat(3).InUtf8(), "nou");
}

TEST(Controale, BlocurileNeeliberateSeNumara) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    GSHandle primul = nullptr;
    GSHandle al_doilea = nullptr;
    ASSERT_EQ(api::AlocaManer(24, &primul), NoError);
    // A block of size 0 is still a real one: its handle points to a non-null address, it is
    // counted, and it must be released.
    ASSERT_EQ(api::AlocaManer(0, &al_doilea), NoError);
    EXPECT_NE(*al_doilea, nullptr);
    EXPECT_EQ(gazda.MarimeaBlocului(primul), 24u);
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 2u);

    EXPECT_EQ(api::ElibereazaManer(primul), NoError);
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 1u);
    EXPECT_EQ(api::ElibereazaManer(primul), api::kIdGresit);  // released already
    char* strain = nullptr;
    // The address of a local pointer has the type of a handle, but the host knows the blocks it
    // gave out and refuses others.
    EXPECT_EQ(api::ElibereazaManer(&strain), api::kIdGresit);  // never the host's
    EXPECT_EQ(api::AlocaManer(8, nullptr), api::kParametriGresiti);
    // The three refused calls above changed nothing: of the 2 blocks allocated, 1 was released and
    // 1 remains.
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 1u);
    EXPECT_EQ(api::ElibereazaManer(al_doilea), NoError);
}

}  // namespace

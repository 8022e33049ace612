/*
 * Drives modal dialogs through the simulated host by queueing user steps first and then opening a
 * dialog, either from the add-on's menu or through the host's dialog calls. The run consumes the
 * queue in order, and the host keeps a record per shown dialog: its state at opening, the state
 * after each step, and how it ended. The tests read those records once the call has returned.
 * Steps left over when a dialog closes stay queued for the next one, so what is queued before each
 * run matters.
 */
#include <gtest/gtest.h>

#include "Api/Apel.hpp"
#include "Api/DG/ModalDialog.hpp"
#include "Proba.hpp"

namespace {

using simulata::PasDialog;

// Element numbers start at 1 while the recorded texts start at 0, so element 3 is texte[2]. A
// number outside the dialog makes at() throw, which fails the test instead of reading past the
// end.
std::string Text(const simulata::VedereDialog& vedere, short element) {
    return vedere.texte.at(static_cast<std::size_t>(element) - 1).InUtf8();
}

TEST(DialogModal, UtilizatorulJoacaPasiiPanaSeInchideIarRestulAsteaptaDialogulUrmator) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.AdaugaPasInDialog(PasDialog::Scrie(3, u"abc"));
    gazda.AdaugaPasInDialog(PasDialog::Scrie(4, u"secret"));
    gazda.AdaugaPasInDialog(PasDialog::Apasa(1));
    gazda.AdaugaPasInDialog(PasDialog::Apasa(2));  // for the second dialog

    // The whole dialog plays out inside this call, so the steps must already be queued and the
    // record is complete when it returns.
    ASSERT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 5), NoError);
    ASSERT_EQ(gazda.Dialogurile().size(), 1u);
    const auto& primul = gazda.Dialogurile()[0];
    EXPECT_EQ(primul.resursa, proba::kDialog);
    EXPECT_EQ(primul.nume, "DLG_Proba");
    EXPECT_EQ(primul.la_deschidere.titlu.InUtf8(), "Dialogul probei");
    EXPECT_EQ(primul.la_deschidere.texte,
              (std::vector<GS::UniString>{u"OK", u"Renunta", u"", u"", u""}));
    // Masking is a property of the element alone: the recorded text of field 4 is still the plain
    // "secret".
    EXPECT_TRUE(primul.Mascat(4));
    EXPECT_FALSE(primul.Mascat(3));
    ASSERT_EQ(primul.pasi.size(), 3u);
    EXPECT_EQ(Text(primul.pasi[0].dupa, 3), "abc");
    EXPECT_EQ(Text(primul.pasi[1].dupa, 4), "secret");
    EXPECT_EQ(Text(primul.pasi[2].dupa, 5), "ai scris: abc") << "the add-on's answer to the click is recorded";
    EXPECT_TRUE(primul.inchis);
    EXPECT_TRUE(primul.acceptat);
    // Four steps were queued and the click on element 1 closed the dialog at the third, which
    // leaves one.
    EXPECT_EQ(gazda.PasiDeDialogRamasi(), 1u);

    ASSERT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 5), NoError);  // "Renunta"
    ASSERT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 5), NoError);  // nothing queued: the window is closed
    ASSERT_EQ(gazda.Dialogurile().size(), 3u);
    const auto& al_doilea = gazda.Dialogurile()[1];
    ASSERT_EQ(al_doilea.pasi.size(), 1u);
    EXPECT_EQ(al_doilea.pasi[0].pas.fel, simulata::FelPasDialog::Apasa);
    EXPECT_FALSE(al_doilea.acceptat);
    const auto& al_treilea = gazda.Dialogurile()[2];
    ASSERT_EQ(al_treilea.pasi.size(), 1u);
    // With an empty queue the host adds a closing step of its own, marked as not from the script,
    // so the run ends and counts as a cancel.
    EXPECT_EQ(al_treilea.pasi[0].pas.fel, simulata::FelPasDialog::Inchide);
    EXPECT_FALSE(al_treilea.pasi[0].din_script);
    EXPECT_TRUE(al_treilea.inchis);
    EXPECT_FALSE(al_treilea.acceptat);
    EXPECT_EQ(gazda.DialoguriNedistruse(), 0u);
}

TEST(DialogModal, CampulIaCelMultLungimeaLuiFaraSaRupaUnCaracter) {
    // Field 3 holds five UTF-16 units. The emoji takes two: after "abcd" it would fill units 5 and
    // 6, so it is dropped whole, while "ab", the emoji and "x" make exactly five and all stay.
    const std::pair<const char16_t*, const char*> cazuri[] = {
        {u"abcdefgh", "abcde"},
        {u"abcd\U0001F600x", "abcd"},  // five units would end inside the pair
        {u"ab\U0001F600x", "ab\U0001F600x"},
        {u"", ""},
    };
    teste::Proba proba;
    auto& gazda = proba.gazda;
    for (const auto& [tastat, ramas] : cazuri) {
        gazda.AdaugaPasInDialog(PasDialog::Scrie(3, tastat));
        // Closing explicitly uses up the queue, so nothing typed for one case leaks into the next.
        gazda.AdaugaPasInDialog(PasDialog::Inchide());
        ASSERT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 5), NoError);
        const auto& dialog = gazda.Dialogurile().back();
        ASSERT_EQ(dialog.pasi.size(), 2u);
        EXPECT_EQ(Text(dialog.pasi[0].dupa, 3), ramas);
        EXPECT_FALSE(dialog.acceptat);
    }
}

TEST(DialogModal, PasulCareNuSePotrivesteNuSchimbaNimic) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    const PasDialog pasi[] = {
        PasDialog::Scrie(1, u"x"),   // a button takes no text
        PasDialog::Apasa(5),         // a static text is no button
        PasDialog::Apasa(9),         // no such item
        PasDialog::Scrie(3, u"ab"),
        PasDialog::Apasa(1),         // "OK" without the masked field: the dialog stays open
    };
    for (const auto& pas : pasi) gazda.AdaugaPasInDialog(pas);
    ASSERT_EQ(gazda.AlegeDinMeniu(proba::kMeniu, 5), NoError);

    const auto& dialog = gazda.Dialogurile().back();
    // Five queued steps plus the host's own close, needed because the click on "OK" left the
    // dialog open.
    ASSERT_EQ(dialog.pasi.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(dialog.pasi[i].nefolosit) << i;
        EXPECT_EQ(dialog.pasi[i].dupa.texte, dialog.la_deschidere.texte) << i;
    }
    EXPECT_FALSE(dialog.pasi[3].nefolosit);
    EXPECT_EQ(Text(dialog.pasi[4].dupa, 5), "ai scris: ab");
    EXPECT_FALSE(dialog.pasi[5].din_script);
    EXPECT_FALSE(dialog.acceptat);
}

// A click handler of the test's own, driving the host's dialog operations directly.
struct Apasari {
    std::vector<short> elemente;
    GSErrCode distruge = NoError;
    // The handler gets its object back through the context pointer. It tries to destroy the dialog
    // while it is still running and keeps the code for the test, then asks for an accepted close.
    static void LaApasare(void* context, short dialog, short element) {
        auto* self = static_cast<Apasari*>(context);
        self->elemente.push_back(element);
        self->distruge = api::DGDistrugeDialogul(dialog);
        api::DGCereInchiderea(dialog, true);
    }
};

TEST(DialogModal, GazdaTineRegulileDialogurilor) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    const ElementDialog elemente[] = {{FelElementDialog::Buton, 0, 0, 80, 23, "OK", 0}};
    const ResursaDialog dialoguri[] = {{100, "DLG_Test", "Test", 0, 0, 100, 50, elemente}};
    const ResurseModul modul{{}, dialoguri, {}};

    short id = 0;
    EXPECT_EQ(api::DGCreeazaDialogul(&modul, 101, &id), api::kIdGresit);
    EXPECT_EQ(api::DGCreeazaDialogul(nullptr, 100, &id), api::kParametriGresiti);
    ASSERT_EQ(api::DGCreeazaDialogul(&modul, 100, &id), NoError);
    EXPECT_NE(id, 0);
    // The two failed creations above left nothing behind: only the successful one counts as not
    // destroyed.
    EXPECT_EQ(gazda.DialoguriNedistruse(), 1u);

    const GS::UniString text(u"t");
    GS::UniString citit;
    // The dialog has a single element, so 2 is already out of range.
    EXPECT_EQ(api::DGSeteazaTextul(id, 2, &text), api::kIdGresit);
    EXPECT_EQ(api::DGCitesteTextul(id, 1, &citit), NoError);
    EXPECT_EQ(citit.InUtf8(), "OK");
    EXPECT_EQ(api::DGCereInchiderea(id, true), api::kRefuzat) << "only a running dialog closes";
    bool acceptat = false;
    EXPECT_EQ(api::DGRuleazaModal(id, nullptr, &acceptat), api::kParametriGresiti);

    Apasari apasari;
    const DGTratareDialog tratare{&apasari, &Apasari::LaApasare};
    gazda.AdaugaPasInDialog(PasDialog::Apasa(1));
    ASSERT_EQ(api::DGRuleazaModal(id, &tratare, &acceptat), NoError);
    EXPECT_TRUE(acceptat);
    EXPECT_EQ(apasari.elemente, std::vector<short>{1});
    EXPECT_EQ(apasari.distruge, api::kRefuzat) << "a running dialog is not destroyed";

    // Destruction works once the run has ended, and from then on the id is refused by every call
    // tried below.
    EXPECT_EQ(api::DGDistrugeDialogul(id), NoError);
    EXPECT_EQ(api::DGDistrugeDialogul(id), api::kIdGresit);
    EXPECT_EQ(api::DGSeteazaTitlul(id, &text), api::kIdGresit);
    EXPECT_EQ(gazda.DialoguriNedistruse(), 0u);

    // A dialog the host would not make stays empty: shown, it answers cancel and nothing opens.
    const std::size_t aratate = gazda.Dialogurile().size();
    // The module holds only dialog 100, so creating 102 fails and the object keeps id 0.
    DG::ModalDialog lipsa(modul, 102);
    EXPECT_EQ(lipsa.GetId(), 0);
    EXPECT_FALSE(lipsa.Invoke());
    // The run of dialog 100 is already on record, so the count is compared with the one taken just
    // before, not with zero.
    EXPECT_EQ(gazda.Dialogurile().size(), aratate);
}

}  // namespace

/*
 * Checks the shape of an access key and the connection dialog that asks for one. Arata queues the
 * scripted user's steps, runs the dialog until it closes and returns whether it was accepted, the
 * key it gives and the host's record of it. The dialog tests compare these with the expected key
 * and error text.
 */
#include <gtest/gtest.h>

#include "AddOnKervo.hpp"
#include "AddOnMain/DialogConectare.hpp"
#include "AddOnMain/FormaCheii.hpp"
#include "Resources/ResurseleAddOnului.hpp"

namespace {

using simulata::PasDialog;

constexpr char kCheie[] = "krvproba001.serviciu-fals";
constexpr char kEroareaDeForma[] = "Cheia arata altfel: incepe cu krv si o gasesti in cont.kervo.ai.";

TEST(DialogConectare, FormaCheii) {
    // The key ending in \xc8\x99 has 21 bytes, a krv start and a dot in twelfth place, so neither
    // length nor shape refuses it: the letter does. The KRV case shows that the prefix is
    // case-sensitive.
    const std::pair<const char*, bool> cazuri[] = {
        {kCheie, true},
        {"krvabcdefgh.12345678", true},   // 20 characters, the least
        {"krvabcdefgh_12345678", true},
        {"krv+-~_.abc.DEF45678", true},   // every punctuation allowed
        {"krvabcdefgh.1234567", false},   // 19 characters
        {"krvabcdefgh-12345678", false},  // "-" as the twelfth character
        {"krvabcdefgh.1234 5678", false},  // a blank inside
        {"krvabcdefgh.12345678\t", false},
        {"krvabcdefgh.1234/5678", false},
        {"krvabcdefgh.1234567\xc8\x99", false},  // a letter outside ASCII
        {"KRVabcdefgh.12345678", false},
        {"abcabcdefgh.12345678", false},
        {"", false},
    };
    for (const auto& [cheie, buna] : cazuri) EXPECT_EQ(VerificaFormaCheii(cheie), buna) << cheie;
}

// The connection dialog, shown on its own while the scripted user plays `pasi`.
struct DialogInchis {
    bool acceptat;
    std::string cheie;
    simulata::DialogInregistrat dialog;
};

DialogInchis Arata(simulata::Gazda& gazda, const std::vector<PasDialog>& pasi) {
    // The steps are queued first because Invoke returns after the dialog has closed.
    for (const auto& pas : pasi) gazda.AdaugaPasInDialog(pas);
    DialogConectare dialog;
    const bool acceptat = dialog.Invoke();
    // The newest record belongs to the dialog just closed. It is copied into the result, and the
    // dialog object itself is destroyed on return, before a test counts the dialogs left
    // undestroyed.
    return {acceptat, dialog.Cheia(), gazda.Dialogurile().back()};
}

// This 4 is the place of the error line among the recorded texts, not the key field, which is the
// 4 given to Scrie and Mascat.
std::string Eroarea(const simulata::VedereDialog& vedere) { return vedere.texte.at(4).InUtf8(); }

TEST(DialogConectare, CheiaLipitaCuSpatiiSeIaFaraEle) {
    teste::AddOnKervo addon;
    const auto cheie = GS::UniString::DinUtf8(std::string(" \t ") + kCheie + "\t  ");
    const DialogInchis rezultat = Arata(addon.gazda, {PasDialog::Scrie(4, cheie), PasDialog::Apasa(1)});
    EXPECT_TRUE(rezultat.acceptat);
    EXPECT_EQ(rezultat.cheie, kCheie);
    const auto& dialog = rezultat.dialog;
    EXPECT_EQ(dialog.resursa, resurse::kDialogConectare);
    EXPECT_EQ(dialog.la_deschidere.titlu.InUtf8(), "KERVO 0.9.59 - conectare la Kervo-ai");
    EXPECT_TRUE(dialog.Mascat(4)) << "the key field shows no key";
    // The last step is the press of button 1; the view after it must show no error.
    EXPECT_EQ(Eroarea(dialog.pasi.back().dupa), "");
    EXPECT_EQ(addon.gazda.DialoguriNedistruse(), 0u);
}

TEST(DialogConectare, CheiaGresitaLasaDialogulDeschisCuEroarea) {
    teste::AddOnKervo addon;
    const DialogInchis rezultat = Arata(addon.gazda, {
                                                     PasDialog::Scrie(4, u"krvabcdefgh.1234 5678"),
                                                     PasDialog::Apasa(1),
                                                     PasDialog::Scrie(4, GS::UniString::DinUtf8(kCheie)),
                                                     PasDialog::Apasa(1),
                                                 });
    const auto& pasi = rezultat.dialog.pasi;
    // Guards the index below: pasi[1] is the first press of button 1, made with the malformed key,
    // and pasi[3] is the second.
    ASSERT_EQ(pasi.size(), 4u);
    EXPECT_EQ(Eroarea(pasi[1].dupa), kEroareaDeForma);
    EXPECT_TRUE(rezultat.acceptat) << "the second key closes the dialog";
    EXPECT_EQ(rezultat.cheie, kCheie);
}

TEST(DialogConectare, RenuntareaNuDaNicioCheie) {
    teste::AddOnKervo addon;
    // In the first two cases a well-formed key is already typed, so an empty result comes from
    // giving up and not from a bad key.
    const std::vector<PasDialog> cazuri[] = {
        {PasDialog::Scrie(4, GS::UniString::DinUtf8(kCheie)), PasDialog::Apasa(2)},
        {PasDialog::Scrie(4, GS::UniString::DinUtf8(kCheie)), PasDialog::Inchide()},
        {},  // the user closes the window
    };
    for (const auto& pasi : cazuri) {
        const DialogInchis rezultat = Arata(addon.gazda, pasi);
        EXPECT_FALSE(rezultat.acceptat) << pasi.size();
        EXPECT_EQ(rezultat.cheie, "") << pasi.size();
    }
    // A count above zero would mean that a dialog closed before playing its whole script.
    EXPECT_EQ(addon.gazda.PasiDeDialogRamasi(), 0u);
}

}  // namespace

// The guard of one host dialog: the dialog raised inside a blocking host call is answered; only the exact
// dialog of this process, shown, with the text and the button, is pressed; the watcher ends when its guard
// goes, after its 600 looks, or not at all when its thread cannot start.
#include <gtest/gtest.h>

#include <system_error>

#include "Comun/CeasFals.hpp"
#include "PazaComun.hpp"
#include "model/SchimbaEtajulCurent.hpp"
#include "modelare/motor/PazaDialog.hpp"
#include "modelare/motor/Paznici.hpp"

namespace {

using namespace std::chrono_literals;
using teste::DialogDeProba;

const std::string kRandInchis = "modelare: dialogul lui Archicad cu \"No closed polygon\" inchis automat";

TEST(PazaDialog, DialogulGazdeiDinApelulBlocantEsteApasat) {
    teste::GazdaCuAddOn c;
    const teste::JurnalDeAcum jurnal;
    c.gazda.ArataDialogLaApel(api::IdOperatie::ComandaEtajului,
                              {u"Warning!", u"The polygon: No closed polygon here.", {u"OK", u"Cancel"}}, 10s);
    {
        modelare::PazaDialog paza(u"Warning!", u"No closed polygon", u"OK");
        EXPECT_EQ(modelare::SchimbaEtajulCurent(1), NoError) << "the call runs once the dialog is answered";
        EXPECT_TRUE(paza.Inchis()) << "already true when the host call returns";
    }
    ASSERT_EQ(c.gazda.DialogurileGazdei().size(), 1u);
    EXPECT_EQ(c.gazda.DialogurileGazdei()[0].apasat, u"OK");
    EXPECT_EQ(c.gazda.Modelul().etaj_curent, 1);
    ASSERT_TRUE(teste::AsteaptaFaraPaznici());
    EXPECT_EQ(jurnal.Aparitii(kRandInchis), 1);
}

// Each dialog shown alone to a new guard, on a clock that moves only when the test moves it: after the first
// look (the watcher then waits for its pause) the dialog was pressed or it never will be.
TEST(PazaDialog, DoarDialogulExactAlProcesuluiEsteApasat) {
    teste::GazdaCuAddOn c;
    const struct {
        const char* caz;
        DialogDeProba dialog;
        bool apasat;
    } cazuri[] = {
        {"exact", {}, true},
        {"button class in capitals", {.clasa_buton = "BUTTON"}, true},
        {"text inside a longer one", {.text = u"Warning: No closed polygon (zone 3)"}, true},
        {"title in another case", {.titlu = u"warning!"}, false},
        {"title longer", {.titlu = u"Warning!!"}, false},
        {"another process", {.proces = 4242}, false},
        {"hidden", {.vizibil = false}, false},
        {"text missing", {.text = u"Closed polygon"}, false},
        {"caption in another case", {.buton = u"Ok"}, false},
        {"not a button", {.clasa_buton = "Static"}, false},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        teste::CeasFals ceas;
        const teste::JurnalDeAcum jurnal;
        const teste::DialogFacut dialog(caz.dialog);
        {
            modelare::PazaDialog paza(u"Warning!", u"No closed polygon", u"OK");
            if (caz.apasat) {
                ASSERT_TRUE(teste::AsteaptaFaraPaznici()) << "pressed at the first look, then it ends";
            } else {
                ASSERT_TRUE(ceas.AsteaptaAsteptari(1)) << "the first look is done";
            }
            EXPECT_EQ(paza.Inchis(), caz.apasat);
        }
        ASSERT_TRUE(teste::AsteaptaFaraPaznici());
        c.gazda.Pompeaza(0ms);  // the click was posted: the dialog's owner gets it at its loop's next turn
        EXPECT_EQ(dialog.Apasari(), caz.apasat ? 1 : 0);
        EXPECT_EQ(jurnal.Aparitii(kRandInchis), caz.apasat ? 1 : 0);
    }
}

TEST(PazaDialog, FaraDialogPazaSeIncheie) {
    teste::GazdaCuAddOn c;
    teste::CeasFals ceas;
    const teste::JurnalDeAcum jurnal;
    {
        // The guard goes before any dialog shows: its watcher ends, without a log line.
        modelare::PazaDialog paza(u"Warning!", u"No closed polygon", u"OK");
        ASSERT_TRUE(ceas.AsteaptaAsteptari(1));
    }
    EXPECT_TRUE(teste::AsteaptaFaraPaznici());

    // No dialog in 600 looks of 100 ms: the watcher ends by itself; a dialog shown afterwards stays.
    modelare::PazaDialog paza(u"Warning!", u"No closed polygon", u"OK");
    for (int trecere = 0; trecere < 600; ++trecere) {
        ASSERT_TRUE(ceas.AsteaptaAsteptari(1)) << trecere;
        ASSERT_TRUE(ceas.AvanseazaPentruAsteptari(100ms)) << trecere;
    }
    ASSERT_TRUE(teste::AsteaptaFaraPaznici());
    const teste::DialogFacut dialog({});
    EXPECT_FALSE(paza.Inchis());
    EXPECT_EQ(dialog.Apasari(), 0);
    EXPECT_EQ(jurnal.Aparitii("modelare: dialogul"), 0);
}

TEST(PazaDialog, FirulCareNuPornesteAjungeLaApelant) {
    teste::GazdaCuAddOn c;
    modelare::ImpuneEsecLaPornireaPaznicului();
    EXPECT_THROW(modelare::PazaDialog(u"Warning!", u"No closed polygon", u"OK"), std::system_error);
    EXPECT_EQ(modelare::PazniciActivi(), 0);
}

}  // namespace

// The storeys guard: it answers the host's "unseen Stories" dialogs raised inside blocking host calls until its
// deadline, with one watcher however often it is armed; the deadline moves with each arming; a thread that
// cannot start leaves the guard idle, so the next arming starts one.
#include <gtest/gtest.h>

#include <system_error>

#include "Comun/CeasFals.hpp"
#include "PazaComun.hpp"
#include "model/SchimbaEtajulCurent.hpp"
#include "modelare/motor/PazaDialog.hpp"
#include "modelare/motor/PazaEtajelor.hpp"
#include "modelare/motor/Paznici.hpp"

namespace {

using namespace std::chrono_literals;

const std::string kRandApasat =
    "modelare: dialogul „unseen Stories” al lui Archicad, apasat Continue (operatie aprobata)";

simulata::DialogGazdei Informatie() {
    return {u"Information", u"Some of the selected elements are on unseen Stories.", {u"Continue", u"Cancel"}};
}

TEST(PazaEtajelor, RaspundeLaFiecareDialogPanaLaTermenCuUnSingurPaznic) {
    teste::GazdaCuAddOn c;
    const teste::JurnalDeAcum jurnal;
    c.gazda.ArataDialogLaApel(api::IdOperatie::ComandaEtajului, Informatie(), 10s);
    c.gazda.ArataDialogLaApel(api::IdOperatie::ComandaEtajului, Informatie(), 10s);
    modelare::PornestePazaEtajelor();
    EXPECT_EQ(modelare::SchimbaEtajulCurent(1), NoError);
    modelare::PornestePazaEtajelor();
    EXPECT_EQ(modelare::SchimbaEtajulCurent(0), NoError);
    EXPECT_EQ(modelare::PazniciActivi(), 1);
    ASSERT_EQ(c.gazda.DialogurileGazdei().size(), 2u);
    EXPECT_EQ(c.gazda.DialogurileGazdei()[0].apasat, u"Continue");
    EXPECT_EQ(c.gazda.DialogurileGazdei()[1].apasat, u"Continue");
    EXPECT_TRUE(jurnal.AsteaptaAparitii(kRandApasat, 2));
}

TEST(PazaEtajelor, OAdouaArmareMutaTermenulFaraAlDoileaPaznic) {
    teste::GazdaCuAddOn c;
    teste::CeasFals ceas;
    modelare::PornestePazaEtajelor();
    ASSERT_TRUE(ceas.AsteaptaAsteptari(1));
    ASSERT_TRUE(ceas.AvanseazaPentruAsteptari(100s));
    modelare::PornestePazaEtajelor();  // 180 s from here
    ASSERT_TRUE(ceas.AsteaptaAsteptari(1));
    EXPECT_EQ(modelare::PazniciActivi(), 1);
    ASSERT_TRUE(ceas.AvanseazaPentruAsteptari(179s));
    ASSERT_TRUE(ceas.AsteaptaAsteptari(1)) << "still watching 179 s after the second arming";
    EXPECT_TRUE(modelare::PazaEtajelorActiva.load());

    // An "Information" dialog without the words is left alone; the one with them is pressed.
    const teste::DialogFacut strain({.titlu = u"Information", .text = u"Stories", .buton = u"Continue"});
    const teste::DialogFacut etaje({.titlu = u"Information", .text = u"Elements on unseen Stories", .buton = u"Continue"});
    ASSERT_TRUE(ceas.AvanseazaPentruAsteptari(100ms));
    ASSERT_TRUE(ceas.AsteaptaAsteptari(1));
    c.gazda.Pompeaza(0ms);  // the click was posted: the dialog's owner gets it at its loop's next turn
    EXPECT_EQ(strain.Apasari(), 0);
    EXPECT_EQ(etaje.Apasari(), 1);

    ASSERT_TRUE(ceas.AvanseazaPentruAsteptari(1s));  // past the deadline
    EXPECT_TRUE(teste::AsteaptaFaraPaznici());
    EXPECT_FALSE(modelare::PazaEtajelorActiva.load());
}

TEST(PazaEtajelor, FirulCareNuPornesteLasaPazaLibera) {
    teste::GazdaCuAddOn c;
    modelare::ImpuneEsecLaPornireaPaznicului();
    EXPECT_THROW(modelare::PornestePazaEtajelor(), std::system_error);
    EXPECT_FALSE(modelare::PazaEtajelorActiva.load());
    modelare::PornestePazaEtajelor();
    EXPECT_EQ(modelare::PazniciActivi(), 1) << "the next arming starts a watcher";
}

// Unloading the add-on stops every watcher before its code goes: none runs once the host's unload returns.
TEST(PazaEtajelor, DescarcareaAddOnuluiOpresteToatePazele) {
    teste::GazdaCuAddOn c;
    modelare::PornestePazaEtajelor();
    auto paza = std::make_unique<modelare::PazaDialog>(u"Warning!", u"No closed polygon", u"OK");
    EXPECT_EQ(modelare::PazniciActivi(), 2);
    c.gazda.DescarcaAddOnul();
    EXPECT_EQ(modelare::PazniciActivi(), 0);
    EXPECT_FALSE(modelare::PazaEtajelorActiva.load());
    paza.reset();
}

}  // namespace

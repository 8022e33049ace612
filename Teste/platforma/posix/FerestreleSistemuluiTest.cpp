// The system's windows over the stand-in's window system: enumeration, process, visibility, texts cut as the
// system cuts them, and a posted click that reaches the button's procedure on its owner's next turn, in order.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Ecran/Ecran.hpp"
#include "platforma/FerestreleSistemului.hpp"

namespace {

using platforma::FereastraSistem;

struct Ecran : ::testing::Test {
    Ecran() { ecran::Goleste(); }
    ~Ecran() override { ecran::Goleste(); }

    static ecran::Fereastra Fereastra(const char* clasa, std::u16string titlu, ecran::Fereastra parinte = 0,
                                      bool vizibila = true, std::uint32_t proces = 0) {
        ecran::Descriere d;
        d.clasa = clasa;
        d.titlu = std::move(titlu);
        d.parinte = parinte;
        d.vizibila = vizibila;
        d.proces = proces;
        return ecran::Creeaza(d);
    }
};

TEST_F(Ecran, EnumerareaDaFerestreleDeSusSiCopiiiLorPanaLaOprire) {
    const auto dialog = Fereastra("#32770", u"Warning!");
    const auto text = Fereastra("Static", u"No closed polygon", dialog);
    const auto buton = Fereastra("Button", u"OK", dialog);
    const auto strain = Fereastra("#32770", u"Warning!", 0, true, 4242);
    const auto ascuns = Fereastra("#32770", u"Warning!", 0, false);

    std::vector<FereastraSistem> sus;
    platforma::EnumeraFerestrele([&](FereastraSistem f) { sus.push_back(f); return true; });
    EXPECT_EQ(sus, (std::vector<FereastraSistem>{dialog, strain, ascuns}));
    std::vector<FereastraSistem> copii;
    platforma::EnumeraCopiii(dialog, [&](FereastraSistem f) { copii.push_back(f); return false; });
    EXPECT_EQ(copii, std::vector<FereastraSistem>{text}) << "false stops the enumeration";

    EXPECT_TRUE(platforma::FereastraProcesului(dialog));
    EXPECT_FALSE(platforma::FereastraProcesului(strain));
    EXPECT_TRUE(platforma::FereastraVizibila(dialog));
    EXPECT_FALSE(platforma::FereastraVizibila(ascuns));
    EXPECT_EQ(platforma::ClasaFerestrei(buton, 63), u"Button");
    EXPECT_EQ(platforma::TextulFerestrei(text, 1023), u"No closed polygon");
    EXPECT_EQ(platforma::TextulFerestrei(text, 9), u"No closed") << "cut to the buffer, as the system does";
    EXPECT_EQ(platforma::ClasaFerestrei(buton, 3), u"But");
    ecran::Distruge(dialog);
    EXPECT_EQ(platforma::TextulFerestrei(text, 1023), u"") << "a window that is gone";
    EXPECT_FALSE(platforma::FereastraProcesului(dialog));
}

// A button that notes every message its procedure is told, with its caption, in `primite`.
ecran::Fereastra ButonCareNoteaza(const char16_t* eticheta, std::vector<std::u16string>& primite,
                                  std::function<void()> la_eliberare = {}) {
    ecran::Descriere d;
    d.clasa = "Button";
    d.titlu = eticheta;
    d.vizibila = true;
    d.procedura = [&primite, eticheta, la_eliberare](ecran::Fereastra, ecran::Mesaj mesaj, int) {
        primite.push_back(std::u16string(eticheta) + (mesaj == ecran::Mesaj::ApasareStanga ? u" jos" : u" sus"));
        if (mesaj == ecran::Mesaj::EliberareStanga && la_eliberare) la_eliberare();
    };
    return ecran::Creeaza(d);
}

// The click is queued: whoever looks right after posting sees nothing yet; the owner's next turn presses it.
TEST_F(Ecran, CliculPostatAjungeLaProceduraButonuluiLaUrmatoareaTura) {
    std::vector<std::u16string> primite;
    const auto buton = ButonCareNoteaza(u"OK", primite);
    EXPECT_TRUE(platforma::PosteazaClicPeButon(buton));
    EXPECT_TRUE(primite.empty()) << "not before the owner's loop turns";
    EXPECT_TRUE(ecran::AsteaptaPostate(std::chrono::milliseconds(0)));
    EXPECT_EQ(ecran::LivreazaPostate(), 1);
    EXPECT_EQ(primite, (std::vector<std::u16string>{u"OK jos", u"OK sus"}));
    EXPECT_EQ(ecran::LivreazaPostate(), 0) << "delivered once";
    EXPECT_FALSE(ecran::AsteaptaPostate(std::chrono::milliseconds(0)));
    ecran::Distruge(buton);
    EXPECT_FALSE(platforma::PosteazaClicPeButon(buton)) << "a window that is gone takes no post";
}

// A window closed between the post and the turn never gets its click; the others still do.
TEST_F(Ecran, CliculPostatUneiFerestreInchiseInainteDeTuraSePierde) {
    std::vector<std::u16string> primite;
    const auto dialog = Fereastra("#32770", u"Warning!");
    ecran::Descriere d;
    d.clasa = "Button";
    d.titlu = u"OK";
    d.parinte = dialog;
    d.procedura = [&](ecran::Fereastra, ecran::Mesaj, int) { primite.push_back(u"OK"); };
    const auto ok = ecran::Creeaza(d);
    const auto altul = ButonCareNoteaza(u"Altul", primite);
    ASSERT_TRUE(platforma::PosteazaClicPeButon(ok));
    ASSERT_TRUE(platforma::PosteazaClicPeButon(altul));
    ecran::Distruge(dialog);  // with its button
    EXPECT_EQ(ecran::LivreazaPostate(), 1);
    EXPECT_EQ(primite, (std::vector<std::u16string>{u"Altul jos", u"Altul sus"}));
}

// Clicks arrive in the order they were posted; one posted while a turn delivers waits for the next turn,
// after those posted before it.
TEST_F(Ecran, ClicurilePostateSosescInOrdineaPostarii) {
    std::vector<std::u16string> primite;
    const auto trei = ButonCareNoteaza(u"3", primite);
    const auto unu = ButonCareNoteaza(u"1", primite, [&] { EXPECT_TRUE(platforma::PosteazaClicPeButon(trei)); });
    const auto doi = ButonCareNoteaza(u"2", primite);
    ASSERT_TRUE(platforma::PosteazaClicPeButon(unu));
    ASSERT_TRUE(platforma::PosteazaClicPeButon(doi));
    EXPECT_EQ(ecran::LivreazaPostate(), 2);
    EXPECT_EQ(primite, (std::vector<std::u16string>{u"1 jos", u"1 sus", u"2 jos", u"2 sus"}));
    EXPECT_EQ(ecran::LivreazaPostate(), 1);
    EXPECT_EQ(primite.back(), u"3 sus");
}

}  // namespace

// The system's windows over the stand-in's window system: enumeration, process, visibility, texts cut as the
// system cuts them, and a posted click that reaches the button's procedure.
#include <gtest/gtest.h>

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

TEST_F(Ecran, CliculPostatAjungeLaProceduraButonului) {
    std::vector<ecran::Mesaj> primite;
    ecran::Descriere d;
    d.clasa = "Button";
    d.titlu = u"OK";
    d.vizibila = true;
    d.procedura = [&](ecran::Fereastra, ecran::Mesaj mesaj, int) { primite.push_back(mesaj); };
    const auto buton = ecran::Creeaza(d);
    EXPECT_TRUE(platforma::PosteazaClicPeButon(buton));
    EXPECT_EQ(primite, (std::vector<ecran::Mesaj>{ecran::Mesaj::ApasareStanga, ecran::Mesaj::EliberareStanga}));
    ecran::Distruge(buton);
    EXPECT_FALSE(platforma::PosteazaClicPeButon(buton));
}

}  // namespace

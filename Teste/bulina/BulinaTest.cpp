// The badge, its notice bubble and its menu: the real add-on in the stand-in host, whose window system holds
// the host's main window with its status bar; the test moves the mouse, clicks, lets the windows' time pass
// and reads the painted pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "Ecran/Ecran.hpp"
#include "paleta/Paleta.hpp"
#include "platforma/FerestreleBulinei.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kVerde = 0xFF22C55E;
constexpr std::uint32_t kGri = 0xFF94A3B8;
constexpr std::uint32_t kAlbastru = 0xFF38BDF8;
const std::u16string kSfatNeconectat = u"Asistentul Kervo (neconectat: meniul KERVO > Conectare la Kervo-ai)";

std::optional<ecran::Stare> Fereastra(const char* clasa) {
    for (ecran::Fereastra f : ecran::FerestreDeSus()) {
        auto stare = ecran::Citeste(f);
        if (stare && stare->clasa == clasa) return stare;
    }
    return std::nullopt;
}

// Each channel within 16 of the colour: an anti-aliased edge pixel.
bool Aproape(std::uint32_t pixel, std::uint32_t culoare) {
    for (int deplasare = 0; deplasare < 32; deplasare += 8) {
        if (std::abs(static_cast<int>((pixel >> deplasare) & 0xFF) - static_cast<int>((culoare >> deplasare) & 0xFF)) > 16)
            return false;
    }
    return true;
}

class Bulina : public teste::LegaturaDeProba {
protected:
    void SetUp() override {
        fs::remove(fs::path(std::getenv("XDG_CONFIG_HOME")) / "Kervo-ai/KERVO/Bulina");
        PornesteFaraCheie();
    }
    void PornesteFaraCheie() {
        Porneste(fals.Adresa(), std::nullopt);
        Tic();
    }
    static void Tic(int milisecunde = 250) { ecran::TreceTimpul(milisecunde); }
    simulata::FereastraPrincipala& Principala() { return gazda->Ecranul(); }
    static ecran::Stare Badge() {
        auto stare = Fereastra("KervoBulina");
        EXPECT_TRUE(stare.has_value());
        return stare.value_or(ecran::Stare{});
    }
    static ecran::Stare Aviz() { return Fereastra("KervoAviz").value_or(ecran::Stare{}); }
    // The dot's centre, in the window: 0.82 of the disc from the disc's corner.
    static std::uint32_t Punctul(const ecran::Stare& b) {
        const int latura = b.dreptunghi.Latime();
        const int margine = latura > 40 ? latura * 8 / 68 : 0;
        const int d = latura - 2 * margine;
        const int c = static_cast<int>(0.82 * d) + margine;
        return b.imagine.Pixel(c, c);
    }
    static void ClicPe(const ecran::Stare& b, int dx = 0, int dy = 0) {
        const int x = (b.dreptunghi.stanga + b.dreptunghi.dreapta) / 2, y = (b.dreptunghi.sus + b.dreptunghi.jos) / 2;
        ecran::MutaMouse(x, y);
        ecran::ApasaStanga();
        ecran::MutaMouse(x + dx, y + dy);
        ecran::ElibereazaStanga();
    }
};

TEST_F(Bulina, StaInColtulBareiCuPunctGriSiSfatulNeconectat) {
    const auto b = Badge();
    const auto parte = *Principala().PartiaBarei();  // 500 × 22
    EXPECT_TRUE(b.vizibila);
    EXPECT_EQ(b.proprietar, Principala().Id());
    EXPECT_EQ(b.dreptunghi, (ecran::Dreptunghi{parte.dreapta - 7 - 20, parte.sus + 1, parte.dreapta - 7, parte.sus + 21}));
    EXPECT_EQ(Punctul(b), kGri);
    EXPECT_EQ(b.sfat, kSfatNeconectat);
    EXPECT_NE(Jurnalul().find("bulina: pornita, in bara de jos"), std::string::npos);
    EXPECT_NE(Jurnalul().find("bulina: fereastra principala gasita"), std::string::npos);
}

TEST_F(Bulina, ConectatPunctulEVerde) {
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    Tic();
    EXPECT_EQ(Punctul(Badge()), kVerde);
    EXPECT_EQ(Badge().sfat, u"Asistentul Kervo");
    // The service goes: grey again at the next tick.
    gazda->AdaugaRaspunsLaAlerta(1);
    gazda->AlegeDinMeniu(32500, 2);
    Tic();
    EXPECT_EQ(Punctul(Badge()), kGri);
    EXPECT_EQ(Badge().sfat, kSfatNeconectat);
}

TEST_F(Bulina, LiberaLa96Si144DpiInZonaClient) {
    ASSERT_TRUE(platforma::ScrieStareaBulinei({28, 60, false, true}));
    PornesteFaraCheie();
    const auto c = Principala().Client();
    auto b = Badge();
    EXPECT_EQ(b.dreptunghi, (ecran::Dreptunghi{c.dreapta - 28 - 60, c.jos - 60 - 60, c.dreapta - 20, c.jos - 52}));
    EXPECT_EQ(b.imagine.Pixel(0, 0) >> 24, 0u);  // the transparent border
    Principala().SeteazaDpi(144);
    Tic();
    b = Badge();
    const auto c2 = Principala().Client();
    EXPECT_EQ(b.dreptunghi.Latime(), 78 + 24);
    EXPECT_EQ(c2.dreapta - (b.dreptunghi.dreapta - 12), 42);
    EXPECT_EQ(c2.jos - (b.dreptunghi.jos - 12), 90);
    // No status bar: free even when not placed freely.
    ASSERT_TRUE(platforma::ScrieStareaBulinei({}));
    PornesteFaraCheie();
    Principala().SeteazaBara(std::nullopt);
    Tic();
    EXPECT_EQ(Badge().dreptunghi.Latime(), 68);
}

TEST_F(Bulina, MinimizareaOAscundeSiRestaurareaOAduce) {
    Principala().Minimizeaza(true);
    Tic();
    EXPECT_FALSE(Badge().vizibila);
    Principala().Minimizeaza(false);
    Tic();
    EXPECT_TRUE(Badge().vizibila);
}

TEST_F(Bulina, ClicSubPragComutaPaletaIarTragereaOLasaLibera) {
    ecran::SeteazaPragulDeTragere(4);
    const auto inainte = Badge();
    ClicPe(inainte, 3, -3);  // within the threshold: a click
    EXPECT_EQ(Badge().dreptunghi, inainte.dreptunghi);
    EXPECT_TRUE(paleta::PaletaEVizibila());
    EXPECT_TRUE(Aproape(Badge().imagine.Pixel(Badge().dreptunghi.Latime() / 2, 0), kAlbastru));  // the ring

    ClicPe(Badge(), -300, -200);
    const auto lasata = Badge();
    EXPECT_EQ(lasata.dreptunghi.Latime(), 68);  // free, repainted with its border
    EXPECT_NE(Jurnalul().find("bulina: lasata libera, dx "), std::string::npos);
    EXPECT_TRUE(paleta::PaletaEVizibila());  // a drag is no click

    // The host restarts: the badge comes back where it was left.
    PornesteFaraCheie();
    EXPECT_EQ(Badge().dreptunghi, lasata.dreptunghi);

    // Dropped 3 pixels below the bar's part: back into the bar.
    const auto parte = *Principala().PartiaBarei();
    const auto b = Badge();
    const int centru_x = (b.dreptunghi.stanga + b.dreptunghi.dreapta) / 2, centru_y = (b.dreptunghi.sus + b.dreptunghi.jos) / 2;
    ClicPe(b, parte.stanga + 100 - centru_x, parte.jos + 3 - centru_y);
    EXPECT_EQ(Badge().dreptunghi.Latime(), 20);
    EXPECT_NE(Jurnalul().find("bulina: lasata in bara de jos"), std::string::npos);
}

TEST_F(Bulina, CuDialogModalDeschisClicurileNuFacNimic) {
    Principala().Activeaza(false);
    ClicPe(Badge());
    EXPECT_FALSE(paleta::PaletaEVizibila());
    ecran::ClicDreapta();
    EXPECT_FALSE(ecran::UltimulMeniu().has_value());
}

TEST_F(Bulina, MeniulCuRanduriGriSiUltimeleOptAvize) {
    const auto b = Badge();
    ecran::MutaMouse(b.dreptunghi.stanga + 5, b.dreptunghi.sus + 5);
    ecran::ClicDreapta();
    auto meniu = ecran::UltimulMeniu();
    ASSERT_TRUE(meniu.has_value());
    ASSERT_EQ(meniu->size(), 4u);  // no separator and no submenu without notices
    EXPECT_EQ((*meniu)[0].text, u"Deschide / închide asistentul");
    EXPECT_TRUE((*meniu)[1].gri);  // in the status bar
    EXPECT_TRUE((*meniu)[2].separator);
    EXPECT_EQ((*meniu)[3].text, u"Ascunde bulina (o readuci din meniul KERVO)");

    for (int i = 1; i <= 8; ++i) legatura::AnuntaUtilizatorul("aviz " + std::to_string(i));
    // 159 letters, then a pair of surrogates across the 160th unit: the cut leaves the pair out whole.
    legatura::AnuntaUtilizatorul(std::string(159 - 14, 'a') + "\xF0\x9F\x8F\xA0" + std::string(140, 'b'));
    ecran::ClicDreapta();
    meniu = ecran::UltimulMeniu();
    ASSERT_EQ(meniu->size(), 6u);
    EXPECT_TRUE((*meniu)[4].separator);
    EXPECT_EQ((*meniu)[5].text, u"Ultimele acțiuni Kervo");
    const auto& avize = (*meniu)[5].submeniu;
    ASSERT_EQ(avize.size(), 8u);
    EXPECT_EQ(avize[0].text.size(), 159u);  // "Kervo, HH:MM: " is 14 units
    EXPECT_EQ(avize[0].text.back(), u'a');
    EXPECT_TRUE(avize[1].text.ends_with(u"aviz 8"));
    EXPECT_TRUE(avize[7].text.ends_with(u"aviz 2"));
    EXPECT_TRUE(std::all_of(avize.begin(), avize.end(), [](const auto& r) { return r.gri && r.id == 0; }));

    // "Hide" from the menu, then the KERVO menu's row 9 brings it back.
    ecran::AlegeInMeniu(3);
    ecran::ClicDreapta();
    EXPECT_FALSE(Badge().vizibila);
    EXPECT_TRUE(platforma::CitesteStareaBulinei().ascunsa);
    gazda->AlegeDinMeniu(32500, 9);
    EXPECT_TRUE(Badge().vizibila);
}

TEST_F(Bulina, DinMeniuInapoiInColtSiPaleta) {
    ASSERT_TRUE(platforma::ScrieStareaBulinei({100, 100, false, true}));
    PornesteFaraCheie();
    const auto b = Badge();
    ASSERT_EQ(b.dreptunghi.Latime(), 68);
    ecran::MutaMouse(b.dreptunghi.stanga + 30, b.dreptunghi.sus + 30);
    ecran::AlegeInMeniu(2);
    ecran::ClicDreapta();
    EXPECT_FALSE((*ecran::UltimulMeniu())[1].gri);  // free: the row is there to use
    EXPECT_EQ(Badge().dreptunghi.Latime(), 20);
    EXPECT_FALSE(platforma::CitesteStareaBulinei().libera);
    EXPECT_NE(Jurnalul().find("bulina: inapoi in bara de jos"), std::string::npos);

    const auto in_bara = Badge();
    ecran::MutaMouse(in_bara.dreptunghi.stanga + 10, in_bara.dreptunghi.sus + 10);
    ecran::AlegeInMeniu(1);
    ecran::ClicDreapta();
    EXPECT_TRUE(paleta::PaletaEVizibila());
}

TEST_F(Bulina, AvizulStaDouaSprezeceSecundeDupaUltimul) {
    legatura::AnuntaUtilizatorul("primul");
    EXPECT_TRUE(Aviz().vizibila);
    EXPECT_NE(Jurnalul().find("bulina: aviz aratat"), std::string::npos);
    Tic(5000);
    legatura::AnuntaUtilizatorul("al doilea");
    Tic(11900);
    EXPECT_TRUE(Aviz().vizibila);
    Tic(200);
    EXPECT_FALSE(Aviz().vizibila);
    // A click on the bubble hides it too.
    legatura::AnuntaUtilizatorul("al treilea");
    const auto a = Aviz();
    ecran::MutaMouse(a.dreptunghi.stanga + 40, a.dreptunghi.sus + 40);
    ecran::ApasaStanga();
    ecran::ElibereazaStanga();
    EXPECT_FALSE(Aviz().vizibila);
}

TEST_F(Bulina, AvizulInZonaDeLucruSiTextulLungTaiat) {
    const auto b = Badge();
    std::string lung;
    for (int i = 0; i < 60; ++i) lung += "cuvant ";
    legatura::AnuntaUtilizatorul(lung);
    auto a = Aviz();
    EXPECT_EQ(a.dreptunghi.Latime(), 340 + 16);
    EXPECT_LE(a.dreptunghi.Inaltime(), 16 + 24 + 40 + 110 + 3);  // the text 110 high at most
    EXPECT_EQ(a.dreptunghi.dreapta - 8, b.dreptunghi.dreapta);   // the card ends where the disc does
    EXPECT_EQ(a.dreptunghi.jos - 8 + 6, b.dreptunghi.sus);       // 6 above the disc
    EXPECT_EQ(a.proprietar, Principala().Id());

    // Near the top of the screen and past the work area's right edge: pushed inside.
    Principala().SeteazaDreptunghiul({0, -60, 800, 60});
    Tic();
    ecran::SeteazaZonaDeLucru({0, 0, 400, 1040});
    legatura::AnuntaUtilizatorul("sus");
    a = Aviz();
    EXPECT_EQ(a.dreptunghi.sus, 0);
    EXPECT_EQ(a.dreptunghi.dreapta, 400);
}

TEST_F(Bulina, TextulServiciuluiNuEInterpretatCaMarcaj) {
    // Drawn as plain text, "<b>x</b>" shows its eight characters: far more ink than one bold x.
    const auto Cerneala = [](const ecran::Stare& a) {
        int n = 0;
        for (int y = 8 + 12 + 18; y < a.imagine.inaltime - 8; ++y)
            for (int x = 8 + 24 + 30; x < a.imagine.latime - 8; ++x) n += (a.imagine.Pixel(x, y) & 0xFF) < 0x80;
        return n;
    };
    legatura::AnuntaUtilizatorul("");
    const int fara_text = Cerneala(Aviz());
    legatura::AnuntaUtilizatorul("x");
    const int una = Cerneala(Aviz()) - fara_text;
    legatura::AnuntaUtilizatorul("<b>x</b>");
    EXPECT_GT(Cerneala(Aviz()) - fara_text, 3 * std::max(una, 1));
}

TEST_F(Bulina, AvizCuBulinaAscunsaRamaneDoarInLista) {
    gazda->AlegeDinMeniu(32500, 9);
    EXPECT_FALSE(Badge().vizibila);
    legatura::AnuntaUtilizatorul("ascuns");
    EXPECT_FALSE(Aviz().vizibila);
    EXPECT_EQ(Jurnalul().find("bulina: aviz"), std::string::npos);
}

}  // namespace

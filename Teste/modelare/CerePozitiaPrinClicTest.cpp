// The place of an object clicked by the user: the prompt with the name filtered and bounded, the floor plan and
// the operation's story brought forward first, the direction turned into a rotation, Esc at either click, and
// the host refusing the window or the story.
#include <gtest/gtest.h>

#include <cmath>

#include "Api/ApelFerestre.hpp"
#include "PazaComun.hpp"
#include "modelare/motor/CerePozitiaPrinClic.hpp"

namespace {

// One scripted answer of the user. With `esc` set, x and y are not read, so `{true}` is enough to
// write an Esc.
struct Clic {
    bool esc = false;
    double x = 0.0, y = 0.0;
};

// Each case starts from the same operation, at (7, 8) and rotated 30°, so a value the call left
// alone can be told from one it wrote.
TEST(CerePozitiaPrinClic, PunctulSiDirectia) {
    // The expected rotation is the angle from the first click to the second, plus 90°: towards +y
    // is 90°, so 180. Clicks 0.0005 apart give no direction and keep the 30° already there, as Esc
    // at the second click does. The description rounds to two decimals (-1.234 becomes -1.23),
    // while x1 keeps the full value.
    const struct {
        const char* caz;
        std::vector<Clic> clicuri;
        const char* eroare;
        double x1, y1, rotire;
        const char* adaos;  // appended to the description
    } cazuri[] = {
        {"towards +x", {{false, 2, 3}, {false, 5, 3}}, "", 2, 3, 90, "; ales cu clic: (2.00; 3.00), rotit 90.00°"},
        {"towards +y", {{false, 2, 3}, {false, 2, 4}}, "", 2, 3, 180, "; ales cu clic: (2.00; 3.00), rotit 180.00°"},
        {"towards -x", {{false, 0, 0}, {false, -1, 0}}, "", 0, 0, 270, "; ales cu clic: (0.00; 0.00), rotit 270.00°"},
        {"same spot", {{false, 2, 3}, {false, 2.0005, 3}}, "", 2, 3, 30, "; ales cu clic: (2.00; 3.00), rotit 30.00°"},
        {"Esc at the direction", {{false, -1.234, 0.5}, {true}}, "", -1.234, 0.5, 30,
         "; ales cu clic: (-1.23; 0.50), rotit 30.00°"},
        {"Esc at the point", {{true}}, "omul a renunțat (Esc) la clicul pentru loc", 7, 8, 30, ""},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        teste::GazdaCuAddOn c;
        // The answers are queued in order before the call, which takes them one by one as it asks.
        for (const Clic& clic : caz.clicuri) {
            if (clic.esc) {
                c.gazda.AdaugaEsc();
            } else {
                c.gazda.AdaugaClic(clic.x, clic.y);
            }
        }
        modelare::Operatie operatie;
        operatie.descriere = "lampa";
        operatie.x1 = 7;
        operatie.y1 = 8;
        operatie.rotire = 30;
        EXPECT_EQ(modelare::CerePozitiaPrinClic(operatie), caz.eroare);
        EXPECT_DOUBLE_EQ(operatie.x1, caz.x1);
        EXPECT_DOUBLE_EQ(operatie.y1, caz.y1);
        // The angle is computed, so it gets a tolerance; the position must be the clicked one.
        EXPECT_NEAR(operatie.rotire, caz.rotire, 1e-9);
        EXPECT_EQ(operatie.descriere, std::string("lampa") + caz.adaos);
        EXPECT_EQ(c.gazda.CererileDeClic().size(), caz.clicuri.size()) << "Esc at the point asks no direction";
        EXPECT_EQ(c.gazda.ClicuriRamase(), 0u);
    }
}

TEST(CerePozitiaPrinClic, PromptulPeEtajulOperatieiCuNumeleFiltrat) {
    // Characters outside ASCII are dropped, not transliterated: "ă" and "ș" vanish from the first
    // name. The last case fixes the order, filter first and then cut to 120: cutting first would
    // leave only 20 of the "a" letters.
    const struct {
        std::u16string nume;
        std::string in_prompt;
    } cazuri[] = {
        {u"Lampă ușoară", "Lamp uoar"},
        {u"%s%n%x", "%s%n%x"},  // an argument of the format, never a format
        {std::u16string(100, u'ș') + std::u16string(130, u'a'), std::string(120, 'a')},
    };
    for (const auto& caz : cazuri) {
        teste::GazdaCuAddOn c;
        // Starting from the 3D window means the floor plan seen at the first prompt must come from
        // the call itself.
        API_WindowInfo trei_d{};
        trei_d.typeID = APIWind_3DModelID;
        ASSERT_EQ(api::SchimbaFereastra(&trei_d), NoError);
        c.gazda.AdaugaClic(1, 1);
        c.gazda.AdaugaClic(1, 2);
        modelare::Operatie operatie;
        operatie.etaj = 1;
        operatie.nume_atribut = GS::UniString(caz.nume);
        ASSERT_EQ(modelare::CerePozitiaPrinClic(operatie), "");
        const auto& cereri = c.gazda.CererileDeClic();
        ASSERT_EQ(cereri.size(), 2u);
        EXPECT_EQ(cereri[0].prompt, "KERVO: clic unde pui " + caz.in_prompt + " (mijlocul lui). Esc = nu-l pun.");
        EXPECT_EQ(cereri[0].fereastra, APIWind_FloorPlanID) << "the floor plan comes forward before the first prompt";
        EXPECT_EQ(cereri[0].etaj, 1);
        EXPECT_EQ(cereri[1].prompt, "KERVO: clic incotro priveste fata obiectului. Esc = nerotit.");
        EXPECT_DOUBLE_EQ(cereri[1].inceput.y, 1.0) << "the line starts at the clicked point";
    }
}

TEST(CerePozitiaPrinClic, GazdaRefuzaFereastraSauEtajul) {
    const struct {
        api::IdOperatie operatie;
        const char* eroare;
    } cazuri[] = {
        {api::IdOperatie::SchimbaFereastra, "planul etajului nu a putut fi adus in fata (cod -2130313211)"},
        {api::IdOperatie::ComandaEtajului, "etajul 1 nu a putut deveni curent (cod -2130313211)"},
    };
    for (const auto& caz : cazuri) {
        teste::GazdaCuAddOn c;
        API_WindowInfo trei_d{};
        trei_d.typeID = APIWind_3DModelID;
        ASSERT_EQ(api::SchimbaFereastra(&trei_d), NoError);
        // The refusal is set after the switch to 3D above, which goes through the same window
        // operation and has to succeed.
        c.gazda.ImpuneCodul(caz.operatie, 1, api::kRefuzat);
        // A click is waiting, so an empty list of requests shows that the call stopped before
        // asking.
        c.gazda.AdaugaClic(1, 1);
        modelare::Operatie operatie;
        operatie.etaj = 1;
        EXPECT_EQ(modelare::CerePozitiaPrinClic(operatie), caz.eroare);
        EXPECT_TRUE(c.gazda.CererileDeClic().empty()) << "no click on the wrong window or story";
    }
}

}  // namespace

// The page's bridge: what the page asks of the add-on through KERVO, what the add-on tells the page, and
// which pages may ask at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comun/CeasFals.hpp"
#include "Comun/InFolosinta.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"
#include "paleta/AnuntInPaleta.hpp"
#include "paleta/DeschideAdresaPermisa.hpp"
#include "paleta/PaletaDeProba.hpp"
#include "paleta/TextJs.hpp"

namespace teste {
namespace {

using Punte = PaletaDeProba;

std::vector<std::string> deschise;
bool Inregistreaza(const platforma::TextLat& adresa) {
    deschise.push_back(platforma::Utf8DinUtf16(adresa));
    return true;
}

TEST_F(Punte, ContextulDaSesiuneaProiectulSiSelectia) {
    PornesteCuPagina();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    ComutaDinMeniu();
    const std::string sesiune = legatura::IaSesiunea();
    ASSERT_FALSE(sesiune.empty());
    EXPECT_EQ(Js("JSON.parse(KERVO.Context()).sesiune"), sesiune);
    EXPECT_EQ(Js("JSON.parse(KERVO.Context()).proiect"), "casa");
    EXPECT_EQ(Js("JSON.parse(KERVO.Context()).selectie"), "");
    EXPECT_EQ(Js("JSON.parse(KERVO.Context()).dosar === null"), "true");
}

using CuDeschizator = InFolosinta<paleta::FolosesteDeschizatorul>;

TEST_F(Punte, DeschideDoarAdresePermise) {
    PornesteCuPagina();
    ComutaDinMeniu();
    deschise.clear();
    const CuDeschizator deschizator(&Inregistreaza);
    const std::string server = fals.Adresa();
    const std::string lunga = std::string(kPortal) + "x" + std::string(200, 'y');
    struct Caz {
        std::string adresa;
        bool deschisa;
    };
    const Caz cazuri[] = {
        {kPortal, true},
        {std::string(kPortal) + "/cont/plati", true},
        {std::string(kPortal) + "?tab=1", true},
        {server + "/ajutor", true},
        {std::string(kPortal) + "rau.ro", false},
        {"https://rau.ro/?u=" + std::string(kPortal), false},
        {"", false},
        {lunga, false},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.adresa);
        deschise.clear();
        EXPECT_EQ(Js("KERVO.Deschide(" + paleta::TextJs(caz.adresa) + ")"), caz.deschisa ? "true" : "false");
        EXPECT_EQ(deschise, caz.deschisa ? std::vector<std::string>{caz.adresa} : std::vector<std::string>{});
    }
    EXPECT_EQ(Js("KERVO.Deschide(5)"), "false");
    const std::string jurnal = Jurnalul();
    EXPECT_NE(jurnal.find("paleta: adresa refuzata la deschidere: " + lunga.substr(0, 120) + "\r\n"), std::string::npos);
}

TEST_F(Punte, PaginaStrainaNuPrimesteNimic) {
    PornesteCuPagina();
    ComutaDinMeniu();
    deschise.clear();
    const CuDeschizator deschizator(&Inregistreaza);
    const std::string straina = std::string(kPortal) + ".rau.ro/furt";
    gazda->PunePagina(straina, "<script>window.x = 1;</script>");
    ASSERT_TRUE(gazda->UtilizatorulNavigheaza(Paleta(), 1, straina));
    for (const char* apel : {"KERVO.Jeton()", "KERVO.Context()", "KERVO.LeagaDosar('D-12')"}) {
        EXPECT_EQ(Js(std::string("JSON.parse(") + apel + ").eroare"), "origine") << apel;
    }
    EXPECT_EQ(Js("KERVO.Deschide(" + paleta::TextJs(kPortal) + ")"), "false");
    EXPECT_TRUE(deschise.empty());
    EXPECT_EQ(NumarCereri("/archicad/jeton-asistent"), 0u);
    EXPECT_NE(Jurnalul().find("paleta: Jeton refuzat, pagina straina: " + straina), std::string::npos);
}

TEST_F(Punte, MutaDoarPaletaLiberaInLimite) {
    PornesteCuPagina();
    ComutaDinMeniu();
    struct Caz {
        const char* text;
        int dx, dy;
    };
    const Caz cazuri[] = {
        {"10,-20", 10, -20}, {" 3, 4", 3, 4},  {"0,0", 0, 0},     {"4000,1", 0, 0}, {"-3999,3999", -3999, 3999},
        {"5", 0, 0},         {"a,b", 0, 0},    {"5 ,6", 0, 0},    {"", 0, 0},
        {"99999999999999999999,1", 0, 0},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.text);
        const int x = Stare().x;
        const int y = Stare().y;
        EXPECT_EQ(Js(std::string("KERVO.Muta('") + caz.text + "')"), "true");
        EXPECT_EQ(Stare().x - x, caz.dx);
        EXPECT_EQ(Stare().y - y, caz.dy);
    }
    EXPECT_EQ(Js("KERVO.Muta()"), "true");
    // A docked palette never moves.
    ASSERT_TRUE(gazda->UtilizatorulAndocheazaPaleta(Paleta(), true));
    const int x = Stare().x;
    EXPECT_EQ(Js("KERVO.Muta('10,10')"), "true");
    EXPECT_EQ(Stare().x, x);
}

TEST_F(Punte, TineSiAmintesteSupravietuiescReincarcareaSiPaletaNoua) {
    PornesteCuPagina();
    ComutaDinMeniu();
    EXPECT_EQ(Js("KERVO.Tine('" + std::string(100, 'a') + "')"), "true");
    EXPECT_EQ(Js("KERVO.Aminteste()"), std::string(64, 'a'));
    // A character at the cut is left out whole, never halved.
    EXPECT_EQ(Js("KERVO.Tine('" + std::string(63, 'b') + "ă')"), "true");
    EXPECT_EQ(Js("KERVO.Aminteste()"), std::string(63, 'b'));
    gazda->Iesire();

    PornesteCuPagina();
    ComutaDinMeniu();
    EXPECT_EQ(Js("conversatie"), std::string(63, 'b'));  // the page read it back as it loaded
    EXPECT_EQ(Js("KERVO.Tine(42)"), "true");
    EXPECT_EQ(Js("KERVO.Aminteste()"), "");
}

TEST_F(Punte, AnunturileAjungLaPaginaCatTimpPaletaExista) {
    PornesteCuPagina();
    paleta::AnuntaInPaleta("inainte de paleta");
    ComutaDinMeniu();
    legatura::AnuntaUtilizatorul("am marcat 3 pereti");
    ComutaDinMeniu();  // hidden: the page still hears
    paleta::AnuntaInPaleta("ascunsa \"ăț\"\n");
    EXPECT_EQ(Js("anunturi.length"), "2");
    EXPECT_NE(Js("anunturi[0]").find(": am marcat 3 pereti"), std::string::npos);
    EXPECT_EQ(Js("anunturi[0].indexOf('Kervo, ')"), "0");
    EXPECT_EQ(Js("anunturi[1]"), "ascunsa \"ăț\"\n");
    EXPECT_TRUE(Pagina().Erorile().empty());
}

TEST_F(Punte, ComutatoareleDeProbaAlegDosarulSiTrimitIntrebarea) {
    CeasFals ceas;
    mediu.Pune("KERVO_PALETA_DOSAR", "X-1");
    mediu.Pune("KERVO_PALETA_MUTA", "10,20");
    mediu.Pune("KERVO_PALETA_INTREBARE", "Ce nu respectă?");
    mediu.Pune("KERVO_PALETA_REINCARCA", "1");
    PornesteCuPagina();
    DeschideProiectul(CaleaCasei());
    ComutaDinMeniu();
    const API_Neig element{gazda->Modelul().elemente.Toate().front().guid, 0, 0};
    ASSERT_TRUE(gazda->UtilizatorulSelecteaza({element}));
    EXPECT_EQ(Js("JSON.parse(legari[0]).mesaj"), "codul dosarului nu e valid");
    // The form is sent by the page's timer, which the host's loop runs.
    ASSERT_TRUE(Pana([&] { return Js("intrebari.length") == "1"; }, std::chrono::seconds(5)));
    EXPECT_EQ(Js("intrebari[0]"), "Ce nu respectă?");
    ASSERT_TRUE(gazda->UtilizatorulSelecteaza({element}));
    EXPECT_EQ(Pagina().Incarcari(), 2);
    EXPECT_EQ(Js("conversatie"), "Ce nu respectă?");
    const std::string jurnal = Jurnalul();
    EXPECT_NE(jurnal.find("paleta: dosar de proba ales: X-1"), std::string::npos);
    EXPECT_NE(jurnal.find("paleta PROBA: reincarc pagina (conversatia tinuta: 'Ce nu respectă?')"), std::string::npos);

    // Ten seconds after the reload, and not before, the page asks the add-on to move the palette.
    ASSERT_TRUE(gazda->UtilizatorulSelecteaza({element}));
    EXPECT_EQ(Jurnalul().find("paleta PROBA: mutare ceruta din pagina"), std::string::npos);
    ceas.Avanseaza(std::chrono::milliseconds(10001));
    ASSERT_TRUE(gazda->UtilizatorulSelecteaza({element}));
    EXPECT_NE(Jurnalul().find("paleta PROBA: mutare ceruta din pagina: 10,20"), std::string::npos);
}

}  // namespace
}  // namespace teste

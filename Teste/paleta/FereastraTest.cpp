// The palette window in the host: made at the first showing, kept with its page through hiding, closing and
// the host's control messages; its size, docking and the selection notification.
#include <gtest/gtest.h>

#include <algorithm>

#include "paleta/GuidPaleta.hpp"
#include "paleta/PaletaDeProba.hpp"

namespace teste {
namespace {

using Fereastra = PaletaDeProba;

TEST_F(Fereastra, MesajeleGazdeiNuFacPaletaCandNuExista) {
    PornesteCuPagina();
    EXPECT_EQ(gazda->PaleteleInregistrate().size(), 1u);
    EXPECT_EQ(gazda->PaleteleInregistrate()[0].referinta, 729737794);
    EXPECT_EQ(gazda->PaleteleInregistrate()[0].fanioane, 1015);
    EXPECT_EQ(gazda->TrimiteMesajulPaletelor(7), false);
    for (const int mesaj : {1, 2, 3, 4, 5, 8}) gazda->TrimiteMesajulPaletelor(mesaj);
    EXPECT_EQ(Paleta(), 0);
    EXPECT_EQ(gazda->TrimiteMesajulPaletelor(6), false);  // 6 shows it; only 7 writes an answer
    ASSERT_NE(Paleta(), 0);
    EXPECT_TRUE(Stare().vizibila);
    EXPECT_EQ(gazda->TrimiteMesajulPaletelor(7), true);
}

TEST_F(Fereastra, AscundereaSiInchidereaPastreazaPaginaSiStarea) {
    PornesteCuPagina();
    ComutaDinMeniu();
    const short id = Paleta();
    ASSERT_NE(id, 0);
    EXPECT_EQ(Pagina().Adresa(), kPagina);
    EXPECT_NE(Jurnalul().find(std::string("paleta: incarc ") + kPagina), std::string::npos);
    Js("window.stare = 'pastrata'");

    struct Pas {
        const char* nume;
        std::function<void()> fa;
        bool vizibila;
        bool activa;
    };
    const Pas pasi[] = {
        {"inchide", [&] { EXPECT_TRUE(gazda->UtilizatorulInchidePaleta(id)); }, false, true},
        {"meniul o arata", [&] { ComutaDinMeniu(); }, true, true},
        {"meniul o ascunde", [&] { ComutaDinMeniu(); }, false, true},
        {"3 o arata", [&] { gazda->TrimiteMesajulPaletelor(3); }, true, true},
        {"4 ii opreste elementele", [&] { gazda->TrimiteMesajulPaletelor(4); }, true, false},
        {"5 le porneste", [&] { gazda->TrimiteMesajulPaletelor(5); }, true, true},
        {"2 o ascunde", [&] { gazda->TrimiteMesajulPaletelor(2); }, false, true},
        {"4 nu atinge o paleta ascunsa", [&] { gazda->TrimiteMesajulPaletelor(4); }, false, true},
        {"6 o arata", [&] { gazda->TrimiteMesajulPaletelor(6); }, true, true},
        {"1 o ascunde", [&] { gazda->TrimiteMesajulPaletelor(1); }, false, true},
    };
    for (const auto& pas : pasi) {
        SCOPED_TRACE(pas.nume);
        pas.fa();
        EXPECT_EQ(Paleta(), id);
        EXPECT_EQ(Stare().vizibila, pas.vizibila);
        EXPECT_EQ(Stare().activa, pas.activa);
    }
    EXPECT_EQ(Pagina().Incarcari(), 1);
    EXPECT_EQ(Js("window.stare"), "pastrata");
    EXPECT_EQ(gazda->Paletele().size(), 1u);
}

// A portal address may carry credentials; the line that names the page it loads shows none.
TEST_F(Fereastra, PaginaIncarcataSeNoteazaFaraCredentiale) {
    mediu.Pune("KERVO_PORTAL", "https://ana:parola@portal.proba");
    PornesteCuPagina();
    ComutaDinMeniu();
    ASSERT_NE(Paleta(), 0);
    const std::string jurnal = Jurnalul();
    EXPECT_NE(jurnal.find(std::string("paleta: incarc ") + kPagina + "\r\n"), std::string::npos) << jurnal;
    EXPECT_EQ(jurnal.find("parola"), std::string::npos) << jurnal;
}

TEST_F(Fereastra, MarimeaAmintitaPreaMicaRevineLaCeaDintai) {
    struct Caz {
        int latime, inaltime;
        int asteptat_latime, asteptat_inaltime;
    };
    for (const Caz caz : {Caz{80, 600, 400, 620}, Caz{120, 120, 120, 120}}) {
        PornesteCuPagina();
        gazda->AmintestePaleta(paleta::GuidPaleta(), caz.latime, caz.inaltime);
        ComutaDinMeniu();
        EXPECT_EQ(Stare().latime, caz.asteptat_latime);
        EXPECT_EQ(Stare().inaltime, caz.asteptat_inaltime);
        gazda->Iesire();
    }
}

TEST_F(Fereastra, RedimensionareaMutaBrowserul) {
    PornesteCuPagina();
    ComutaDinMeniu();
    ASSERT_TRUE(gazda->UtilizatorulRedimensioneazaPaleta(Paleta(), 30, -20));
    const auto& browser = gazda->Paletele().at(Paleta()).elemente.at(0);
    EXPECT_EQ(browser.latime, 430);
    EXPECT_EQ(browser.inaltime, 600);
    EXPECT_EQ(gazda->Paletele().at(Paleta()).mutari_deschise, 0);
}

TEST_F(Fereastra, ScoasaInMijlocDinDocSauLibera) {
    PornesteCuPagina();
    ComutaDinMeniu();
    ScoateDinMeniu();
    EXPECT_NE(Jurnalul().find("paleta: scoasa in mijloc din meniu (andocata: nu -> nu)"), std::string::npos);
    gazda->UtilizatorulRedimensioneazaPaleta(Paleta(), 100, 100);
    gazda->TrimiteMesajulPaletelor(1);
    ScoateDinMeniu();  // hidden and grown: shown again at its first size
    EXPECT_TRUE(Stare().vizibila);
    EXPECT_EQ(Stare().latime, 400);
    EXPECT_EQ(Stare().x, (1920 - 400) / 2);
    EXPECT_EQ(Stare().y, (1080 - 620) / 2);
}

TEST_F(Fereastra, ComutatorulDeAndocareActioneazaOData) {
    mediu.Pune("KERVO_PALETA_ANDOCARE", "1");
    PornesteCuPagina();
    ComutaDinMeniu();
    EXPECT_NE(Jurnalul().find("paleta PROBA: andocata = da"), std::string::npos);
    EXPECT_NE(Jurnalul().find("paleta: scoasa in mijloc din meniu (andocata: da -> nu)"), std::string::npos);
    EXPECT_FALSE(Stare().andocata);
    ComutaDinMeniu();
    ComutaDinMeniu();
    const std::string jurnal = Jurnalul();
    EXPECT_EQ(jurnal.find("andocata = da"), jurnal.rfind("andocata = da"));
}

TEST_F(Fereastra, SchimbareaSelectieiAnuntaPaginaSiOArataCuComutatorul) {
    PornesteCuPagina();
    DeschideProiectul(CaleaCasei());
    const auto elemente = gazda->Modelul().elemente.Toate();
    ASSERT_FALSE(elemente.empty());
    const API_Neig element{elemente.front().guid, 0, 0};

    ASSERT_TRUE(gazda->UtilizatorulSelecteaza({element}));  // no palette: the notification makes none
    EXPECT_EQ(Paleta(), 0);
    ComutaDinMeniu();
    ASSERT_TRUE(gazda->UtilizatorulSelecteaza({element}));
    EXPECT_EQ(Js("selectii"), "1");

    ComutaDinMeniu();  // hidden: nothing reaches the page and it stays hidden
    gazda->UtilizatorulDeselecteaza();
    EXPECT_FALSE(Stare().vizibila);
    EXPECT_EQ(Js("selectii"), "1");

    mediu.Pune("KERVO_PALETA_AUTO", "1x");
    gazda->UtilizatorulDeselecteaza();
    EXPECT_TRUE(Stare().vizibila);
    EXPECT_EQ(Js("selectii"), "2");
}

}  // namespace
}  // namespace teste

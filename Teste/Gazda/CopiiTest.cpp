// The stand-in host's copies and mirrors: an edit that keeps the elements makes transformed copies and writes
// their GUIDs into the selection records; a wall's copy takes copies of its windows; a mirror flips what it
// mirrors; an element made from another's whole record and memo on another story; and the host's question
// about elements on unseen stories, when it is on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Ecran/Ecran.hpp"
#include "Proba.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using namespace std::chrono_literals;
using simulata::Element;
using simulata::TipElement;
using teste::InModel;
using teste::casa_gazda::kFereastraF01;
using teste::casa_gazda::kPereteSud;
using teste::casa_gazda::kStalp;

API_EditPars Editarea(API_EditCmdID fel, bool copii, API_Coord3D de_la, API_Coord3D pana_la) {
    API_EditPars editare;
    editare.typeID = fel;
    editare.withDelete = copii ? 0 : 1;
    editare.begC = de_la, editare.endC = pana_la;
    return editare;
}

API_Coord3D PunctCopie(double x, double y) {
    API_Coord3D p;
    p.x = x, p.y = y;
    return p;
}

// The records as the host left them.
std::vector<GS::Guid> EditeazaCuCopii(const std::vector<GS::Guid>& guiduri, const API_EditPars& editare, GSErrCode& cod) {
    std::vector<API_Neig> lista;
    for (const GS::Guid& guid : guiduri) lista.push_back(API_Neig{guid, API_ZombieElemID, 0});
    cod = teste::PasAnulabil([&] { return api::EditeazaElementele(lista.data(), static_cast<std::int32_t>(lista.size()), &editare); });
    std::vector<GS::Guid> inapoi;
    for (const API_Neig& neig : lista) inapoi.push_back(neig.guid);
    return inapoi;
}

std::vector<const Element*> AleLui(const simulata::Model& model, const GS::Guid& proprietar) {
    std::vector<const Element*> ale;
    for (const Element& e : model.elemente)
        if (e.proprietar == proprietar) ale.push_back(&e);
    return ale;
}

// A wall and its two windows copied 20 m east: the records name the copies, the originals stay, the windows'
// copies stand in the wall's copy; a window listed alone is copied along its own wall. Undo removes them all.
TEST(Copii, CopiileDuGuidurileInapoiSiFerestrelePeretelui) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    const simulata::Model inainte = gazda.Modelul();
    GSErrCode cod = NoError;
    const auto copii = EditeazaCuCopii({kPereteSud, kStalp}, Editarea(APIEdit_Drag, true, PunctCopie(0, 0), PunctCopie(20, 0)), cod);
    ASSERT_EQ(cod, NoError);
    ASSERT_EQ(copii.size(), 2u);
    EXPECT_NE(copii[0], kPereteSud);
    const simulata::Model& m = gazda.Modelul();
    EXPECT_EQ(m.elemente.Numar(), inainte.elemente.Numar() + 2 + AleLui(inainte, kPereteSud).size());
    EXPECT_DOUBLE_EQ(InModel(gazda, kPereteSud).inceput.x, 10.0) << "the original stays";
    EXPECT_DOUBLE_EQ(InModel(gazda, copii[0]).inceput.x, 30.0);
    EXPECT_DOUBLE_EQ(InModel(gazda, copii[1]).pozitie.x, InModel(gazda, kStalp).pozitie.x + 20.0);
    const auto ferestre = AleLui(m, copii[0]);
    ASSERT_EQ(ferestre.size(), AleLui(inainte, kPereteSud).size());
    EXPECT_EQ(ferestre.size(), 2u);
    for (const Element* f : ferestre) EXPECT_EQ(f->tip, TipElement::Fereastra);

    const auto fereastra = EditeazaCuCopii({kFereastraF01}, Editarea(APIEdit_Drag, true, PunctCopie(0, 0), PunctCopie(-1, 0)), cod);
    ASSERT_EQ(cod, NoError);
    EXPECT_EQ(InModel(gazda, fereastra[0]).proprietar, kPereteSud) << "in its own wall";
    EXPECT_DOUBLE_EQ(InModel(gazda, fereastra[0]).distanta, InModel(gazda, kFereastraF01).distanta + 1.0);
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(gazda.Modelul(), inainte);
}

// A mirror about x = 5 moves the wall's ends, flips its body and its windows; with copies, the originals stay.
TEST(Copii, OglindaInversezaPeretele) {
    for (const bool copii : {false, true}) {
        SCOPED_TRACE(copii ? "copii" : "pe loc");
        teste::Proba proba;
        auto& gazda = proba.gazda;
        teste::DeschideCasa(gazda);
        GSErrCode cod = NoError;
        const auto dupa = EditeazaCuCopii({kPereteSud}, Editarea(APIEdit_Mirror, copii, PunctCopie(5, 0), PunctCopie(5, 1)), cod);
        ASSERT_EQ(cod, NoError);
        EXPECT_EQ(dupa[0] != kPereteSud, copii);
        const Element& oglindit = InModel(gazda, dupa[0]);
        EXPECT_NEAR(oglindit.inceput.x, 0.0, 1e-9);
        EXPECT_NEAR(oglindit.capat.x, 10.0, 1e-9);
        EXPECT_TRUE(oglindit.tipizate.Ale<simulata::CampuriPerete>().flip_citit());
        for (const Element* f : AleLui(gazda.Modelul(), dupa[0]))
            EXPECT_TRUE(f->tipizate.Ale<simulata::CampuriGol>().oglindit_citit());
        if (copii) {
            EXPECT_NEAR(InModel(gazda, kPereteSud).inceput.x, 10.0, 1e-9);
        }
    }
}

// A wall and its window made again on the upper story from their whole records and memos, as an add-on copies
// them there: the window stands on the story of the wall its record names.
TEST(Copii, DinInregistrareaIntreagaPeAltEtaj) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    auto citeste = [](const GS::Guid& guid, API_Element& element, API_ElementMemo& memo) {
        element.header.guid = guid;
        ASSERT_EQ(api::CitesteElementul(&element), NoError);
        ASSERT_EQ(api::CitesteMemo(&guid, &memo, ~(api::kMemoSuprafeteProprii | (3ull << 62))), NoError);
    };
    API_Element perete, fereastra;
    API_ElementMemo memo_perete, memo_fereastra;
    citeste(kPereteSud, perete, memo_perete);
    citeste(kFereastraF01, fereastra, memo_fereastra);
    perete.header.floorInd = 1;
    fereastra.header.floorInd = 1;
    API_Element in_peretele_vechi = fereastra;
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&in_peretele_vechi, &memo_fereastra); }), NoError);
    EXPECT_EQ(InModel(gazda, in_peretele_vechi.header.guid).etaj, 0) << "an opening stands on its wall's story";
    ASSERT_EQ(teste::PasAnulabil([&] {
                  if (const GSErrCode cod = api::CreeazaElementul(&perete, &memo_perete)) return cod;
                  fereastra.opening.owner = perete.header.guid;
                  return api::CreeazaElementul(&fereastra, &memo_fereastra);
              }),
              NoError);
    api::ElibereazaMemo(&memo_perete);
    api::ElibereazaMemo(&memo_fereastra);
    const Element& copie = InModel(gazda, fereastra.header.guid);
    const Element& original = InModel(gazda, kFereastraF01);
    EXPECT_EQ(copie.etaj, 1);
    EXPECT_EQ(copie.proprietar, perete.header.guid);
    EXPECT_DOUBLE_EQ(copie.distanta, original.distanta);
    EXPECT_DOUBLE_EQ(copie.latime, original.latime);
    EXPECT_EQ(copie.obiect, original.obiect);
    EXPECT_EQ(InModel(gazda, perete.header.guid).compozit, InModel(gazda, kPereteSud).compozit);
}

// The dialog's button with this caption, once it shows.
ecran::Fereastra ButonulInformatiei(const std::u16string& eticheta) {
    for (const ecran::Fereastra sus : ecran::FerestreDeSus()) {
        if (ecran::Citeste(sus)->titlu != u"Information") continue;
        for (const ecran::Fereastra copil : ecran::Descendenti(sus)) {
            const auto stare = ecran::Citeste(copil);
            if (stare && stare->clasa == "Button" && stare->titlu == eticheta) return copil;
        }
    }
    return 0;
}

// With the question on, a new element on a story not in view waits for the user: Continue makes it and covers
// the rest of the step; Cancel makes nothing. Elements of the story in view are made without asking.
TEST(Copii, IntrebareaDespreEtajeleNevazute) {
    for (const char* buton : {"Continue", "Cancel"}) {
        SCOPED_TRACE(buton);
        teste::Proba proba;
        auto& gazda = proba.gazda;
        teste::DeschideCasa(gazda);
        gazda.IntreabaDeEtajeNevazute(10s);
        std::atomic<bool> apasat{false};
        const std::u16string eticheta = GS::UniString::DinUtf8(buton).Unitati();
        std::thread utilizator([&] {
            for (int i = 0; i < 1000 && !apasat; ++i) {
                if (const ecran::Fereastra b = ButonulInformatiei(eticheta)) apasat = ecran::PosteazaClic(b);
                std::this_thread::sleep_for(5ms);
            }
        });
        const bool continua = std::string(buton) == "Continue";
        const std::size_t inainte = gazda.Modelul().elemente.Numar();
        const GSErrCode cod = teste::PasAnulabil([&] {
            for (const short etaj : {short{0}, short{1}, short{1}}) {
                API_Element stalp;
                stalp.header.typeID = API_ColumnID;
                if (const GSErrCode c = api::ElementImplicit(&stalp, nullptr)) return c;
                stalp.header.floorInd = etaj;
                stalp.column.origoPos = {30.0 + etaj, 0.0};
                if (const GSErrCode c = api::CreeazaElementul(&stalp, nullptr)) return c;
            }
            return NoError;
        });
        utilizator.join();
        EXPECT_EQ(cod, continua ? NoError : api::kAnulat);
        EXPECT_EQ(gazda.Modelul().elemente.Numar(), inainte + (continua ? 3 : 0));
        ASSERT_EQ(gazda.DialogurileGazdei().size(), 1u) << "asked once in the step";
        EXPECT_EQ(gazda.DialogurileGazdei()[0].apasat, eticheta);
    }
}

}  // namespace

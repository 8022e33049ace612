// The stand-in host's edit of elements in place ('DRAG', 'ROTZ'): every point an element keeps moves, what
// stands in or belongs to an element goes with it, all or none, and Undo takes it back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "Api/Apel.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ApelPasi.hpp"
#include "CasaProbei.hpp"
#include "Proba.hpp"
#include "text/Text.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"

namespace {

using simulata::Element;
using simulata::Punct;
using simulata::TipElement;

using teste::DeschideCasa;
using teste::G;
using teste::InModel;
using teste::casa_gazda::kFereastraF01;
using teste::casa_gazda::kLinieBlocata;
using teste::casa_gazda::kPereteSud;
using teste::casa_gazda::kStalp;

API_Coord3D P(double x, double y, double z = 0.0) {
    API_Coord3D p;
    p.x = x, p.y = y, p.z = z;
    return p;
}

API_EditPars Trage(double dx, double dy, double dz) {
    API_EditPars editare;
    editare.typeID = APIEdit_Drag;
    editare.withDelete = 1;
    editare.endC = P(dx, dy, dz);
    return editare;
}

// A quarter turn (counter-clockwise) about (cx, cy).
API_EditPars Roteste(double cx, double cy) {
    API_EditPars editare;
    editare.typeID = APIEdit_Rotate;
    editare.withDelete = 1;
    editare.origC = P(cx, cy), editare.begC = P(cx + 2, cy), editare.endC = P(cx, cy + 2);
    return editare;
}

// A mirror about the line through (x1, y1) and (x2, y2).
API_EditPars Oglindeste(double x1, double y1, double x2, double y2) {
    API_EditPars editare;
    editare.typeID = APIEdit_Mirror;
    editare.withDelete = 1;
    editare.begC = P(x1, y1), editare.endC = P(x2, y2);
    return editare;
}

// The edit in its own undo step; `inapoi` gets the records as the host left them (a copy's GUID in each).
GSErrCode Editeaza(const std::vector<GS::Guid>& guiduri, const API_EditPars& editare,
                   std::vector<GS::Guid>* inapoi = nullptr) {
    std::vector<API_Neig> lista;
    for (const GS::Guid& guid : guiduri) lista.push_back(API_Neig{guid, API_ZombieElemID, 0});
    const GSErrCode cod = teste::PasAnulabil([&] { return api::EditeazaElementele(lista.data(), static_cast<std::int32_t>(lista.size()), &editare); });
    if (inapoi != nullptr)
        for (const API_Neig& neig : lista) inapoi->push_back(neig.guid);
    return cod;
}

void EsteLa(const Punct& p, double x, double y, const std::string& ce) {
    EXPECT_NEAR(p.x, x, 1e-9) << ce;
    EXPECT_NEAR(p.y, y, 1e-9) << ce;
}

// What the host refuses, with nothing moved.
TEST(Editare, Refuzuri) {
    API_EditPars stergere_necunoscuta = Trage(1, 0, 0);
    stergere_necunoscuta.withDelete = 2;
    API_EditPars alt_fel = Trage(1, 0, 0);
    alt_fel.typeID = static_cast<API_EditCmdID>(CodSelector("STRE"));
    API_EditPars oglinda_fara_axa = Trage(0, 0, 0);
    oglinda_fara_axa.typeID = APIEdit_Mirror;
    API_EditPars nefinit = Trage(std::nan(""), 0, 0);
    API_EditPars fara_unghi = Roteste(0, 0);
    fara_unghi.begC = fara_unghi.origC;
    struct Caz {
        const char* nume;
        std::vector<GS::Guid> guiduri;
        API_EditPars editare;
        GSErrCode cod;
    };
    const Caz cazuri[] = {
        {"stergere necunoscuta", {kStalp}, stergere_necunoscuta, api::kParametriGresiti},
        {"alt fel", {kStalp}, alt_fel, api::kParametriGresiti},
        {"oglinda fara axa", {kStalp}, oglinda_fara_axa, api::kParametriGresiti},
        {"punct nefinit", {kStalp}, nefinit, api::kParametriGresiti},
        {"rotire fara unghi", {kStalp}, fara_unghi, api::kParametriGresiti},
        {"lista goala", {}, Trage(1, 0, 0), api::kParametriGresiti},
        {"un GUID necunoscut", {kStalp, G("00000000-0000-0000-0000-00000000BEEF")}, Trage(1, 0, 0), api::kIdGresit},
        {"pe strat blocat", {kStalp, kLinieBlocata}, Trage(1, 0, 0), api::kStratBlocat},
        {"fereastra rotita singura", {kFereastraF01}, Roteste(0, 0), api::kRefuzat},
        {"fereastra oglindita singura", {kFereastraF01}, Oglindeste(0, 0, 0, 1), api::kRefuzat},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::Proba proba;
        DeschideCasa(proba.gazda);
        const simulata::Model inainte = proba.gazda.Modelul();
        EXPECT_EQ(Editeaza(caz.guiduri, caz.editare), caz.cod);
        EXPECT_EQ(proba.gazda.Modelul(), inainte);
    }
    // Outside an undo step the model does not change.
    teste::Proba proba;
    DeschideCasa(proba.gazda);
    API_Neig stalp{kStalp, API_ColumnID, 0};
    const API_EditPars editare = Trage(1, 0, 0);
    EXPECT_EQ(api::EditeazaElementele(&stalp, 1, &editare), api::kInAfaraPasului);
}

// A window moved by itself slides along its wall by the part of the move along the wall and rises with the
// move up; moved with its wall, it stays at its place in it.
TEST(Editare, FereastraAlunecaPePerete) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    const Element fereastra = InModel(gazda, kFereastraF01);
    // The wall runs towards -x: a move of (-1, 5) is 1 m along it.
    ASSERT_EQ(Editeaza({kFereastraF01}, Trage(-1, 5, 0.1)), NoError);
    EXPECT_DOUBLE_EQ(InModel(gazda, kFereastraF01).distanta, fereastra.distanta + 1.0);
    EXPECT_DOUBLE_EQ(InModel(gazda, kFereastraF01).parapet, fereastra.parapet + 0.1);
    ASSERT_EQ(Editeaza({kPereteSud, kFereastraF01}, Trage(3, 3, 0)), NoError);
    EXPECT_DOUBLE_EQ(InModel(gazda, kFereastraF01).distanta, fereastra.distanta + 1.0);
    EsteLa(InModel(gazda, kPereteSud).inceput, 13, 3, "the wall moved");
}

// A window moved by itself, or changed in its place or width, stays within its wall, as a new one must: F-01,
// 2.4 m wide at 7 m along a wall of 10 m, goes right up to either end and no further.
TEST(Editare, FereastraRamaneInPerete) {
    struct Caz {
        const char* nume;
        std::function<GSErrCode()> schimba;
        GSErrCode cod;
        double distanta;  // where it is afterwards
    };
    // The place along the wall and the width, through the change call.
    auto schimba = [](std::optional<double> distanta, std::optional<double> latime) {
        return [=] {
            API_Element fereastra, masca;
            fereastra.header.guid = kFereastraF01;
            EXPECT_EQ(api::CitesteElementul(&fereastra), NoError);
            if (distanta) fereastra.opening.objLoc = *distanta, api::MarcheazaInMasca(masca.opening.objLoc);
            if (latime) fereastra.opening.width = *latime, api::MarcheazaInMasca(masca.opening.width);
            return teste::PasAnulabil([&] { return api::SchimbaElementul(&fereastra, &masca, nullptr, 0, false); });
        };
    };
    // The wall runs towards -x: a move of -dx is dx along it.
    auto muta = [](double dx) { return [=] { return Editeaza({kFereastraF01}, Trage(dx, 0, 0)); }; };
    const Caz cazuri[] = {
        {"mutata pana la capat", muta(-1.8), NoError, 8.8},
        {"mutata pana la inceput", muta(5.8), NoError, 1.2},
        {"mutata peste capat", muta(-2.0), api::kParametriGresiti, 7.0},
        {"mutata peste inceput", muta(6.0), api::kParametriGresiti, 7.0},
        {"dusa peste capat", schimba(9.0, std::nullopt), api::kParametriGresiti, 7.0},
        {"latita peste capat", schimba(std::nullopt, 6.2), api::kParametriGresiti, 7.0},
        {"latita pana la capat", schimba(std::nullopt, 6.0), NoError, 7.0},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::Proba proba;
        DeschideCasa(proba.gazda);
        const simulata::Model inainte = proba.gazda.Modelul();
        EXPECT_EQ(caz.schimba(), caz.cod);
        EXPECT_NEAR(InModel(proba.gazda, kFereastraF01).distanta, caz.distanta, 1e-9);
        if (caz.cod != NoError) {
            EXPECT_EQ(proba.gazda.Modelul(), inainte);
        }
    }
}

// A quarter turn about (1, 1), then a move: every kind's own points, angles and the points it keeps in its
// fields; the project file keeps them, and Undo takes back each step.
TEST(Editare, FiecareFelSeRotesteSiSeMuta) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    DeschideCasa(gazda);
    simulata::Model model = gazda.Modelul();
    auto nou = [&](TipElement tip, const char* guid, std::vector<Punct> contur, Punct pozitie, const char* campuri) {
        Element e;
        e.tip = tip;
        e.guid = G(guid);
        e.strat = 4;
        e.contur = std::move(contur);
        e.pozitie = pozitie;
        std::string eroare;
        if (*campuri != '\0') {
            EXPECT_TRUE(simulata::CitesteCampurileElementului(campuri, e, eroare)) << eroare;
        }
        model.elemente.Adauga(e);
    };
    const std::vector<Punct> dreptunghi{{3, 1}, {5, 1}, {5, 2}, {3, 2}};
    nou(TipElement::Acoperis, "E0000001-0000-0000-0000-000000000001", dreptunghi, {}, R"({"pivot":[[3,1],[5,1]]})");
    nou(TipElement::Scara, "E0000001-0000-0000-0000-000000000002", dreptunghi, {},
        R"({"linia_baza":[[3,1],[5,1]],"linia_pasului":[[3,1.5],[5,1.5]]})");
    nou(TipElement::Arc, "E0000001-0000-0000-0000-000000000003", {}, {3, 1},
        R"({"raza_m":1,"unghi_inceput_rad":0,"unghi_capat_rad":1})");
    nou(TipElement::Cota, "E0000001-0000-0000-0000-000000000004", {}, {},
        R"({"puncte":[{"punct":[3,1]},{"punct":[5,1]}]})");
    nou(TipElement::Invelitoare, "E0000001-0000-0000-0000-000000000005", {}, {},
        R"({"extrudare_inceput":[3,1,2],"extrudare_vector":[1,0,0]})");
    nou(TipElement::Lampa, "E0000001-0000-0000-0000-000000000006", {}, {3, 1}, "");
    gazda.DeschideModelul(model);
    const std::string text_inainte = [&] {
        std::string text, eroare;
        EXPECT_TRUE(simulata::ScrieProiectul(gazda.Modelul(), text, eroare)) << eroare;
        return text;
    }();

    std::vector<GS::Guid> toate;
    for (int i = 1; i <= 6; ++i) toate.push_back(G("E0000001-0000-0000-0000-00000000000" + std::to_string(i)));
    ASSERT_EQ(Editeaza(toate, Roteste(1, 1)), NoError);
    ASSERT_EQ(Editeaza(toate, Trage(10, 0, 0.5)), NoError);
    // (3, 1) turns to (1, 3), then goes to (11, 3); (5, 1) to (11, 5).
    EsteLa(InModel(gazda, toate[0]).contur[0], 11, 3, "roof outline");
    const auto pivot = InModel(gazda, toate[0]).tipizate.Ale<simulata::CampuriAcoperis>().pivot_citit();
    ASSERT_EQ(pivot.size(), 2u);
    EsteLa(pivot[1], 11, 5, "roof pivot");
    EXPECT_DOUBLE_EQ(InModel(gazda, toate[0]).cota, 0.5);
    const auto& s = InModel(gazda, toate[1]).tipizate.Ale<simulata::CampuriScara>();
    EsteLa(s.linia_baza_citit()[0], 11, 3, "stair baseline");
    EsteLa(s.linia_pasului_citit()[1], 10.5, 5, "stair walking line");
    const auto& c = InModel(gazda, toate[2]).tipizate.Ale<simulata::CampuriArc>();
    EsteLa(InModel(gazda, toate[2]).pozitie, 11, 3, "arc centre");
    EXPECT_NEAR(c.unghi_inceput_citit(), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(c.unghi_capat_citit(), 1 + std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(InModel(gazda, toate[2]).cota, 0.0) << "a drawing stays in the plan";
    const auto puncte = InModel(gazda, toate[3]).tipizate.Ale<simulata::CampuriCota>().puncte_citit();
    ASSERT_GE(puncte.size(), 2u);
    ASSERT_TRUE(puncte[1].punct.has_value());
    EsteLa(*puncte[1].punct, 11, 5, "dimension point");
    const auto& invelitoare = InModel(gazda, toate[4]).tipizate.Ale<simulata::CampuriInvelitoare>();
    ASSERT_TRUE(invelitoare.extrudare_inceput.has_value());
    EXPECT_NEAR(invelitoare.extrudare_inceput->x, 11, 1e-9);
    EXPECT_NEAR(invelitoare.extrudare_inceput->z, 2.5, 1e-9);
    ASSERT_TRUE(invelitoare.extrudare_vector.has_value());
    EXPECT_NEAR(invelitoare.extrudare_vector->x, 0, 1e-9);
    EXPECT_NEAR(invelitoare.extrudare_vector->y, 1, 1e-9);
    EsteLa(InModel(gazda, toate[5]).pozitie, 11, 3, "lamp");
    EXPECT_NEAR(InModel(gazda, toate[5]).rotire, std::numbers::pi / 2, 1e-12);

    // Saved and read back, nothing is lost.
    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(gazda.Modelul(), text, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    EXPECT_EQ(citit.elemente, gazda.Modelul().elemente);
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_TRUE(simulata::ScrieProiectul(gazda.Modelul(), text, eroare)) << eroare;
    EXPECT_EQ(text, text_inainte);
}

}  // namespace

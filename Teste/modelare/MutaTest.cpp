// "muta": the checks and the sentence of the describe step, the host's move and turn of the element with what
// stands in it or belongs to it, one Undo for the whole, and the host's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Editari.hpp"
#include "Modifica.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "Comun/Gazda/Casa.hpp"

namespace {

using teste::Cerere;
using teste::Pe;
namespace casa = teste::casa;

const std::string kPereteCuAplica = "189F3442-41FE-50B4-B409-07D140EDD989";
const std::string kAplica = "5A1C000A-7E11-5C0A-8A00-00000000C00A";

const simulata::Element& Element(const teste::Casa& casa, const std::string& guid) {
    API_Guid g;
    g.DinText(guid.c_str());
    const simulata::Element* element = casa.gazda.Modelul().elemente.Gaseste(g);
    EXPECT_NE(element, nullptr) << guid;
    static const simulata::Element kNiciunul;
    return element != nullptr ? *element : kNiciunul;
}

void EsteLa(const simulata::Punct& punct, double x, double y, const std::string& ce) {
    EXPECT_NEAR(punct.x, x, 1e-9) << ce;
    EXPECT_NEAR(punct.y, y, 1e-9) << ce;
}

// What preparation refuses, and the sentence of what it accepts (the consent dialog shows it).
TEST(Muta, VerificarileSiDescrierea) {
    teste::CasaDeModificat casa;
    const std::string scurt = casa::kPereteParterV.substr(0, 8) + "…";
    struct Caz {
        std::string altele;
        std::string eroare;     // "" when accepted
        std::string descriere;  // when accepted
    };
    const std::string departe = "deplasarea e în metri; peste 1 km e sigur o greșeală";
    const std::string fara_centru = "la rotire dai și centrul (centru_x, centru_y, în metri)";
    const std::string nimic = "mutarea nu schimbă nimic (dx, dy, dz, rotire_grade sunt 0)";
    const Caz cazuri[] = {
        {R"("dx":1000)", "", "Mută elementul " + scurt + " cu (1000.00; 0.00; 0.00) m"},
        {R"("dx":1000.5)", departe, ""},
        {R"("dy":-1000.5)", departe, ""},
        {R"("dz":300)", "", "Mută elementul " + scurt + " cu (0.00; 0.00; 300.00) m"},
        {R"("dz":300.5)", departe, ""},
        {R"("rotire_grade":90,"centru_x":1)", fara_centru, ""},
        {R"("rotire_grade":90)", fara_centru, ""},
        // A centre no building has never reaches the dialog.
        {R"("rotire_grade":90,"centru_x":1e298,"centru_y":0)", "coordonatele nu arată a metri", ""},
        {R"("rotire_grade":90,"centru_x":0,"centru_y":-100000.5)", "coordonatele nu arată a metri", ""},
        {R"("rotire_grade":90,"centru_x":100000,"centru_y":-100000)", "",
         "Mută elementul " + scurt + ", rotit 90.00° în jurul (100000.00; -100000.00)"},
        {"", nimic, ""},
        {R"("dx":"5","rotire_grade":0)", nimic, ""},  // a value that is no number counts as 0
        {R"("dx":1,"rotire_grade":90,"centru_x":0,"centru_y":0)", "",
         "Mută elementul " + scurt + " cu (1.00; 0.00; 0.00) m, rotit 90.00° în jurul (0.00; 0.00)"},
        // The centre's members are there; as texts they count as 0.
        {R"("rotire_grade":-45.5,"centru_x":"5","centru_y":"3")", "",
         "Mută elementul " + scurt + ", rotit -45.50° în jurul (0.00; 0.00)"},
        {R"("dy":0.25,"rotire_grade":30,"centru_x":2.5,"centru_y":-1)", "",
         "Mută elementul " + scurt + " cu (0.00; 0.25; 0.00) m, rotit 30.00° în jurul (2.50; -1.00)"},
    };
    for (const Caz& caz : cazuri) {
        const std::string cerere = Cerere(Pe("muta", casa::kPereteParterV, caz.altele));
        if (!caz.eroare.empty()) {
            EXPECT_EQ(casa.Modifica(cerere), "eroare: operatia 1: " + caz.eroare + "; nu s-a modificat nimic") << caz.altele;
            continue;
        }
        casa.Raspunde(false);
        EXPECT_EQ(casa.Modifica(cerere), R"({"modificat":false,"motiv":"omul a refuzat in Archicad"})") << caz.altele;
        EXPECT_EQ(casa.UltimulDialog(), "AI-ul cere să modifice 1 lucru în model:\n  " + caz.descriere +
                                            "\n\nToate se anulează dintr-o dată cu Undo. Proiectul nu se salvează singur.");
    }
}

// A wall moved by 1 m along x and raised 0.5 m, then turned a quarter about the origin (the centre given as
// texts): its ends are where the two edits take them, its door stays in it at its place along it, and one
// Undo gives back the project byte for byte.
TEST(Muta, PereteleMutatSiRotitCuUsaLui) {
    teste::CasaDeModificat casa;
    const std::string inainte = teste::TextulProiectului(casa.gazda.Modelul());
    const simulata::Element usa_inainte = Element(casa, casa::kUsaParter);
    casa.Raspunde(true);
    const rapidjson::Document r = teste::Json(casa.Modifica(Cerere(Pe(
        "muta", casa::kPereteParterN, R"("dx":1,"dz":0.5,"rotire_grade":90,"centru_x":"5","centru_y":"3")"))));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_EQ(r["erori"].Size(), 0u);
    // (0, 8) → (10, 8), moved to (1, 8) → (11, 8), turned about (0, 0).
    const simulata::Element& perete = Element(casa, casa::kPereteParterN);
    EsteLa(perete.inceput, -8.0, 1.0, "start");
    EsteLa(perete.capat, -8.0, 11.0, "end");
    EXPECT_DOUBLE_EQ(perete.cota, 0.5);
    EXPECT_EQ(Element(casa, casa::kUsaParter), usa_inainte) << "the door follows its wall";
    // The host was asked for the move first, then the turn.
    std::vector<std::string> editari;
    for (const auto& apel : casa.gazda.Jurnalul())
        if (apel.operatie == "EditeazaElementele") editari.push_back(apel.argumente);
    ASSERT_EQ(editari.size(), 2u);
    EXPECT_NE(editari[0].find("{'DRAG', 1, (0.000; 0.000; 0.000), (0.000; 0.000; 0.000) -> (1.000; 0.000; 0.500)}"),
              std::string::npos) << editari[0];
    EXPECT_NE(editari[1].find("{'ROTZ', 1, (0.000; 0.000; 0.000), (1.000; 0.000; 0.000) -> (0.000; 1.000; 0.000)}"),
              std::string::npos) << editari[1];
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::TextulProiectului(casa.gazda.Modelul()), inainte);
}

// Each kind's points move: a column's place and angle, a beam's ends and level, a slab's outline and holes,
// a wall's own object with the wall; the saved project keeps them.
TEST(Muta, FiecareFelIsiMutaPunctele) {
    teste::CasaDeModificat casa;
    const std::string inainte = teste::TextulProiectului(casa.gazda.Modelul());
    const simulata::Element placa = Element(casa, casa::kPlacaEtaj);
    const simulata::Element aplica = Element(casa, kAplica);
    casa.Raspunde(true);
    const std::string mutare = R"("dx":2,"dy":-1,"dz":0.25)";
    const rapidjson::Document r = teste::Json(casa.Modifica(Cerere(
        Pe("muta", casa::kStalp, R"("rotire_grade":90,"centru_x":10.5,"centru_y":0)") + "," + Pe("muta", casa::kGrinda, mutare) +
        "," + Pe("muta", casa::kPlacaEtaj, mutare) + "," + Pe("muta", kPereteCuAplica, mutare))));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["facute"].GetInt(), 4) << modelare::ScrieJsonInText(r);
    const simulata::Element& stalp = Element(casa, casa::kStalp);
    EsteLa(stalp.pozitie, 12.0, 0.0, "column about (10.5, 0)");
    EXPECT_NEAR(stalp.rotire, std::numbers::pi / 2.0, 1e-12);
    const simulata::Element& grinda = Element(casa, casa::kGrinda);
    EsteLa(grinda.inceput, 12.5, -2.5, "beam start");
    EsteLa(grinda.capat, 8.0, -2.5, "beam end");
    EXPECT_DOUBLE_EQ(grinda.tipizate.Ale<simulata::CampuriGrinda>().nivel_citit(), 0.25);
    const simulata::Element& mutata = Element(casa, casa::kPlacaEtaj);
    ASSERT_EQ(mutata.contur.size(), placa.contur.size());
    for (std::size_t i = 0; i < placa.contur.size(); ++i)
        EsteLa(mutata.contur[i], placa.contur[i].x + 2, placa.contur[i].y - 1, "slab corner " + std::to_string(i));
    ASSERT_EQ(mutata.goluri.size(), 1u);
    EsteLa(mutata.goluri[0][0], placa.goluri[0][0].x + 2, placa.goluri[0][0].y - 1, "slab hole");
    EXPECT_DOUBLE_EQ(mutata.cota, placa.cota + 0.25);
    const simulata::Element& aplica_mutata = Element(casa, kAplica);
    EsteLa(aplica_mutata.pozitie, aplica.pozitie.x + 2, aplica.pozitie.y - 1, "the wall's object");
    // Written and read back, the project keeps what moved.
    simulata::Model citit;
    std::string eroare;
    ASSERT_TRUE(simulata::CitesteProiectul(teste::TextulProiectului(casa.gazda.Modelul()), citit, eroare)) << eroare;
    EXPECT_EQ(citit.elemente, casa.gazda.Modelul().elemente);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::TextulProiectului(casa.gazda.Modelul()), inainte);
}

// A window moved by itself past its wall's end is refused by the host, and the reply says so with the host's code;
// moved within, it is made. F-11, 1.4 m wide at 2 m along a wall that runs towards -x from (10, 0).
TEST(Muta, FereastraPesteCapatulPeretelui) {
    struct Caz {
        const char* dx;
        std::string eroare;
        double distanta;  // where it is afterwards
    };
    const Caz cazuri[] = {
        {"1.3", "", 0.7},
        {"2", "operatia 1: cod " + std::to_string(api::kParametriGresiti), 2.0},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.dx);
        teste::CasaDeModificat casa;
        casa.Raspunde(true);
        const rapidjson::Document r = teste::Json(
            casa.Modifica(Cerere(Pe("muta", casa::kFereastraEtaj, std::string(R"("dx":)") + caz.dx))));
        ASSERT_TRUE(r.IsObject());
        EXPECT_EQ(r["facute"].GetInt(), caz.eroare.empty() ? 1 : 0);
        ASSERT_EQ(r["erori"].Size(), caz.eroare.empty() ? 0u : 1u);
        if (!caz.eroare.empty()) {
            EXPECT_EQ(r["erori"][0].GetString(), caz.eroare);
        }
        EXPECT_NEAR(Element(casa, casa::kFereastraEtaj).distanta, caz.distanta, 1e-9);
    }
}

// The host refuses: the element's reference, the move, the turn after a move that was made (the turn is the
// operation's failure), a locked layer.
TEST(Muta, RefuzurileGazdei) {
    struct Caz {
        api::IdOperatie operatie;
        int al_catelea;
        GSErrCode cod;
        std::string guid;
        std::string eroare;
        bool mutat;  // the move was made
    };
    const std::string mutare_si_rotire = R"("dx":1,"rotire_grade":90,"centru_x":0,"centru_y":0)";
    const Caz cazuri[] = {
        {api::IdOperatie::NeigDinAntet, 1, api::kIdGresit, casa::kStalp,
         "operatia 1: elementul nu se poate muta (cod -2130313212)", false},
        {api::IdOperatie::EditeazaElementele, 1, api::kStratAscuns, casa::kStalp,
         "operatia 1: elementul e pe un strat ASCUNS: arată stratul (operația `strat`, `ascuns`: false) sau comută "
         "combinația de straturi", false},
        {api::IdOperatie::EditeazaElementele, 2, api::kRefuzat, casa::kStalp, "operatia 1: cod -2130313211", true},
        // The stand-in's own check: the polyline lies on a locked layer.
        {api::IdOperatie::Numar, 0, NoError, casa::kPolilinie, "operatia 1: elementul e pe un strat BLOCAT", false},
    };
    for (const Caz& caz : cazuri) {
        teste::CasaDeModificat casa;
        const simulata::Element inainte = Element(casa, caz.guid);
        if (caz.operatie != api::IdOperatie::Numar) casa.gazda.ImpuneCodul(caz.operatie, caz.al_catelea, caz.cod);
        casa.Raspunde(true);
        // A wall done beside it keeps the batch's step, and what the move did before its refusal.
        const rapidjson::Document r =
            teste::Json(casa.Modifica(Cerere(Pe("muta", caz.guid, mutare_si_rotire) + "," + teste::kPereteNou)));
        ASSERT_TRUE(r.IsObject());
        EXPECT_EQ(r["facute"].GetInt(), 1);
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_EQ(std::string(r["erori"][0].GetString()).rfind(caz.eroare, 0), 0u) << r["erori"][0].GetString();
        const simulata::Element& dupa = Element(casa, caz.guid);
        if (caz.mutat)
            EsteLa(dupa.pozitie, inainte.pozitie.x + 1, inainte.pozitie.y, "moved, not turned");
        else
            EXPECT_EQ(dupa, inainte);
    }
}

}  // namespace

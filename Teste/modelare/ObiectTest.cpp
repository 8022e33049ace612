// New library objects and lamps on a story: checked and described before anything changes, then made from the
// tool's settings with the part, its sizes and the anchor that lands on the point asked for; a part whose
// origin is not at its corner is moved after its box; the place may come from the user's clicks. One Undo
// takes the batch back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Modifica.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "jurnal/Rapoarte.hpp"
#include "Comun/Gazda/Campuri.hpp"

namespace {

using teste::Cerere;
using teste::Elementul;

std::string Obiect(const std::string& nume, const std::string& altele) {
    return R"({"tip":"obiect","obiect":")" + nume + R"(")" + altele + "}";
}

const std::string kMasa = "Masă dreptunghiulară";  // 1.6 × 0.9, origin at its corner
const std::string kLampa = "Lampă de tavan";        // 0.4 × 0.4, origin at its centre

TEST(Pregatire, ObiecteRefuzate) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string locul = "la obiect dai x, y (în metri) sau `clic`: true (omul arată locul în Archicad după „da”)";
    const std::string usi = "; ușile și ferestrele se pun cu operația usa / fereastra, cu `obiect`";
    const std::pair<std::string, std::string> cazuri[] = {
        {R"({"tip":"obiect","x":1,"y":1})", "dai `obiect`: id-ul sau numele exact, din kervo_archicad_biblioteca"},
        {R"({"tip":"obiect","obiect":5,"x":1,"y":1})", "dai `obiect`: id-ul sau numele exact, din kervo_archicad_biblioteca"},
        {Obiect("Ușă de intrare", R"(,"x":1,"y":1)"), "„Ușă de intrare” e usa" + usi},
        {Obiect("Luminator mansardă", R"(,"x":1,"y":1)"), "„Luminator mansardă” e luminator" + usi},
        {Obiect(kMasa, R"(,"x":1,"y":1,"ancora":"sus")"), "`ancora` e colt, centru sau spate"},
        {Obiect(kMasa, R"(,"x":1)"), locul},
        {Obiect(kMasa, R"(,"x":1,"y":"2")"), locul},
        {Obiect(kMasa, R"(,"clic":1)"), locul},
        {Obiect(kMasa, R"(,"clic":"da")"), locul},
        {Obiect(kMasa, R"(,"x":100000.5,"y":1)"), "coordonatele nu arată a metri"},
        {Obiect(kMasa, R"(,"x":1,"y":1,"latime":50.5)"), "lățimea sau adâncimea nu arată a metri"},
        {Obiect(kMasa, R"(,"x":1,"y":1,"adancime":-0.1)"), "lățimea sau adâncimea nu arată a metri"},
        {Obiect(kMasa, R"(,"x":1,"y":1,"nivel":100.5)"), "nivelul (față de etaj) nu arată a metri"},
        {Obiect(kMasa, R"(,"x":1,"y":1,"etaj":7)"), "etajul 7 nu există în model"},
    };
    for (const auto& [operatie, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
            << operatie;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

TEST(Pregatire, ObiecteDescrise) {
    teste::CasaDeModificat casa;
    const std::pair<std::string, std::string> cazuri[] = {
        {Obiect(kMasa, R"(,"x":1,"y":2)"),
         "Obiect nou „Masă dreptunghiulară” (1.60 × 0.90 m), etajul 0, punctul de inserare în (1.00; 2.00)"},
        {Obiect(kMasa, R"(,"x":1,"y":2,"latime":2,"rotire_grade":30,"ancora":"spate","etaj":1,"nivel":-100)"),
         "Obiect nou „Masă dreptunghiulară” (2.00 × 0.90 m), etajul 1, mijlocul spatelui în (1.00; 2.00), rotit 30.00°"},
        {Obiect("{0000006A-4B1B-4C1B-8B1B-00000000CA5A}-{0000006A-0000-4000-8000-000000000001}",
                R"(,"x":100000,"y":0,"ancora":"centru","adancime":50)"),
         "Obiect nou „Masă dreptunghiulară” (1.60 × 50.00 m), etajul 0, mijlocul în (100000.00; 0.00)"},
        {Obiect(kLampa, R"(,"x":5,"y":4,"ancora":"centru")"),
         "Lampă nou „Lampă de tavan” (0.40 × 0.40 m), etajul 0, mijlocul în (5.00; 4.00)"},
        {Obiect("Pat dublu", R"(,"clic":true,"x":"ignorat")"),
         "Obiect nou „Pat dublu” (1.60 × 2.00 m), etajul 0; locul și direcția le arăți cu clic în Archicad, după „da”"},
    };
    for (const auto& [operatie, descriere] : cazuri) {
        casa.Raspunde(false);
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), R"({"modificat":false,"motiv":"omul a refuzat in Archicad"})")
            << operatie;
        EXPECT_EQ(casa.UltimulDialog(), "AI-ul cere să modifice 1 lucru în model:\n  " + descriere +
                                            "\n\nToate se anulează dintr-o dată cu Undo. Proiectul nu se salvează singur.");
    }
    // The host not giving the part's sizes: they show as 0.
    casa.gazda.ImpuneCodul(api::IdOperatie::ParametriiObiectului, 1, api::kRefuzat);
    casa.Raspunde(false);
    casa.Modifica(Cerere(Obiect(kMasa, R"(,"x":1,"y":2)")));
    EXPECT_NE(casa.UltimulDialog().find("(0.00 × 0.00 m)"), std::string::npos) << casa.UltimulDialog();
}

// A part whose parameters hold arrays: describing it, then making it, gives every block back to the host, the
// arrays' own blocks with the list.
TEST(Pregatire, ObiectCuParametriTablou) {
    teste::CasaDeModificat casa;
    simulata::Model model = casa.gazda.Modelul();
    const auto& din_fisiere = model.biblioteca.din_fisiere;
    const auto masa = std::find_if(din_fisiere.begin(), din_fisiere.end(),
                                   [](const simulata::PiesaBiblioteca& p) { return p.nume.InUtf8() == kMasa; });
    ASSERT_NE(masa, din_fisiere.end());
    simulata::PiesaBiblioteca raft = *masa;
    raft.nume = GS::UniString::DinUtf8("Raft cu polițe");
    raft.id = "{0000006A-4B1B-4C1B-8B1B-00000000CA5B}-{0000006A-0000-4000-8000-000000000002}";
    simulata::Element cu_parametri;  // the part's arrays, in the form of an element's parameters
    teste::PuneCampurile(cu_parametri, R"({"parametri":{"inaltimi":[0.3,0.9,1.5],"adancimi":[0.4]}})");
    raft.parametri = cu_parametri.tipizate.Comune().parametri_citit();
    model.biblioteca.proprii.push_back(raft);
    casa.gazda.DeschideModelul(model);
    const std::size_t blocuri = casa.gazda.BlocuriNeeliberate();

    casa.Raspunde(false);
    casa.Modifica(Cerere(Obiect("Raft cu polițe", R"(,"x":1,"y":2)")));
    const std::string descriere = "Obiect nou „Raft cu polițe” (1.60 × 0.90 m)";
    EXPECT_EQ(casa.UltimulDialog().rfind("AI-ul cere să modifice 1 lucru în model:\n  " + descriere, 0), 0u)
        << casa.UltimulDialog();
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), blocuri) << "the describe step";

    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(Obiect("Raft cu polițe", R"(,"x":1,"y":2)")));
    EXPECT_EQ(r["facute"].GetInt(), 1);
    EXPECT_EQ(casa.gazda.BlocuriNeeliberate(), blocuri) << "the describe step and the making";
}

// Each anchor, the sizes in the parameters, the level, a lamp, and the origin correction: a lamp drawn around its
// centre is moved onto the point, except at 45° (no box test); 89.6° counts as a right angle; one Undo.
TEST(Rulare, ObiecteCuAncore) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    casa.Raspunde(true);
    const std::string operatii[] = {
        Obiect(kMasa, R"(,"x":1,"y":2,"nivel":0.75)"),
        Obiect(kMasa, R"(,"x":5,"y":5,"ancora":"centru","latime":2,"adancime":1)"),
        Obiect(kMasa, R"(,"x":3,"y":3,"ancora":"spate","rotire_grade":90,"etaj":1)"),
        Obiect(kLampa, R"(,"x":5,"y":4,"ancora":"centru")"),
        Obiect(kLampa, R"(,"x":5,"y":4,"ancora":"centru","rotire_grade":45)"),
        Obiect(kLampa, R"(,"x":2,"y":2,"ancora":"spate","rotire_grade":89.6)"),
        Obiect(kLampa, R"(,"x":7,"y":1)"),
    };
    std::string lista;
    for (const std::string& o : operatii) lista += (lista.empty() ? "" : ",") + o;
    const rapidjson::Document r = casa.ModificaJson(Cerere(lista));
    ASSERT_EQ(r["facute"].GetInt(), 7);
    const auto& s = r["schimbari"];
    const simulata::Element* e[7];
    for (rapidjson::SizeType i = 0; i < 7; ++i) ASSERT_NE(e[i] = Elementul(casa, s[i]["guid"]), nullptr) << i;
    auto atentie = [&](rapidjson::SizeType i) { return s[i].HasMember("atentie") ? std::string(s[i]["atentie"].GetString()) : ""; };
    const struct {
        double x, y;
        const char* atentie;
    } asteptat[] = {
        {1.0, 2.0, ""},
        {4.0, 4.5, ""},  // the table's origin is its corner: no move
        {3.9, 2.2, ""},
        {5.0, 4.0, "obiectul nu are originea în colț; l-am mutat cu 0.28 m ca să stea unde s-a cerut"},
        {5.0, 4.0 - 0.2 * std::numbers::sqrt2, ""},
        {2.2014, 2.0, "obiectul nu are originea în colț; l-am mutat cu 0.28 m ca să stea unde s-a cerut"},
        {7.0, 1.0, ""},  // the corner anchor: no box test
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(operatii[i]);
        EXPECT_NEAR(e[i]->pozitie.x, asteptat[i].x, 1e-3);
        EXPECT_NEAR(e[i]->pozitie.y, asteptat[i].y, 1e-3);
        EXPECT_EQ(atentie(static_cast<rapidjson::SizeType>(i)), asteptat[i].atentie);
    }
    EXPECT_EQ(e[0]->tip, simulata::TipElement::Obiect);
    EXPECT_EQ(e[0]->obiect.InUtf8(), kMasa);
    EXPECT_EQ(e[0]->cota, 0.75);
    const simulata::CampuriObiect& marimi = e[1]->tipizate.Ale<simulata::CampuriObiect>();
    EXPECT_EQ(marimi.a_citit(), 2.0);
    EXPECT_EQ(marimi.b_citit(), 1.0);
    const simulata::CampuriCitite mare(teste::Campurile(*e[1]));
    const rapidjson::Value* parametri = mare.Membru("parametri");
    ASSERT_TRUE(parametri && parametri->IsObject());
    EXPECT_EQ((*parametri)["A"]["valoare"].GetDouble(), 2.0) << "the length parameter A takes the width";
    EXPECT_EQ((*parametri)["B"]["valoare"].GetDouble(), 1.0);
    EXPECT_EQ(e[2]->etaj, 1);
    EXPECT_NEAR(e[2]->rotire, std::numbers::pi / 2.0, 1e-12);
    EXPECT_EQ(e[3]->tip, simulata::TipElement::Lampa);

    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

// The host refusing a step of the run: the default and the part's parameters fail without a report, the
// creation with one; a refused box or move leaves the object where the anchor put it, silently.
TEST(Rulare, ObiectRefuzatDeGazda) {
    const struct {
        api::IdOperatie refuzata;
        int al_catelea;
        const char* eroare;
        const char* raport;
    } cazuri[] = {
        {api::IdOperatie::ElementImplicit, 1, "operatia 1: cod -2130313211", ""},
        {api::IdOperatie::ParametriiObiectului, 2, "operatia 1: cod -2130313211", ""},  // the first: the description
        {api::IdOperatie::CreeazaElementul, 1, "operatia 1: cod -2130313211",
         "modifica.obiect_nou|GSErrCode -2130313211|obiect nou, etaj 0"},
        {api::IdOperatie::CutiaElementului, 1, "", ""},
        {api::IdOperatie::SchimbaElementul, 1, "", ""},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(std::to_string(static_cast<int>(caz.refuzata)));
        teste::CasaDeModificat casa;
        const std::size_t elemente = casa.gazda.Modelul().elemente.Numar();
        casa.gazda.ImpuneCodul(caz.refuzata, caz.al_catelea, api::kRefuzat);
        legatura::RaportEroare raport;
        while (legatura::IaUrmatorulRaport(raport)) {}
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(Obiect(kLampa, R"(,"x":5,"y":4,"ancora":"centru")")));
        std::string raportat;
        while (legatura::IaUrmatorulRaport(raport))
            if (raport.loc.rfind("modifica.", 0) == 0) raportat = raport.loc + "|" + raport.tip + "|" + raport.mesaj;
        EXPECT_EQ(raportat, caz.raport);
        const auto& s = r["schimbari"][0];
        if (*caz.eroare != '\0') {
            ASSERT_EQ(r["erori"].Size(), 1u);
            EXPECT_STREQ(r["erori"][0].GetString(), caz.eroare);
            EXPECT_EQ(casa.gazda.Modelul().elemente.Numar(), elemente);
            continue;
        }
        EXPECT_EQ(r["erori"].Size(), 0u);
        const simulata::Element* lampa = Elementul(casa, s["guid"]);
        ASSERT_NE(lampa, nullptr);
        EXPECT_NEAR(lampa->pozitie.x, 4.8, 1e-9) << "where the anchor put it";
        EXPECT_FALSE(s.HasMember("atentie"));
    }
}

// The place and the direction clicked by the user after consent; Esc at the place leaves the object out.
TEST(Rulare, ObiectPusCuClic) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    casa.gazda.AdaugaClic(2, 3);
    casa.gazda.AdaugaClic(5, 3);  // its front looks towards +x
    casa.gazda.AdaugaEsc();       // the second object's place
    casa.Raspunde(true);
    const rapidjson::Document r =
        casa.ModificaJson(Cerere(Obiect(kMasa, R"(,"clic":true)") + "," + Obiect(kMasa, R"(,"clic":true)")));
    EXPECT_EQ(r["facute"].GetInt(), 1);
    const auto& s = r["schimbari"][0];
    EXPECT_STREQ(s["descriere"].GetString(),
                 "Obiect nou „Masă dreptunghiulară” (1.60 × 0.90 m), etajul 0; locul și direcția le arăți cu clic în "
                 "Archicad, după „da”; ales cu clic: (2.00; 3.00), rotit 90.00°");
    const simulata::Element* masa = Elementul(casa, s["guid"]);
    ASSERT_NE(masa, nullptr);
    // The middle (the anchor with clicks) on the click, turned a quarter.
    EXPECT_NEAR(masa->pozitie.x, 2.45, 1e-9);
    EXPECT_NEAR(masa->pozitie.y, 2.2, 1e-9);
    EXPECT_NEAR(masa->rotire, std::numbers::pi / 2.0, 1e-9);
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 2: omul a renunțat (Esc) la clicul pentru loc");
    EXPECT_EQ(casa.gazda.ClicuriRamase(), 0u);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

}  // namespace

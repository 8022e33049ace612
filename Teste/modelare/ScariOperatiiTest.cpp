// Stairs by shape and about a centre through the change command: the keys refused before consent, the sentences,
// and the attempts the builder makes against the host's stair engine (its rules, its landings and winders, its
// solver, refusals made for one call), with the warnings and the summary they leave, and one Undo.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Api/ApelPasi.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Modifica.hpp"

namespace {

using teste::Cerere;

const std::string kRefuzScara = "-2130310911";  // the host's code for a stair it cannot build

// The Stair tool of the house with design rules enforced: riser height 0.15 to 0.19, going 0.25 to 0.35.
void ReguliImpuse(teste::CasaDeModificat& casa) {
    ASSERT_EQ(teste::PasAnulabil([&] {
        return casa.gazda.SchimbaModelul([](simulata::Model& m) {
            for (simulata::Element& e : m.implicite)
                if (e.tip == simulata::TipElement::Scara) {
                    auto& c = e.tipizate.Ale<simulata::CampuriScara>();
                    c.reguli = simulata::Numere{0.15, 0.19, 0.25, 0.35, 0, 0, 0, 0};
                    c.reguli_impuse = simulata::Intregi{1, 1, 1, 1, 0, 0, 0, 0};
                }
        });
    }), NoError);
}

std::size_t Randuri(const std::string& jurnal, const std::string& rand) {
    std::size_t n = 0;
    for (std::size_t p = jurnal.find(rand); p != std::string::npos; p = jurnal.find(rand, p + 1)) ++n;
    return n;
}

TEST(ScaraForma, CheileGresiteOprescCererea) {
    const std::string kSeIntoarce = "linia scării se întoarce sau se taie singură: dă o linie fără întoarceri";
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string contratrepte = "`contratrepte` e numărul de contratrepte (înălțimea / contratreapta)";
    const std::string unghi = "`unghi` (cât se rotește scara) e în grade, între 45 și 355: o scară nu se poate suprapune "
                              "peste ea în plan; pentru mai mult de o tură se fac două scări (a doua pe etajul următor)";
    const std::string raza = "`raza` (a liniei de bază, pe axul rampei) e în metri, între 0,4 și 10";
    const std::pair<std::string, std::string> cazuri[] = {
        {R"("tip":"scara_forma","puncte":[[0,0],[0.29,0],[3,0]])", "latura 1 a liniei scării are sub 0,3 m"},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0]],"cotitura":"podest")",
         "`cotitura` are sens doar cu cel puțin 3 puncte (scară în L sau U)"},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0],[4,3]],"cotitura":"Podest")",
         "`cotitura` e podest sau balansat (trepte balansate)"},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0]],"linia":"mijloc")",
         "`linia` e ax (implicit), stanga sau dreapta: unde stă linia dată față de rampă, în sensul urcării"},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0]],"contratrepte":201)", contratrepte},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0]],"contratrepte":1)", contratrepte},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0]],"contratrepte":12.0)", contratrepte},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0]],"inaltime":25)", "`inaltime` (totală a scării) e în metri"},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0]],"latime":0.4)", "`latime` (a rampei) e în metri, între 0,5 și 6"},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0]],"treapta":0.51)",
         "`treapta` (lățimea treptei, pe linia de pas) e în metri, între 0,15 și 0,50"},
        {R"("tip":"scara_spirala","centru":[[0,0]],"raza":12,"unghi":90)", raza},
        {R"("tip":"scara_spirala","centru":[[0,0]],"unghi":90)", raza},
        // No angle: refused as an angle out of range would be, not left to a whole turn.
        {R"("tip":"scara_spirala","centru":[[0,0]],"raza":2)", unghi},
        {R"("tip":"scara_spirala","centru":[[0,0]],"raza":2,"unghi":360)", unghi},
        {R"("tip":"scara_spirala","centru":[[0,0]],"raza":2,"unghi":90,"de_la":"est")",
         "`de_la` e unghiul (grade, de la axa x) unde începe scara"},
        {R"("tip":"scara_spirala","centru":[[0,0]],"raza":2,"unghi":90,"sens":"Orar")",
         "`sens` e trigonometric (implicit, invers acelor de ceas) sau orar"},
        {R"("tip":"scara_spirala","centru":[[0,0]],"raza":1.5,"unghi":90,"latime":2.9)",
         "rampa e prea lată pentru rază: marginea interioară ar trece de centru"},
        // A line that turns back along itself or crosses itself would build one flight over another.
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0],[1,0]])", kSeIntoarce},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0],[0.6,0.5]])", kSeIntoarce},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0],[4,2],[2,-1]])", kSeIntoarce},
        {R"("tip":"scara_forma","puncte":[[0,0],[4,0],[4,2],[2,2],[2,0]])", kSeIntoarce},
        {R"("tip":"scara_forma","puncte":[[0,0],[1e298,0]])", "coordonatele nu arată a metri"},
        {R"("tip":"scara_forma","puncte":[[-1e308,0],[1e308,0]])", "coordonatele nu arată a metri"},
        {R"("tip":"scara_spirala","centru":[[1e298,0]],"raza":2,"unghi":90)", "coordonatele nu arată a metri"},
    };
    for (const auto& [cheile, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere("{" + cheile + "}")), "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
            << cheile;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_TRUE(casa.gazda.Alertele().empty()) << "refused before consent";
    // Exactly as wide as the radius allows: the inner edge 0.1 m from the centre.
    casa.Raspunde(true);
    const rapidjson::Document lata =
        casa.ModificaJson(Cerere(R"({"tip":"scara_spirala","centru":[[2,3]],"raza":1.5,"unghi":90,"latime":2.8})"));
    ASSERT_EQ(lata["erori"].Size(), 0u);
}

// The sentences, and the attempts the host's engine accepts at once: a straight flight fitted to its line, an L
// with its landing, a U with winders, a helical stair either way round; one Undo takes them all back.
TEST(ScaraForma, DescrieriSiScariFacute) {
    teste::CasaDeModificat casa;
    const std::string salvat = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        R"({"tip":"scara_forma","puncte":[[20,0],[24.2,0]],"latime":1,"inaltime":2.8},)"
        R"({"tip":"scara_forma","puncte":[[20,5],[24,5],[24,8.2]],"latime":1.2,"cotitura":"podest"},)"
        R"({"tip":"scara_forma","puncte":[[30,0],[34,0],[34,2],[30,2]],"cotitura":"balansat","linia":"dreapta","inaltime":0.2},)"
        R"({"tip":"scara_forma","puncte":[[40,0],[44,0],[44,4],[48,4],[48,8]],"linia":"stanga","etaj":1},)"
        R"({"tip":"scara_spirala","centru":[[2,3]],"raza":1.5,"unghi":270,"etaj":1,"latime":1,"inaltime":3},)"
        R"({"tip":"scara_spirala","centru":[[50,0]],"raza":2,"unghi":90,"sens":"orar"})"));
    ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
    EXPECT_EQ(r["facute"].GetInt(), 6);
    const char* descrieri[] = {
        "Scară dreaptă, etajul 0, linia de 4,20 m (pe ax), lățime 1,00 m, înălțime 2,80 m; treptele le socotește "
        "Archicad din regulile uneltei",
        "Scară în L, etajul 0, linia de 7,20 m (pe ax), lățime 1,20 m, cu podest; treptele le socotește Archicad din "
        "regulile uneltei",
        "Scară în U, etajul 0, linia de 10,00 m (marginea dreaptă), înălțime 0,20 m, cu trepte balansate; treptele le "
        "socotește Archicad din regulile uneltei",
        "Scară pe polilinie, etajul 1, linia de 16,00 m (marginea stângă); treptele le socotește Archicad din regulile "
        "uneltei",
        "Scară elicoidală, etajul 1: centru (2,00; 3,00), rază 1,50 m pe ax, 270,00° în sens trigonometric, lățime "
        "1,00 m, înălțime 3,00 m",
        "Scară elicoidală, etajul 0: centru (50,00; 0,00), rază 2,00 m pe ax, 90,00° în sens orar",
    };
    const auto& s = r["schimbari"];
    for (rapidjson::SizeType i = 0; i < 6; ++i) {
        EXPECT_STREQ(s[i]["descriere"].GetString(), descrieri[i]) << i;
        ASSERT_EQ(s[i]["noi"].Size(), 1u) << i;
    }
    // Fitted to its line: 16 risers of 17.5 cm and 15 treads of 28 cm on 4.2 m; nothing given up.
    EXPECT_STREQ(s[0]["atentie"].GetString(),
                 "16 contratrepte de 17,50 cm, trepte de 28,00 cm pe linia de pas (2h + b = 63,00 cm), înălțime "
                 "2,80 m, lățime 1,00 m");
    // An L takes its treads from the tool's rules: no fitting, no alarm.
    EXPECT_STREQ(s[1]["atentie"].GetString(),
                 "17 contratrepte de 17,65 cm, treapta din regulile uneltei Scară, înălțime 3,00 m, lățime 1,20 m");
    const std::string jurnal = casa.JurnalulNou();
    EXPECT_EQ(Randuri(jurnal, "modelare: scara, potrivita pe linie: 0\r\n"), 3u);
    EXPECT_EQ(Randuri(jurnal, "modelare: scara, cu cotitura: 0\r\n"), 2u);
    EXPECT_NE(jurnal.find("modelare: scara 17 contratrepte, 16 trepte, linia de pas 4 colturi / edgeData 3 (010), "
                          "trepte 6,00 m, podest 0,85 m\r\n"),
              std::string::npos);
    // In the model: the L's landing, the U's winders, the helical stair's line on the circle.
    const simulata::Element* l = teste::Elementul(casa, s[1]["noi"][0]);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->tipizate.Ale<simulata::CampuriScara>().margini_pas_citit(), (simulata::Intregi{0, 1, 0}));
    const simulata::Element* u = teste::Elementul(casa, s[2]["noi"][0]);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->tipizate.Ale<simulata::CampuriScara>().margini_pas_citit(), (simulata::Intregi{0, 0, 0}));
    EXPECT_EQ(u->tipizate.Ale<simulata::CampuriScara>().pozitie_linie_baza_citit(), 1);
    const simulata::Element* orar = teste::Elementul(casa, s[5]["noi"][0]);
    ASSERT_NE(orar, nullptr);
    const auto& spirala = orar->tipizate.Ale<simulata::CampuriScara>();
    ASSERT_EQ(spirala.linia_baza_citit().size(), 2u);
    EXPECT_NEAR(spirala.linia_baza_citit()[1].x, 50.0, 1e-12);
    EXPECT_NEAR(spirala.linia_baza_citit()[1].y, -2.0, 1e-12);
    EXPECT_EQ(spirala.arce_baza_citit(), (simulata::Numere{-std::numbers::pi / 2}));
    // π m on the axis, fitted: the summary reads the arc's length, with no alarm.
    const std::string atentie = s[5]["atentie"].GetString();
    EXPECT_EQ(atentie.find("ATENȚIE"), std::string::npos) << atentie;

    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), salvat);
}

// Against enforced rules: the flight fitted to a short line breaks them, the tool's own rules lengthen the flight,
// and the summary raises the alarm.
TEST(ScaraForma, RegulileUnelteiSiAlarma) {
    teste::CasaDeModificat casa;
    ReguliImpuse(casa);
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(
        Cerere(R"({"tip":"scara_forma","puncte":[[20,0],[23,0]],"latime":1,"inaltime":2.8})"));
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(),
                 "rampa nu s-a putut potrivi pe linia dată cu regulile uneltei Scară (contratreapta / treapta ies din "
                 "limitele lor); 16 contratrepte de 17,50 cm, trepte de 25,00 cm pe linia de pas (2h + b = 60,00 cm), "
                 "înălțime 2,80 m, lățime 1,00 m; ATENȚIE: rampa are 3,75 m pe linia de pas, nu 3,00 m cât s-a dat "
                 "(Archicad a ajustat treapta după regulile uneltei Scară); spune-i omului și propune alt număr de "
                 "`contratrepte` sau altă linie");
    const std::string jurnal = casa.JurnalulNou();
    const std::size_t potrivita = jurnal.find("modelare: scara, potrivita pe linie: " + kRefuzScara + "\r\n");
    const std::size_t unealta = jurnal.find("modelare: scara, regulile uneltei: 0\r\n");
    ASSERT_NE(potrivita, std::string::npos);
    ASSERT_NE(unealta, std::string::npos);
    EXPECT_LT(potrivita, unealta);
    EXPECT_NE(jurnal.find("modelare: reguli scara h 0,15-0,19 (11), b 0,25-0,35 (11), 2h+b 0,00-0,00 (00), h+b "
                          "0,00-0,00 (00); aleg "),
              std::string::npos);
}

// The turns the host refuses: winders on a U whose flights touch go to the landing divided into winders; a
// landing refused (made so for one call) leaves the tool's turn; the solver last; every attempt refused.
TEST(ScaraForma, IncercarileSiAvertismentele) {
    struct Caz {
        const char* nume;
        std::string operatie;
        std::vector<int> refuzuri;  // the create calls the host refuses, counted from the batch's first
        std::string atentie_incepe;  // "" for a failed operation
        std::string eroare;
        std::vector<std::string> incercari;  // the log's attempts, in order
    };
    const std::string u_lipit = R"({"tip":"scara_forma","puncte":[[20,0],[24,0],[24,0.8],[20,0.8]],"latime":1,)";
    const Caz cazuri[] = {
        {"U balansat lipit", u_lipit + R"("cotitura":"balansat"})", {},
         "pe forma asta (rampele lipite) Archicad a făcut podestul împărțit în trepte balansate; ", "",
         {"cu cotitura: " + kRefuzScara, "balansate, cat mai putine: " + kRefuzScara, "podest impartit in trepte: 0"}},
        {"L podest refuzat o data", R"({"tip":"scara_forma","puncte":[[20,0],[24,0],[24,4]],"cotitura":"podest"})", {1},
         "cotitura e cea din setările uneltei Scară (Archicad n-a primit podestul pe forma asta); omul o schimbă din "
         "Stair Settings; ",
         "", {"cu cotitura: " + kRefuzScara, "regulile uneltei: 0"}},
        {"U balansat, doar unealta", R"({"tip":"scara_forma","puncte":[[20,0],[24,0],[24,3],[20,3]],"cotitura":"balansat"})",
         {1, 2, 3}, "cotitura e cea din setările uneltei Scară (Archicad n-a primit treptele balansate pe forma asta)", "",
         {"cu cotitura: " + kRefuzScara, "balansate, cat mai putine: " + kRefuzScara,
          "podest impartit in trepte: " + kRefuzScara, "regulile uneltei: 0"}},
        {"dreapta, doar solverul", R"({"tip":"scara_forma","puncte":[[20,0],[24.2,0]],"latime":1,"inaltime":2.8})", {1, 2},
         "rampa nu s-a putut potrivi pe linia dată cu regulile uneltei Scară (contratreapta / treapta ies din limitele "
         "lor); Archicad a corectat linia scării ca să încapă treptele; verifică forma; 16 contratrepte",
         "", {"potrivita pe linie: " + kRefuzScara, "regulile uneltei: " + kRefuzScara, "linia corectata (SolveStair): 0"}},
        {"U podest lipit, nimic", u_lipit + R"("cotitura":"podest"})", {}, "",
         "Archicad a refuzat (cod -2130313215); linia e prea scurtă pentru înălțime sau colțurile prea strânse",
         {"cu cotitura: " + kRefuzScara, "regulile uneltei: " + kRefuzScara}},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        teste::CasaDeModificat casa;
        for (int k : caz.refuzuri) casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, k, api::kScaraImposibila);
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(Cerere(caz.operatie));
        const auto& s = r["schimbari"][0];
        if (caz.eroare.empty()) {
            ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
            const std::string atentie = s["atentie"].GetString();
            EXPECT_TRUE(atentie.starts_with(caz.atentie_incepe)) << atentie;
        } else {
            ASSERT_EQ(r["erori"].Size(), 1u);
            EXPECT_EQ(std::string(r["erori"][0].GetString()), "operatia 1: " + caz.eroare);
            EXPECT_FALSE(s.HasMember("noi"));
        }
        const std::string jurnal = casa.JurnalulNou();
        std::size_t dupa = 0;
        for (const std::string& incercare : caz.incercari) {
            const std::size_t unde = jurnal.find("modelare: scara, " + incercare + "\r\n", dupa);
            ASSERT_NE(unde, std::string::npos) << incercare;
            dupa = unde;
        }
        EXPECT_EQ(Randuri(jurnal, "modelare: scara, "), caz.incercari.size());
        // The host's journal: a create call per attempt, and the solver's call ('SSTR') before the last one
        // when the solver was reached.
        std::vector<std::string> apeluri;
        for (const simulata::ApelJurnalizat& apel : casa.gazda.Jurnalul())
            if (apel.operatie == "CreeazaElementul" || apel.cod == "SSTR") apeluri.emplace_back(apel.operatie);
        const bool solver = caz.incercari.back().starts_with("linia corectata") || caz.eroare.size() > 0;
        EXPECT_EQ(apeluri.size(), caz.incercari.size() + (solver ? 1 : 0));
        if (solver) {
            EXPECT_EQ(apeluri[caz.incercari.size() - (caz.eroare.empty() ? 1 : 0)], "RezolvaScara");
        }
    }
}

}  // namespace

namespace {

// Memory short at each of the add-on's allocations in turn (the baselines, the turns, the railing's line, heights,
// nodes and segments): the operation fails with "memorie plină" and the batch goes on, and every block handed out
// goes back (the fixture counts them when it goes).
TEST(ScaraForma, MemoriaPlinaLasaBloculeleEliberate) {
    const std::string lot = Cerere(
        R"({"tip":"scara_forma","puncte":[[20,0],[24,0],[24,4]],"cotitura":"podest"},)"
        R"({"tip":"scara_spirala","centru":[[40,0]],"raza":2,"unghi":90},)"
        R"({"tip":"balustrada","puncte":[[20,-3],[25,-3],[25,-6]]})");
    int esuate = 0;
    for (int k = 1; k <= 60; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k));
        teste::CasaDeModificat casa;
        casa.Raspunde(true);
        casa.gazda.ImpuneCodul(api::IdOperatie::AlocaManer, k, api::kFaraMemorie);
        const rapidjson::Document r = casa.ModificaJson(lot);
        ASSERT_TRUE(r.HasMember("erori"));
        if (r["erori"].Empty()) break;  // past the batch's last allocation
        ++esuate;
        ASSERT_EQ(r["erori"].Size(), 1u);
        const std::string text = r["erori"][0].GetString();
        EXPECT_TRUE(text.ends_with(": memorie plină")) << text;
        EXPECT_EQ(r["facute"].GetInt(), 2) << "the other two are made";
    }
    EXPECT_GE(esuate, 10);
}

}  // namespace

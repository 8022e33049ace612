// New doors and windows in a straight wall: checked and described before anything changes (the wall named
// with a place along it, or found under a point), then made from the tool's settings with the part, the place
// and the sizes given; one Undo takes them back, and the host keeps them within their wall.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Modifica.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ApelPasi.hpp"
#include "jurnal/Rapoarte.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"

namespace {

using teste::Cerere;
using teste::Json;
using teste::Elementul;

// The sample house's north wall, (0, 8) → (10, 8) on the ground floor, and a wall of 4 m added for the
// bounds, (20, 0) → (24, 0).
const std::string kNord = teste::casa::kPereteParterN;
const std::string kPatru = "0A0A0A0A-0000-4000-8000-000000000004";

// Adds a straight wall of the ground floor, with extra fields (its geometry kind, its arc).
void AdaugaPerete(teste::Casa& casa, const std::string& guid, simulata::Punct a, simulata::Punct b,
                  const std::string& campuri = "") {
    simulata::Element perete;
    perete.tip = simulata::TipElement::Perete;
    perete.guid.DinText(guid);
    perete.strat = 2;
    perete.inceput = a, perete.capat = b;
    perete.grosime = 0.2, perete.inaltime = 2.8;
    std::string eroare;
    if (!campuri.empty()) {
        EXPECT_TRUE(simulata::CitesteCampurileElementului(campuri, perete, eroare)) << eroare;
    }
    simulata::Model model = casa.gazda.Modelul();
    model.elemente.Adauga(perete);
    casa.gazda.DeschideModelul(std::move(model));
}


std::string Usa(const std::string& perete, const std::string& pozitie, const std::string& altele = "") {
    return R"({"tip":"usa","perete":")" + perete + R"(","pozitie":)" + pozitie + altele + "}";
}

TEST(Pregatire, UsiSiFerestreRefuzate) {
    teste::CasaDeModificat casa;
    AdaugaPerete(casa, kPatru, {20, 0}, {24, 0});
    AdaugaPerete(casa, "0A0A0A0A-0000-4000-8000-000000000005", {30, 0}, {34, 0}, R"({"geometrie":2})");
    AdaugaPerete(casa, "0A0A0A0A-0000-4000-8000-000000000006", {40, 0}, {44, 0}, R"({"arc_rad":0.5})");
    const simulata::Model inainte = casa.gazda.Modelul();
    const std::string cere_peretele =
        " dai `perete` (guid-ul peretelui-gazdă) și `pozitie` (metri de la capătul de început al peretelui până "
        "la mijlocul golului), sau `punct` [[x, y]] pe perete și `etaj`";
    const std::string iese = "golul iese din perete: peretele are 4.00 m, iar mijlocul golului trebuie să fie între ";
    const std::pair<std::string, std::string> cazuri[] = {
        {Usa(kNord, "2", R"(,"obiect":"Fereastră 1 canat")"), "„Fereastră 1 canat” nu e o ușă din bibliotecă"},
        {R"({"tip":"fereastra","obiect":"Luminator mansardă","perete":")" + kNord + R"(","pozitie":2})",
         "„Luminator mansardă” nu e o fereastră din bibliotecă"},
        {Usa(kNord, "2", R"(,"obiect":"Nimic")"),
         "obiectul „Nimic” nu e în bibliotecile încărcate ale proiectului (caută-l cu kervo_archicad_biblioteca)"},
        {R"({"tip":"usa"})", "la ușă" + cere_peretele},
        {R"({"tip":"fereastra","perete":")" + kNord + R"("})", "la fereastră" + cere_peretele},
        {R"({"tip":"usa","perete":7,"pozitie":2})", "la ușă" + cere_peretele},
        {Usa(kNord, "\"2\""), "la ușă" + cere_peretele},
        {Usa(teste::casa::kAbsent, "2"), "peretele-gazdă nu mai e în model"},
        {Usa("nu e un guid", "2"), "peretele-gazdă nu mai e în model"},
        {Usa(teste::casa::kUsaParter, "2"), "elementul dat la `perete` nu e un perete"},
        {Usa("0A0A0A0A-0000-4000-8000-000000000005", "2"),
         "peretele e poligonal; ușile și ferestrele se pun doar în pereți drepți"},
        {Usa("0A0A0A0A-0000-4000-8000-000000000006", "2"),
         "peretele e curb; deocamdată ușile și ferestrele se pun doar în pereți drepți"},
        {R"({"tip":"usa","punct":[[50,50]],"etaj":0})",
         "pe etajul 0 niciun perete drept nu trece prin punctul (50,00; 50,00)"},
        {Usa(kNord, "2", R"(,"latime":20.5)"), "lățimea, înălțimea sau parapetul nu arată a metri"},
        {Usa(kNord, "2", R"(,"inaltime":-1)"), "lățimea, înălțimea sau parapetul nu arată a metri"},
        {Usa(kNord, "2", R"(,"parapet":-0.1)"), "lățimea, înălțimea sau parapetul nu arată a metri"},
        // A wall of 4 m: a door of 0.9 m between 0.45 and 3.55; without a width, between 0.3 and 3.7.
        {Usa(kPatru, "0.44", R"(,"latime":0.9)"), iese + "0.45 și 3.55 m de la capătul de început"},
        {Usa(kPatru, "3.56", R"(,"latime":0.9)"), iese + "0.45 și 3.55 m de la capătul de început"},
        {Usa(kPatru, "0.29"), iese + "0.30 și 3.70 m de la capătul de început"},
        {Usa(kPatru, "3.71"), iese + "0.30 și 3.70 m de la capătul de început"},
        {Usa(kPatru, "2", R"(,"latime":5)"),
         "golul iese din perete: peretele are 4.00 m, iar mijlocul golului trebuie să fie între 2.50 și 1.50 m de "
         "la capătul de început"},
    };
    for (const auto& [operatie, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic")
            << operatie;
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
}

TEST(Pregatire, UsiSiFerestreDescrise) {
    teste::CasaDeModificat casa;
    AdaugaPerete(casa, kPatru, {20, 0}, {24, 0});
    AdaugaPerete(casa, "0A0A0A0A-0000-4000-8000-000000000007", {30, 0}, {34, 0}, R"({"geometrie":1})");
    const std::string nord = " în peretele 72A5008C…, la ";
    const std::string patru = " în peretele 0A0A0A0A…, la ";
    const std::pair<std::string, std::string> cazuri[] = {
        {Usa(kNord, "2"), "Ușă nouă" + nord + "2.00 m de capătul lui"},
        {Usa(kNord, "1.5", R"(,"obiect":"Ușă de intrare","latime":1,"inaltime":2.2,"parapet":0)"),
         "Ușă nouă „Ușă de intrare”" + nord + "1.50 m de capătul lui, 1.00 × 2.20 m, parapet 0.00 m"},
        {R"({"tip":"fereastra","perete":")" + kNord + R"(","pozitie":6,"inaltime":2.1})",
         "Fereastră nouă" + nord + "6.00 m de capătul lui, ? × 2.10 m"},
        {R"({"tip":"fereastra","perete":")" + kNord + R"(","pozitie":6,"latime":1.2,"obiect":"Fereastră 2 canate"})",
         "Fereastră nouă „Fereastră 2 canate”" + nord + "6.00 m de capătul lui, 1.20 × ? m"},
        // Both bounds are inside the wall.
        {Usa(kPatru, "0.45", R"(,"latime":0.9)"), "Ușă nouă" + patru + "0.45 m de capătul lui, 0.90 × ? m"},
        {Usa(kPatru, "3.55", R"(,"latime":0.9)"), "Ușă nouă" + patru + "3.55 m de capătul lui, 0.90 × ? m"},
        {Usa(kPatru, "0.3"), "Ușă nouă" + patru + "0.30 m de capătul lui"},
        {Usa(kPatru, "3.7"), "Ușă nouă" + patru + "3.70 m de capătul lui"},
        // A named wall wins over a point; a point finds the wall and the place on it.
        {Usa(kNord, "2", R"(,"punct":[[9,8]])"), "Ușă nouă" + nord + "2.00 m de capătul lui"},
        {R"({"tip":"usa","punct":[[7.25,8.1]],"etaj":0})", "Ușă nouă" + nord + "7.25 m de capătul lui"},
        // A trapezoid wall is straight.
        {Usa("0A0A0A0A-0000-4000-8000-000000000007", "2"), "Ușă nouă în peretele 0A0A0A0A…, la 2.00 m de capătul lui"},
    };
    for (const auto& [operatie, descriere] : cazuri) {
        casa.Raspunde(false);
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), R"({"modificat":false,"motiv":"omul a refuzat in Archicad"})")
            << operatie;
        EXPECT_EQ(casa.UltimulDialog(), "AI-ul cere să modifice 1 lucru în model:\n  " + descriere +
                                            "\n\nToate se anulează dintr-o dată cu Undo. Proiectul nu se salvează singur.");
    }
}

// A door by its wall and place without a part (the tool's own), a window found under a point with a part of its
// own and a parapet of 0, a window on the upper floor keeping the tool's sill: each stands in its wall as
// asked, on the wall's story; one Undo takes all three back, and deleting a wall takes its openings with it.
TEST(Rulare, UsiSiFerestreInPereti) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(
        Usa(kNord, "2", R"(,"etaj":1)") + "," +
        R"({"tip":"fereastra","punct":[[7.25,8.1]],"etaj":0,"obiect":"Fereastră 2 canate","parapet":0})" + "," +
        R"({"tip":"fereastra","perete":")" + teste::casa::kPereteEtajV + R"(","pozitie":6,"latime":1,"inaltime":1.3})"));
    ASSERT_EQ(r["facute"].GetInt(), 3);
    const simulata::Element* usa = Elementul(casa, r["schimbari"][0]["guid"]);
    const simulata::Element* fereastra = Elementul(casa, r["schimbari"][1]["guid"]);
    const simulata::Element* sus = Elementul(casa, r["schimbari"][2]["guid"]);
    ASSERT_TRUE(usa && fereastra && sus);

    API_Guid nord, etaj_v;
    nord.DinText(kNord), etaj_v.DinText(teste::casa::kPereteEtajV);
    EXPECT_EQ(usa->tip, simulata::TipElement::Usa);
    EXPECT_EQ(usa->proprietar, nord);
    EXPECT_EQ(usa->etaj, 0) << "the wall's story, not the entry's";
    EXPECT_EQ(usa->distanta, 2.0);
    EXPECT_EQ(usa->latime, 0.9);
    EXPECT_EQ(usa->inaltime, 2.1);
    EXPECT_EQ(usa->obiect.InUtf8(), "Ușă interioară 1 canat") << "the tool's own part";

    EXPECT_EQ(fereastra->tip, simulata::TipElement::Fereastra);
    EXPECT_EQ(fereastra->proprietar, nord);
    EXPECT_DOUBLE_EQ(fereastra->distanta, 7.25);
    EXPECT_EQ(fereastra->latime, 1.5) << "the part's A";
    EXPECT_EQ(fereastra->inaltime, 1.5) << "the part's B";
    EXPECT_EQ(fereastra->parapet, 0.0);
    EXPECT_EQ(fereastra->obiect.InUtf8(), "Fereastră 2 canate");

    EXPECT_EQ(sus->proprietar, etaj_v);
    EXPECT_EQ(sus->etaj, 1);
    EXPECT_EQ(sus->latime, 1.0);
    EXPECT_EQ(sus->inaltime, 1.3);
    EXPECT_EQ(sus->parapet, 0.9) << "the tool's sill";

    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(casa.gazda.Modelul(), inainte);

    // A wall deleted takes its openings with it.
    casa.Raspunde(true);
    const rapidjson::Document din_nou = casa.ModificaJson(Cerere(Usa(kNord, "2")));
    ASSERT_EQ(din_nou["facute"].GetInt(), 1);
    API_Guid noua;
    noua.DinText(din_nou["schimbari"][0]["guid"].GetString());
    casa.Raspunde(true);
    const rapidjson::Document sters = casa.ModificaJson(Cerere(R"({"tip":"sterge","guid":")" + kNord + R"("})"));
    EXPECT_EQ(sters["facute"].GetInt(), 1);
    EXPECT_EQ(casa.gazda.Modelul().elemente.Gaseste(noua), nullptr);
}

// A door made from a part of the sample library takes the part's parameters, each kind with its type; the
// description writes each kind as it is (a material by its surface's name, an array flat with all its cells, a
// boolean, a text, an integer) and leaves out titles, arrays of texts and names it does not list.
TEST(Rulare, UsaCuParametriiPiesei) {
    teste::CasaDeModificat casa;
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(Usa(kNord, "2", R"(,"obiect":"Ușă de intrare")")));
    ASSERT_EQ(r["facute"].GetInt(), 1) << r["erori"][0].GetString();
    const std::string guid = r["schimbari"][0]["guid"].GetString();
    const rapidjson::Document descriere =
        Json(casa.Ruleaza("elemente", R"({"guiduri":[")" + guid + R"("],"tamplarie":true})"));
    ASSERT_TRUE(descriere.IsObject());
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    descriere["elemente"][0]["parametri"].Accept(scriitor);
    EXPECT_EQ(std::string(text.GetString()),
              R"({"gs_frame_thk":0.068,"gs_frame_mat":"Lemn natur","gs_panes_number":1,"gs_optype_unghi":1.5708,)"
              R"("stW_Type_Name":"Ușă de intrare","bThreshold":true,"gs_list_canate":[0.45,0.55],)"
              R"("ifc_grila":[1.0,2.0,3.0,4.0,5.0,6.0]})");
}

// The host refusing the part's parameters or the creation: the operation fails with the host's code and a
// report, the rest of the batch goes on, nothing is left behind.
TEST(Rulare, UsaRefuzataDeGazda) {
    // A place and kind is queued once per run: each case refuses with a code of its own.
    const struct {
        api::IdOperatie refuzata;
        GSErrCode cod;
        const char* raport;
    } cazuri[] = {
        {api::IdOperatie::ParametriiObiectului, api::kRefuzat,
         "modifica.element_nou|GSErrCode -2130313211|element nou (tip 5), etaj 0, colturi 0"},
        {api::IdOperatie::CreeazaElementul, api::kEroareGenerala,
         "modifica.element_nou|GSErrCode -2130313215|element nou (tip 5), etaj 0, colturi 0"},
        {api::IdOperatie::ElementImplicit, api::kRefuzat, ""},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.raport);
        teste::CasaDeModificat casa;
        const std::size_t elemente = casa.gazda.Modelul().elemente.Numar();
        casa.gazda.ImpuneCodul(caz.refuzata, 1, caz.cod);
        legatura::RaportEroare raport;
        while (legatura::IaUrmatorulRaport(raport)) {}
        casa.Raspunde(true);
        const rapidjson::Document r = casa.ModificaJson(
            Cerere(Usa(kNord, "2", R"(,"obiect":"Ușă de intrare")") + "," + Usa(kNord, "6")));
        std::string raportat;
        while (legatura::IaUrmatorulRaport(raport))
            if (raport.loc.rfind("modifica.", 0) == 0) raportat = raport.loc + "|" + raport.tip + "|" + raport.mesaj;
        EXPECT_EQ(raportat, caz.raport);
        ASSERT_EQ(r["erori"].Size(), 1u);
        EXPECT_EQ(r["erori"][0].GetString(), "operatia 1: cod " + std::to_string(static_cast<std::int32_t>(caz.cod)));
        EXPECT_EQ(casa.gazda.Modelul().elemente.Numar(), elemente + 1) << "the second door is made";
    }
}

// The host's rule: a door or a window stands within its wall, whatever the caller asks; made or changed.
TEST(GazdaGoluri, GolulIncapeInPerete) {
    teste::Casa casa;
    API_Guid nord;
    nord.DinText(kNord);  // 10 m
    const struct {
        double latime, inaltime, loc;
        GSErrCode cod;
    } cazuri[] = {
        {0.9, 2.1, 0.45, NoError},        {0.9, 2.1, 9.55, NoError},
        {0.9, 2.1, 0.44, api::kParametriGresiti}, {0.9, 2.1, 9.56, api::kParametriGresiti},
        {0.0, 2.1, 5.0, api::kParametriGresiti},  {0.9, 0.0, 5.0, api::kParametriGresiti},
        {0.9, 2.1, -1.0, api::kParametriGresiti},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.loc);
        API_Element usa;
        usa.header.typeID = API_DoorID;
        ASSERT_EQ(api::ElementImplicit(&usa, nullptr), NoError);
        usa.opening.owner = nord;
        usa.opening.width = caz.latime, usa.opening.height = caz.inaltime, usa.opening.objLoc = caz.loc;
        EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaElementul(&usa, nullptr); }), caz.cod);
    }
    // A change that would push the sample house's entrance door (1 m wide at 4.55 m) past the wall's end.
    API_Element usa;
    usa.header.guid.DinText(teste::casa::kUsaParter);
    ASSERT_EQ(api::CitesteElementul(&usa), NoError);
    EXPECT_EQ(usa.opening.objLoc, 4.55);
    API_Element masca;
    api::MarcheazaInMasca(masca.opening.objLoc);
    usa.opening.objLoc = 9.6;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&usa, &masca, nullptr, 0, true); }), api::kParametriGresiti);
    usa.opening.objLoc = 9.5;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaElementul(&usa, &masca, nullptr, 0, true); }), NoError);
}

}  // namespace

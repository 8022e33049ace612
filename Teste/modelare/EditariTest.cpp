// "dimensiuni", "hasura", "material", "compozit": the checks and sentences of the describe step, the element
// changed in the saved project as described, one Undo for the whole, and the host's refusals.
#include <gtest/gtest.h>

#include <string>

#include "Editari.hpp"
#include "Modifica.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "Comun/Gazda/Campuri.hpp"
#include "Comun/Gazda/Casa.hpp"

namespace {

using teste::Cerere;
using teste::Pe;
namespace casa = teste::casa;

const std::string kPereteSimplu = "189F3442-41FE-50B4-B409-07D140EDD989";  // 0.15 m of brick, 2.8 m high
const std::string kHasura = "5A1C00F1-7E11-5C0A-8A00-00000000F001";        // added on the floor plan

std::string Scurt(const std::string& guid) { return guid.substr(0, 8) + "…"; }

// The house with a fill element on the ground floor's plan, a column of two segments and a wall whose top is
// linked to the story above.
void DeschideCasaCuHasuraSiSegmente(teste::Casa& casa) {
    simulata::Model model = casa.gazda.Modelul();
    simulata::Element hasura;
    hasura.tip = simulata::TipElement::Hasura;
    hasura.guid.DinText(kHasura.c_str());
    hasura.strat = 4;
    hasura.contur = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    teste::PuneCampurile(hasura, R"({"hasura":2})");
    model.elemente.Adauga(hasura);
    API_Guid stalp;
    stalp.DinText(casa::kStalp.c_str());
    teste::PuneCampurile(*model.elemente.Gaseste(stalp),
                         R"({"segmente":[{"structura":"material","material":1},{"structura":"compozit","material":2}]})");
    // The brick wall's top linked to the story above: a new height must undo the link to hold.
    API_Guid perete;
    perete.DinText(kPereteSimplu.c_str());
    model.elemente.Gaseste(perete)->legatura_sus = 1;
    casa.gazda.DeschideModelul(model);
}

// What preparation refuses, in the order the checks come.
TEST(Editari, VerificarileDinPregatire) {
    teste::CasaDeModificat casa;
    const std::string taietura =
        "hașura la tăietură a pereților, plăcilor și stâlpilor vine din MATERIALUL lor de construcție: schimbă "
        "`material` (sau alege un material care are hașura dorită). Direct se schimbă hașura elementelor Fill "
        "(Hașură) și hașura de acoperire a plăcilor";
    const std::string doar_la = "materialul și compozitul se schimbă la pereți, plăci, acoperișuri, învelitori, stâlpi și grinzi";
    const std::pair<std::string, std::string> cazuri[] = {
        {Pe("dimensiuni", casa::kPereteParterV, R"("grosime":"0.3")"),
         "la dimensiuni dai `grosime` și/sau `inaltime` (în metri)"},
        {Pe("dimensiuni", casa::kPereteParterV), "la dimensiuni dai `grosime` și/sau `inaltime` (în metri)"},
        {Pe("dimensiuni", casa::kPereteParterV, R"("grosime":5.01)"), "grosimea sau înălțimea nu arată a metri"},
        {Pe("dimensiuni", casa::kPereteParterV, R"("grosime":0)"), "grosimea sau înălțimea nu arată a metri"},
        {Pe("dimensiuni", casa::kPereteParterV, R"("inaltime":100.5)"), "grosimea sau înălțimea nu arată a metri"},
        {Pe("dimensiuni", casa::kPlacaParter, R"("grosime":0.2,"inaltime":3)"), "la placă se schimbă doar grosimea"},
        {Pe("dimensiuni", casa::kStalp, R"("grosime":0.4,"inaltime":3)"),
         "la stâlp se schimbă doar înălțimea; secțiunea rămâne cum e"},
        {Pe("dimensiuni", casa::kGrinda, R"("inaltime":0.5)"), "dimensiunile se schimbă doar la pereți, plăci și stâlpi"},
        // The fill is looked up first, whatever the element.
        {Pe("hasura", casa::kPereteParterV, R"("hasura":"Nisip")"),
         R"(hașura „Nisip” nu există în proiect (numele exacte: kervo_archicad_atribute cu tipuri ["hasuri"]))"},
        {Pe("hasura", casa::kPereteParterV), "dă `hasura`: numele exact din proiect"},
        {Pe("hasura", casa::kPereteParterV, R"("hasura":"Beton")"), taietura},
        {Pe("hasura", casa::kPlacaParter, R"("hasura":"Beton","unde":"taietura")"), taietura},
        {Pe("material", casa::kZonaLiving, R"("material":"Beton armat")"), doar_la},
        {Pe("compozit", casa::kZonaLiving, R"("compozit":"Nimic")"), doar_la},
        // A beam's composite is refused before the name is looked up.
        {Pe("compozit", casa::kGrinda, R"("compozit":"Nimic")"),
         "stâlpii și grinzile n-au compozit: se schimbă `material` (pe toate segmentele)"},
        {Pe("material", casa::kStalp, R"("material":"Oțel")"),
         R"(materialul „Oțel” nu există în proiect (numele exacte: kervo_archicad_atribute cu tipuri ["materiale"]))"},
        {Pe("compozit", casa::kPereteParterV, R"("compozit":"Perete 40")"),
         R"(compozitul „Perete 40” nu există în proiect (numele exacte: kervo_archicad_atribute cu tipuri ["compozite"]))"},
    };
    for (const auto& [operatie, eroare] : cazuri)
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), "eroare: operatia 1: " + eroare + "; nu s-a modificat nimic") << operatie;
    EXPECT_TRUE(casa.gazda.Alertele().empty());
}

// The sentences the consent dialog shows; names found in other letter case are quoted as the entry wrote them.
TEST(Editari, Descrierile) {
    teste::CasaDeModificat casa;
    DeschideCasaCuHasuraSiSegmente(casa);
    const std::pair<std::string, std::string> cazuri[] = {
        {Pe("dimensiuni", casa::kPereteParterV, R"("grosime":5,"inaltime":100)"),
         "Peretele " + Scurt(casa::kPereteParterV) + ": grosime 0.30 → 5.00 m, înălțime 2.80 → 100.00 m"},
        {Pe("dimensiuni", casa::kPereteParterV, R"("inaltime":3)"),
         "Peretele " + Scurt(casa::kPereteParterV) + ": înălțime 2.80 → 3.00 m"},
        {Pe("dimensiuni", casa::kStalp, R"("inaltime":3.2)"), "Stâlpul " + Scurt(casa::kStalp) + ": înălțime 2.80 → 3.20 m"},
        {Pe("dimensiuni", casa::kPlacaParter, R"("grosime":0.25,"inaltime":"3")"),
         "Placa " + Scurt(casa::kPlacaParter) + ": grosime 0.15 → 0.25 m"},
        {Pe("hasura", kHasura, R"("hasura":"LEMN")"), "Hașura " + Scurt(kHasura) + ": → „Lemn”"},
        {Pe("hasura", casa::kPlacaParter, R"("hasura":"beton","unde":"sus")"),
         "Placa " + Scurt(casa::kPlacaParter) + ": hașura de acoperire → „Beton”"},
        {Pe("material", casa::kStalp, R"("material":"lemn structural")"),
         "Stâlpul " + Scurt(casa::kStalp) + ": material de construcție → „Lemn structural” (structură simplă, toate segmentele)"},
        {Pe("material", casa::kAcoperis, R"("material":"Lemn structural")"),
         "Acoperișul " + Scurt(casa::kAcoperis) + ": material de construcție → „Lemn structural” (structură simplă)"},
        {Pe("compozit", casa::kPlacaParter, R"("compozit":"planșeu 20")"), "Placa " + Scurt(casa::kPlacaParter) + ": compozit → „Planșeu 20”"},
    };
    for (const auto& [operatie, descriere] : cazuri) {
        casa.Raspunde(false);
        EXPECT_EQ(casa.Modifica(Cerere(operatie)), R"({"modificat":false,"motiv":"omul a refuzat in Archicad"})") << operatie;
        EXPECT_EQ(casa.UltimulDialog(), "AI-ul cere să modifice 1 lucru în model:\n  " + descriere +
                                            "\n\nToate se anulează dintr-o dată cu Undo. Proiectul nu se salvează singur.");
    }
}

// One batch of every type: the model changes as described, the saved project keeps it, and one Undo gives
// back the project byte for byte. The wall of a composite keeps the composite's thickness, and the reply says so.
TEST(Editari, FiecareTipSchimbaModelulSiUndoIlReface) {
    teste::CasaDeModificat casa;
    DeschideCasaCuHasuraSiSegmente(casa);
    const std::string inainte = teste::TextulProiectului(casa.gazda.Modelul());
    casa.Raspunde(true);
    const rapidjson::Document r = teste::Json(casa.Modifica(Cerere(
        Pe("dimensiuni", kPereteSimplu, R"("grosime":0.2,"inaltime":3.1)") + "," +
        Pe("dimensiuni", casa::kPereteParterN, R"("grosime":0.2)") + "," +
        Pe("dimensiuni", casa::kStalp, R"("inaltime":3.2)") + "," +
        Pe("dimensiuni", casa::kPlacaParter, R"("grosime":0.25)") + "," +
        Pe("hasura", kHasura, R"("hasura":"lemn")") + "," +
        Pe("hasura", casa::kPlacaParter, R"("hasura":"Cărămidă")") + "," +
        Pe("material", casa::kStalp, R"("material":"Lemn structural")") + "," +
        Pe("material", casa::kGrinda, R"("material":"Lemn structural")") + "," +
        Pe("material", casa::kPereteParterV, R"("material":"Beton armat")") + "," +
        Pe("compozit", kPereteSimplu, R"("compozit":"Perete exterior 30")") + "," +
        Pe("material", casa::kAcoperis, R"("material":"Țiglă ceramică")"))));
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["facute"].GetInt(), 11) << modelare::ScrieJsonInText(r);
    EXPECT_EQ(r["erori"].Size(), 0u);
    EXPECT_STREQ(r["schimbari"][1]["atentie"].GetString(),
                 "grosimea a ieșit 0.30 m, nu 0.20 m: unealta folosește o structură compusă (straturi), iar grosimea "
                 "vine din ea. Spune-i omului; o schimbă din setările elementului.");
    EXPECT_STREQ(r["schimbari"][3]["atentie"].GetString(),
                 "grosimea a ieșit 0.15 m, nu 0.25 m: unealta folosește o structură compusă (straturi), iar grosimea "
                 "vine din ea. Spune-i omului; o schimbă din setările elementului.");

    // Read back from the saved project.
    simulata::Model m;
    std::string eroare;
    ASSERT_TRUE(simulata::CitesteProiectul(teste::TextulProiectului(casa.gazda.Modelul()), m, eroare)) << eroare;
    auto e = [&](const std::string& guid) -> const simulata::Element& {
        API_Guid g;
        g.DinText(guid.c_str());
        return *m.elemente.Gaseste(g);
    };
    // The wall of brick got its new height and thickness, then the composite (which gives 0.30 m).
    EXPECT_EQ(e(kPereteSimplu).inaltime, 3.1);
    EXPECT_EQ(e(kPereteSimplu).legatura_sus, 0);
    EXPECT_EQ(e(kPereteSimplu).structura, simulata::Structura::Compozit);
    EXPECT_EQ(e(kPereteSimplu).compozit, 1);
    EXPECT_DOUBLE_EQ(e(kPereteSimplu).grosime, 0.3);
    EXPECT_EQ(e(casa::kStalp).inaltime, 3.2);
    EXPECT_EQ(e(casa::kStalp).legatura_sus, 0);
    // The column's two segments are both of wood now, simple.
    EXPECT_EQ(teste::Campurile(e(casa::kStalp)),
              R"({"segmente":[{"structura":"material","material":5},{"structura":"material","material":5}]})");
    EXPECT_EQ(e(casa::kGrinda).material, 5);
    EXPECT_EQ(e(casa::kPereteParterV).structura, simulata::Structura::Material);
    EXPECT_EQ(e(casa::kPereteParterV).material, 1);
    EXPECT_EQ(e(casa::kAcoperis).structura, simulata::Structura::Material);
    EXPECT_EQ(e(casa::kAcoperis).material, 6);
    EXPECT_EQ(simulata::CampuriCitite(teste::Campurile(e(kHasura))).Intreg("hasura", 0), 5);
    const simulata::CampuriCitite placa(teste::Campurile(e(casa::kPlacaParter)));
    EXPECT_TRUE(placa.Bool("hasura_acoperire_proprie", false));
    EXPECT_EQ(placa.Intreg("hasura_acoperire", 0), 3);

    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::TextulProiectului(casa.gazda.Modelul()), inainte);
}

// The host refuses: the element read again, the memo of the segments, the change itself; no block is left.
TEST(Editari, RefuzurileGazdei) {
    struct Caz {
        std::string operatie;
        api::IdOperatie refuzata;
        GSErrCode cod;
        std::string eroare;
    };
    const Caz cazuri[] = {
        {Pe("dimensiuni", casa::kPereteParterV, R"("inaltime":3)"), api::IdOperatie::CitesteElementul,
         api::kIdGresit, "operatia 1: cod -2130313212"},
        {Pe("material", casa::kStalp, R"("material":"Beton armat")"), api::IdOperatie::CitesteMemo, api::kFaraMemorie,
         "operatia 1: cod -2130313214"},
        {Pe("hasura", casa::kPlacaParter, R"("hasura":"Plin")"), api::IdOperatie::SchimbaElementul, api::kStratBlocat,
         "operatia 1: elementul e pe un strat BLOCAT: deblochează stratul (operația `strat`, `blocat`: false) sau "
         "comută pe o combinație de straturi în care e deblocat"},
        {Pe("material", casa::kGrinda, R"("material":"Lemn structural")"), api::IdOperatie::SchimbaElementul,
         api::kRefuzat, "operatia 1: cod -2130313211"},
    };
    for (const Caz& caz : cazuri) {
        teste::CasaDeModificat casa;
        const simulata::Model inainte = casa.gazda.Modelul();
        casa.Raspunde(true);
        // The k-th call counts from the batch's run: preparation read the element once already.
        casa.gazda.ImpuneCodul(caz.refuzata, caz.refuzata == api::IdOperatie::CitesteElementul ? 2 : 1, caz.cod);
        const rapidjson::Document r = teste::Json(casa.Modifica(Cerere(caz.operatie)));
        ASSERT_TRUE(r.IsObject());
        ASSERT_EQ(r["erori"].Size(), 1u) << caz.operatie;
        EXPECT_STREQ(r["erori"][0].GetString(), caz.eroare.c_str());
        EXPECT_EQ(casa.gazda.Modelul(), inainte);
    }
}

// A Teamwork project: an element the user has not reserved is neither changed, deleted nor edited, and the
// reply says why; a reserved one is, and the project file keeps both flags.
TEST(Editari, TeamworkCereElementeRezervate) {
    teste::CasaDeModificat casa;
    simulata::Model model = casa.gazda.Modelul();
    model.proiect.teamwork = true;
    API_Guid rezervat;
    rezervat.DinText(casa::kPereteParterV.c_str());
    model.elemente.Gaseste(rezervat)->rezervat = true;
    // Written and read back, the flags stay.
    const std::string text = teste::TextulProiectului(model);
    EXPECT_NE(text.find(R"("teamwork": true)"), std::string::npos);
    EXPECT_NE(text.find(R"("rezervat":true)"), std::string::npos);
    simulata::Model citit;
    std::string eroare;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    EXPECT_TRUE(citit.proiect.teamwork);
    EXPECT_TRUE(citit.elemente.Gaseste(rezervat)->rezervat);
    casa.gazda.DeschideModelul(citit);

    const std::string nerezervat = "elementul nu e rezervat de tine (Teamwork)";
    const std::pair<std::string, std::string> cazuri[] = {
        {Pe("muta", casa::kPereteParterN, R"("dx":1)"), "operatia 1: " + nerezervat},
        {Pe("sterge", casa::kPereteParterN), "operatia 1: " + nerezervat},
        {Pe("material", casa::kPereteParterN, R"("material":"Beton armat")"), "operatia 1: " + nerezervat},
        {Pe("dimensiuni", casa::kPereteParterN, R"("inaltime":3)"), "operatia 1: " + nerezervat},
        {Pe("muta", casa::kPereteParterV, R"("dx":1)"), ""},
        {Pe("dimensiuni", casa::kPereteParterV, R"("inaltime":3)"), ""},
    };
    for (const auto& [operatie, asteptat] : cazuri) {
        const simulata::Model inainte = casa.gazda.Modelul();
        casa.Raspunde(true);
        const rapidjson::Document r = teste::Json(casa.Modifica(Cerere(operatie)));
        ASSERT_TRUE(r.IsObject());
        if (asteptat.empty()) {
            EXPECT_EQ(r["facute"].GetInt(), 1) << operatie;
            continue;
        }
        ASSERT_EQ(r["erori"].Size(), 1u) << operatie;
        EXPECT_EQ(r["erori"][0].GetString(), asteptat) << operatie;
        EXPECT_EQ(casa.gazda.Modelul(), inainte);
    }
    // What the user makes in a Teamwork project is theirs.
    casa.Raspunde(true);
    const rapidjson::Document r = teste::Json(casa.Modifica(Cerere(R"({"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3})")));
    ASSERT_TRUE(r.IsObject());
    EXPECT_TRUE(teste::Elementul(casa, r["schimbari"][0]["guid"])->rezervat);
}

}  // namespace

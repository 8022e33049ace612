// An operation reads its members into its parameters first and looks them up in the project after: a request with
// two faults, one in what it says and one in what the project has, is refused with the fault each operation has
// always told first, whichever step finds it.
#include <gtest/gtest.h>

#include <string>

#include "Modifica.hpp"

namespace {

TEST(CitireApoiRezolvare, PrimulRefuzRamaneAlOperatiei) {
    teste::CasaDeModificat casa;
    const std::string linie = R"("puncte":[[20,0],[25,0]])";
    const std::string doua_incaperi = R"(dai `incaperi`: ["Living", "Bucătărie"] (numele sau numerele lor))";
    const std::string lipsa = "5E2A1C6A-0000-0000-0000-000000000000";
    const std::string lipseste = "elementul " + lipsa + " nu există în model";
    const struct {
        std::string operatie;
        std::string refuz;
    } cazuri[] = {
        // Walls: what they say, then their structure in the project, the sides' lengths, the story.
        {R"({"tip":"pereti",)" + linie + R"(,"aliniere":"x","compozit":"Perete de lut"})",
         "la polilinie, `aliniere` e ax, stanga sau dreapta (față de sensul desenului)"},
        {R"({"tip":"pereti","puncte":[[20,0],[20.005,0],[25,5]],"compozit":"Perete de lut"})",
         "nu există compozitul „Perete de lut”"},
        {R"({"tip":"pereti",)" + linie + R"(,"material":"Planșeu 20","etaj":99})", "nu există materialul „Planșeu 20”"},
        {R"({"tip":"pereti","puncte":[[20,0],[20.005,0],[25,5]],"etaj":99})",
         "două puncte consecutive sunt prea aproape (latura 1)"},
        // Ground: the points and the outline, then the story.
        {R"({"tip":"teren","puncte":[[0,0,0],[5,0,0],[0,5,1]],"contur":[[0,0]],"etaj":99})",
         "`contur` cere cel puțin 3 puncte"},
        // A plan's dimensions: the story the operation names is told before what it says of the chains.
        {R"({"tip":"cotare_plan","etaj":99,"distanta":50})", "etajul 99 nu există în model"},
        // A new view: its members, then the view it copies.
        {R"({"tip":"vedere_noua","nume":"Nouă","vedere":"nu este","scara":0})", "`scara` e N din 1:N (de pildă 500)"},
        // A label: the element it is on is looked for before its text's size is told.
        {R"({"tip":"eticheta","guid":"5E2A1C6A-0000-0000-0000-000000000000","text":"A","marime":500})",
         "elementul 5E2A1C6A-0000-0000-0000-000000000000 nu există în model"},
        // A chain of dimensions: its position and direction's text, then its walls or its points and story, then
        // the direction's word.
        {R"({"tip":"cota","puncte":[[0]],"pozitie":[[0,-1.5]],"directie":"z","etaj":99})",
         "fiecare punct din `puncte` e [x, y] în metri (sau `guiduri` de pereți, pentru o cotă legată de ei)"},
        {R"({"tip":"cota","puncte":[[0,0],[6,0]],"pozitie":[[0,-1.5]],"directie":"z","etaj":99})",
         "etajul 99 nu există în model"},
        {R"({"tip":"cota","guiduri":["5E2A1C6A-0000-0000-0000-000000000000"],"pozitie":[[0,-1.5]],"directie":"z"})",
         "elementul 5E2A1C6A-0000-0000-0000-000000000000 nu există în model"},
        // Level dimensions: the points, then the story.
        {R"({"tip":"cota_nivel","puncte":[[0]],"etaj":99})", "fiecare punct din `puncte` e [x, y] în metri"},
        // Grid axes: the story is told before what the drawing says.
        {R"({"tip":"axe","axe":5,"etaj":99})", "etajul 99 nu există în model"},
        // A text: every member, then the story.
        {R"({"tip":"text","text":"A","punct":[[1,1]],"unghi":"drept","etaj":99})", "`unghi` e în grade"},
        // A fill: its pattern's name, then the story, then its outline, then the pattern in the project.
        {R"({"tip":"umplere","contur":[[0,0]],"hasura":"Nu este","etaj":99})", "etajul 99 nu există în model"},
        {R"({"tip":"umplere","contur":[[0,0]],"hasura":"Nu este"})",
         "dai `dreptunghi`: [[x1, y1], [x2, y2]] sau `contur`: [[x, y], ...] (cel puțin 3 puncte)"},
        // A hipped roof, a curtain wall and a railing: every member, then the story.
        {R"({"tip":"acoperis_pante","puncte":[[0,0],[4,0],[4,4]],"panta_grade":90,"etaj":99})",
         "`panta_grade` e între 0 și 80"},
        {R"({"tip":"perete_cortina","puncte":[[0,0],[5,0]],"inaltime":0.1,"etaj":99})", "`inaltime` e în metri"},
        {R"({"tip":"balustrada","puncte":[[0,0],[5,0]],"la_cota":500,"etaj":99})",
         "`la_cota` e în metri, față de etaj (de pildă cota feței plăcii)"},
        // Stairs: their dimensions, then the story, then a spiral's width against its radius.
        {R"({"tip":"scara_forma","puncte":[[0,0],[5,0]],"latime":10,"etaj":99})",
         "`latime` (a rampei) e în metri, între 0,5 și 6"},
        {R"({"tip":"scara_spirala","centru":[[0,0]],"raza":1,"unghi":90,"latime":2,"etaj":99})",
         "etajul 99 nu există în model"},
        // Section markers and elevations: what they say, then the building and the story.
        {R"({"tip":"sectiune","puncte":[[0,0],[5,0]],"adancime":0.1,"etaj":99})",
         "`adancime` (cât de departe vede, în metri) e între 0,5 și 2000"},
        {R"({"tip":"fatade","departare":0.1,"etaj":99})",
         "`departare` (de la clădire la linia fațadei, în metri) e între 0,5 și 100"},
        // Two rooms named: their names, then the story and the rooms.
        {R"({"tip":"uneste_incaperi","incaperi":["Nu este"],"etaj":99})", doua_incaperi},
        {R"({"tip":"muta_perete","incaperi":["Nu este"],"distanta":1,"etaj":99})", doua_incaperi},
        // Level dimensions in a view: the view is looked for before the distance is told.
        {R"({"tip":"cotare_vedere","vedere":"Nu este","departare":50})",
         "vederea cerută nu e în Project Map (vezi `vederi` din kervo_dosar_pac / planse_detalii)"},
        // A drawing on a sheet: every member, then the view it shows.
        {R"({"tip":"desen","vedere":"Nu este","plansa":"A.01","scara":0})", "`scara` e N din 1:N (de pildă 100)"},
        // Listed elements: each entry looked up in the list's order, before a later entry's fault and the other
        // members' faults; the walls of a thickness dimension the same.
        {R"({"tip":"multiplica","guiduri":[")" + lipsa + R"(",5],"numar":0})", lipseste},
        {R"({"tip":"oglindeste","guiduri":[5,")" + lipsa + R"("],"axa":[[0,0]]})", "`guiduri` sunt texte"},
        {R"({"tip":"roteste","guiduri":[")" + lipsa + R"("],"unghi":0})", lipseste},
        {R"({"tip":"copiaza","guiduri":[")" + lipsa + R"("],"dx":"x","etaje":[99,"x"]})", lipseste},
        {R"({"tip":"cota_grosime","guiduri":[")" + lipsa + R"(",5]})", lipseste},
        // Rooms made again or split: the story is looked up before the rooms' names or the split are told.
        {R"({"tip":"reface_incaperi","incaperi":[5],"etaj":99})", "etajul 99 nu există în model"},
        {R"({"tip":"desparte_incapere","incapere":"Living","grosime":5,"etaj":99})", "etajul 99 nu există în model"},
        // A multi-plane roof: its lists of edges and what it changes are told before the roof is missed.
        {R"({"tip":"acoperis_modifica","guid":")" + lipsa + R"(","laturi":"x"})",
         R"(`laturi` = [{"latura": 2 | "est", "panta_grade": 45 | "fronton": true, "streasina": 0.6}])"},
        {R"({"tip":"acoperis_modifica","etaj":99})", "spune ce se schimbă: `laturi`, `frontoane` sau `panta_grade`"},
        {R"({"tip":"acoperis_modifica","panta_grade":90,"etaj":99,"frontoane":[1]})", "`panta_grade` e între 0 și 80"},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(casa.Modifica(teste::Cerere(caz.operatie)),
                  "eroare: operatia 1: " + caz.refuz + "; nu s-a modificat nimic")
            << caz.operatie;
}

}  // namespace

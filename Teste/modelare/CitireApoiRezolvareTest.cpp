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
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(casa.Modifica(teste::Cerere(caz.operatie)),
                  "eroare: operatia 1: " + caz.refuz + "; nu s-a modificat nimic")
            << caz.operatie;
}

}  // namespace

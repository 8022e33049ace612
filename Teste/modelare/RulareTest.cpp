// Running a consented batch: one undo step, failures as lines of the reply, the rest done.
#include <gtest/gtest.h>

#include <string>

#include "Modifica.hpp"

namespace {

using teste::Cerere;

const std::string kPerete = R"({"tip":"perete","x1":0,"y1":0,"x2":5,"y2":0})";

// The host refuses to open the batch's undo step: one line says so, and nothing runs, not even what would run
// after the step.
TEST(Rulare, PasulRefuzatNuRuleazaNimic) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    casa.gazda.ImpuneCodul(api::IdOperatie::RuleazaPasAnulabil, 1, api::kRefuzat);
    casa.Raspunde(true);
    EXPECT_EQ(casa.Modifica(Cerere(kPerete)),
              R"({"modificat":false,"facute":0,"in_plan":false,"acord":"dialog","schimbari":[{"tip":"perete",)"
              R"("descriere":"Perete nou, etajul 0: (0.00; 0.00) → (5.00; 0.00), 5.00 m",)"
              R"("guid":"00000000-0000-0000-0000-000000000000","facut":false}],)"
              R"("erori":["Archicad n-a deschis pasul de Undo (cod -2130313211); nu s-a modificat nimic"]})");
    EXPECT_EQ(casa.gazda.Modelul(), inainte);
    EXPECT_EQ(casa.gazda.NumarApeluri(api::IdOperatie::CreeazaElementul), 0);
}

}  // namespace

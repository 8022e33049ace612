#include "FixturaSetari.hpp"

namespace teste {

rapidjson::Document FixturaSetari::Ruleaza(const std::string& operatii) {
    inainte_ = ModelulSalvat(casa_.gazda.Modelul());
    casa_.Raspunde(true);
    return casa_.ModificaJson(Cerere(operatii));
}

std::string FixturaSetari::Refuzul(const std::string& operatii) {
    casa_.Raspunde(true);
    return casa_.Modifica(Cerere(operatii));
}

rapidjson::Document FixturaSetari::Citeste(const std::string& sectiune) {
    return Json(casa_.Ruleaza("setari", R"({"sectiuni":[")" + sectiune + "\"]}"));
}

rapidjson::Document FixturaSetari::CitesteSectiunea(const std::string& sectiune) {
    return Json(casa_.Ruleaza("setari", R"({"sectiune":")" + sectiune + "\"}"));
}

const simulata::Atribut* FixturaSetari::Atributul(simulata::TipAtribut tip, const std::string& nume) const {
    for (const auto& a : casa_.gazda.Modelul().atribute)
        if (a.tip == tip && a.nume.InUtf8() == nume) return &a;
    return nullptr;
}

void FixturaSetari::UndoRefaceOctetii() {
    ASSERT_TRUE(casa_.gazda.Anuleaza());
    EXPECT_EQ(ModelulSalvat(casa_.gazda.Modelul()), inainte_);
}

}  // namespace teste

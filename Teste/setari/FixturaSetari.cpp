/*
 * Sends the settings tests' requests to the sample house: consent is given first, then the
 * operations go out as one change request, whose reply comes back parsed or as text. Ruleaza also
 * saves the model beforehand, and UndoRefaceOctetii compares that copy with the model after one
 * undo, so it must follow a Ruleaza.
 */
#include "FixturaSetari.hpp"

#include "OperatiiSetare.hpp"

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

std::string FixturaSetari::DinLista(const std::string& sectiune, const std::string& nume) {
    // Kept in a named document because the elements walked below are references into it.
    const rapidjson::Document r = Citeste(sectiune);
    for (const rapidjson::Value& element : r[sectiune.c_str()]["lista"].GetArray())
        if (nume == element["nume"].GetString()) return TextJson(element);
    return "null";
}

void FixturaSetari::RefuzateDupaOperatieValida(std::initializer_list<Refuzata> cazuri) {
    // One copy serves all the cases, since each refused request must leave the model as it was.
    const std::string inainte = ModelulSalvat(casa_.gazda.Modelul());
    for (const Refuzata& caz : cazuri) {
        casa_.Raspunde(true);
        // The valid creation comes first, so the refusal names operation 2 and the comparison
        // below shows that "Nou" was not kept.
        EXPECT_EQ(casa_.Modifica(Cerere(Setare("straturi", "creeaza", R"("nume":"Nou")") + "," + caz.operatie)),
                  "eroare: operatia 2: " + caz.eroare + "; nu s-a modificat nimic")
            << caz.operatie;
        EXPECT_EQ(ModelulSalvat(casa_.gazda.Modelul()), inainte);
    }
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

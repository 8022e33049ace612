// Project-level changes end to end: the service asks for a new story, a story's height, a layer, the layer
// combination, the working units, the Fill tool's fill and the geo-reference in one batch; the user consents
// in the host; one Undo gives the project back as it was saved.
#include <gtest/gtest.h>

#include <rapidjson/document.h>


#include "Comun/Json.hpp"
#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "text/Text.hpp"

namespace {

using teste::Json;

using SchimbariProiect = teste::LegaturaDeProba;

TEST_F(SchimbariProiect, UnLotDeSchimbariAleProiectuluiSeDesfaceCuUnUndo) {
    Porneste();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string inainte = ProiectulSalvat("kervo-proiect-inainte.pln");

    gazda->AdaugaRaspunsLaAlerta(2);
    const rapidjson::Document r = Json(Raspunsul("modifica", 
        R"({"operatii":[{"tip":"etaj_nou","nume":"Subsol","inaltime":2.6,"sub":true},)"
        R"({"tip":"etaj","index":0,"inaltime":3.2},)"
        R"({"tip":"strat","nume":"Instalații","creeaza":true,"blocat":true},)"
        R"({"tip":"combinatie_straturi","nume":"Plan de arhitectură"},)"
        R"({"tip":"unitati","lungime":"m","zecimale":3},)"
        R"({"tip":"hasura_implicita","hasura":"Cărămidă"},)"
        R"({"tip":"georeferentiere","x":0,"y":0,"est":430000,"nord":480000}]})"));
    ASSERT_TRUE(r.IsObject());
    EXPECT_TRUE(r["modificat"].GetBool());
    EXPECT_EQ(r["facute"].GetInt(), 7);
    EXPECT_EQ(r["erori"].Size(), 0u);

    const simulata::Model& model = gazda->Modelul();
    ASSERT_EQ(model.etaje.size(), 3u);
    EXPECT_EQ(model.etaje[0].index, -1);
    EXPECT_DOUBLE_EQ(model.etaje[0].nivel, -2.6);
    EXPECT_DOUBLE_EQ(model.etaje[2].nivel, 3.2);
    EXPECT_EQ(model.preferinte.unitate_lungime, 0);
    EXPECT_EQ(model.preferinte.zecimale_lungime, 3);
    EXPECT_DOUBLE_EQ(model.proiect.georeferinta.est, 430000.0);
    ASSERT_EQ(gazda->NumelePasilor().size(), 1u);

    ASSERT_TRUE(gazda->Anuleaza());
    EXPECT_EQ(ProiectulSalvat("kervo-proiect-dupa.pln"), inainte);
}

}  // namespace

// The data edits end to end: the service asks to classify a wall, rename and renumber a zone and write a
// property; the user consents in the host; the read command then shows what changed, and Undo gives the
// project file back byte for byte.
#include <gtest/gtest.h>

#include <rapidjson/document.h>


#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "text/Text.hpp"
#include "Comun/Gazda/Casa.hpp"

namespace {


using DateleElementului = teste::LegaturaDeProba;

TEST_F(DateleElementului, ClasaZonaSiProprietateaPrinServiciu) {
    Porneste();
    DeschideProiectul(CaleaCasei());
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string inainte = ProiectulSalvat("kervo-date-inainte.pln");

    gazda->BuclaInAlerte(true);
    gazda->AdaugaRaspunsLaAlerta(2);
    const std::string raspuns = Raspunsul(
        "modifica",
        R"({"operatii":[{"tip":"clasificare","guid":")" + teste::casa::kPereteParterN + R"(","clasa":"Perete interior"},)"
        R"({"tip":"zona","guid":")" + teste::casa::kZonaLiving + R"(","nume":"Salon","numar":"010"},)"
        R"({"tip":"proprietate","guid":")" + teste::casa::kPereteParterN + R"(","proprietate":"Număr straturi","valoare":6}]})");
    rapidjson::Document r;
    r.Parse(raspuns.c_str());
    ASSERT_TRUE(r.IsObject()) << raspuns;
    EXPECT_EQ(r["facute"].GetInt(), 3) << raspuns;
    EXPECT_EQ(r["erori"].Size(), 0u) << raspuns;
    EXPECT_STREQ(r["schimbari"][1]["descriere"].GetString(), "Zona 001 „Living”: nume → „Salon” număr → „010”");

    const std::string citit = Raspunsul("elemente", R"({"guiduri":[")" + teste::casa::kPereteParterN + R"(",")" + teste::casa::kZonaLiving +
                                                      R"("],"proprietati":true})");
    EXPECT_NE(citit.find(R"({"sistem":"Clasificare Kervo","cod":"PE-INT","nume":"Perete interior"})"),
              std::string::npos)
        << citit;
    EXPECT_NE(citit.find(R"({"nume":"Număr straturi","valoare":"6"})"), std::string::npos) << citit;
    EXPECT_NE(citit.find(R"("nume":"Salon","numar":"010")"), std::string::npos) << citit;

    ASSERT_TRUE(gazda->Anuleaza());
    EXPECT_EQ(ProiectulSalvat("kervo-date-dupa.pln"), inainte);
}

}  // namespace

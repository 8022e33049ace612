// The add-on connected to the fake service: a command goes through the connection thread and the relay
// while the host's main thread pumps its loop, and stopping says goodbye once.
#if defined(KERVO_CU_SERVICIU_FALS)
#include <gtest/gtest.h>

#include <functional>

#include "AddOnKervo.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace {

using namespace std::chrono_literals;

// The test server and its key for the life of the object.
class CuServerDeProba {
public:
    explicit CuServerDeProba(const serviciu_fals::ServiciuFals& serviciu) {
        mediu_.Pune("KERVO_SERVER", serviciu.Adresa());
        mediu_.Pune("KERVO_CHEIE_PROBA", serviciu.Cheia());
    }

private:
    teste::VariabileDeMediu mediu_;
};

TEST(Legatura, ComandaTreceReleulSiOprireaSpuneLaRevedereOData) {
    struct Caz {
        const char* nume;
        std::function<void(simulata::Gazda&)> opreste;  // then the add-on is unloaded, if still loaded
        const char* motiv;
        const char* stare;
    };
    const Caz cazuri[] = {
        {"iesire", [](simulata::Gazda& g) { g.Iesire(); }, "", "stare: deconectat"},
        {"pauza", [](simulata::Gazda& g) { g.AlegeDinMeniu(resurse::kMeniu, 3); }, "dezactivat",
         "stare: DEZACTIVAT din meniul KERVO: AI-ul nu vede si nu schimba acest Archicad"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        serviciu_fals::ServiciuFals serviciu;
        CuServerDeProba server(serviciu);
        teste::AddOnKervo addon;
        auto& gazda = addon.gazda;
        ASSERT_TRUE(gazda.Pompeaza(10s, [&] { return serviciu.Sesiunile().size() == 1; }));

        const std::string id = serviciu.PuneComanda("zboara");
        ASSERT_TRUE(gazda.Pompeaza(10s, [&] { return serviciu.Raspunsurile().size() == 1; }));
        const auto raspuns = serviciu.Raspunsurile()[0];
        EXPECT_EQ(raspuns.comanda, id);
        EXPECT_FALSE(raspuns.are_rezultat);
        EXPECT_EQ(raspuns.eroare, "comanda necunoscuta: zboara");

        caz.opreste(gazda);
        gazda.DescarcaAddOnul();
        const auto plecari = serviciu.Plecarile();
        ASSERT_EQ(plecari.size(), 1u);
        EXPECT_EQ(plecari[0].sesiune, serviciu.Sesiunile()[0]);
        EXPECT_EQ(plecari[0].motiv, caz.motiv);
        EXPECT_EQ(addon.Numar(caz.stare), 1);
        EXPECT_EQ(addon.Numar("FreeData"), 1);
        EXPECT_EQ(addon.Jurnalul().back(), "FreeData");
    }
}

}  // namespace
#endif

// The count of the elements on one story, as a deletion describes it: one header read per element, a stop at
// the limit, and what the host refuses passed over.
#include <gtest/gtest.h>

#include "Comun/Gazda/Casa.hpp"
#include "setari/NumaraElemente.hpp"

namespace {

std::size_t PeEtaj(short etaj, std::size_t limita = setari::kLimitaNumarare) {
    return setari::NumaraElemente(&setari::EstePeEtaj, &etaj, limita);
}

// The story's elements of the plan, markers of sections and elevations left out: they are not among the kinds
// a deletion counts.
std::size_t PeEtajInModel(const simulata::Model& model, short etaj) {
    std::size_t numar = 0;
    for (const simulata::Element& element : model.elemente)
        if (element.etaj == etaj && element.baza == simulata::IdBaza::Plan &&
            element.tip != simulata::TipElement::Sectiune && element.tip != simulata::TipElement::Fatada)
            ++numar;
    return numar;
}

TEST(NumaraElemente, CeleDePeEtajCuUnAntetFiecare) {
    teste::Casa c;
    const std::size_t parter = PeEtajInModel(c.gazda.Modelul(), 0);
    const std::size_t etaj = PeEtajInModel(c.gazda.Modelul(), 1);
    ASSERT_GT(parter, 0u);
    EXPECT_EQ(etaj, 34u);
    c.gazda.GolesteJurnalul();
    EXPECT_EQ(PeEtaj(0), parter);
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::ListaElementelor), 31);
    EXPECT_EQ(static_cast<std::size_t>(c.gazda.NumarApeluri(api::IdOperatie::AntetElement)), parter + etaj);
    EXPECT_EQ(PeEtaj(1), 34u);
    EXPECT_EQ(PeEtaj(2), 0u);
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

// The count stops the moment it reaches the limit: no header is read after it.
TEST(NumaraElemente, SeOpresteLaLimita) {
    teste::Casa c;
    for (const std::size_t limita : {std::size_t{1}, std::size_t{10}, std::size_t{34}}) {
        c.gazda.GolesteJurnalul();
        EXPECT_EQ(PeEtaj(1, limita), limita);
        // Nothing listed or read after the header that reached the limit.
        const auto jurnal = c.gazda.Jurnalul();
        std::size_t ultimul = jurnal.size();
        for (std::size_t i = 0; i < jurnal.size(); ++i)
            if (jurnal[i].operatie == "AntetElement") ultimul = i;
        ASSERT_LT(ultimul, jurnal.size());
        for (std::size_t i = ultimul + 1; i < jurnal.size(); ++i)
            EXPECT_TRUE(jurnal[i].operatie != "AntetElement" && jurnal[i].operatie != "ListaElementelor")
                << limita << ": " << jurnal[i].operatie;
    }
    EXPECT_EQ(PeEtaj(1, 0), 0u);
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

// A type the host will not list is passed over; so is an element whose header it will not give.
TEST(NumaraElemente, CeRefuzaGazdaNuSeNumara) {
    teste::Casa c;
    const std::size_t toate = PeEtaj(1);
    std::size_t pereti = 0;
    for (const simulata::Element& element : c.gazda.Modelul().elemente)
        if (element.etaj == 1 && element.tip == simulata::TipElement::Perete) ++pereti;
    ASSERT_GT(pereti, 0u);
    c.gazda.ImpuneCodul(api::IdOperatie::ListaElementelor, 1, api::kRefuzat);  // walls are listed first
    EXPECT_EQ(PeEtaj(1), toate - pereti);
    c.gazda.ImpuneCodul(api::IdOperatie::AntetElement, 1, api::kRefuzat);
    EXPECT_EQ(PeEtaj(0), PeEtajInModel(c.gazda.Modelul(), 0) - 1);
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "Simulata/PozitiiGuid.hpp"
#include "Simulata/Model.hpp"

namespace {

using simulata::Element;

Element ElementCuGuid(std::uint8_t octet) {
    Element element;
    element.guid = GS::Guid(std::array<std::uint8_t, 16>{octet});
    return element;
}

TEST(Model, ElementeleSeGasescDupaGuidSiDupaOStergere) {
    simulata::Elemente elemente;
    for (std::uint8_t i = 1; i <= 5; ++i) ASSERT_TRUE(elemente.Adauga(ElementCuGuid(i)));
    EXPECT_FALSE(elemente.Adauga(ElementCuGuid(3)));  // the GUID is taken
    EXPECT_FALSE(elemente.Adauga(Element{}));         // the nil GUID names nothing

    ASSERT_TRUE(elemente.Sterge(ElementCuGuid(2).guid));
    EXPECT_FALSE(elemente.Sterge(ElementCuGuid(2).guid));
    EXPECT_EQ(elemente.Gaseste(ElementCuGuid(2).guid), nullptr);
    // The elements after the removed one moved; each is still found as itself, in the order made.
    for (std::uint8_t i : {1, 3, 4, 5}) {
        const Element* gasit = elemente.Gaseste(ElementCuGuid(i).guid);
        ASSERT_NE(gasit, nullptr);
        EXPECT_EQ(gasit->guid, ElementCuGuid(i).guid);
    }
    EXPECT_EQ(elemente.Toate()[1].guid, ElementCuGuid(3).guid);

    // A copy is a value of its own, as an undo step needs it.
    simulata::Elemente copie = elemente;
    copie.Gaseste(ElementCuGuid(4).guid)->grosime = 0.3;
    EXPECT_EQ(elemente.Gaseste(ElementCuGuid(4).guid)->grosime, 0.0);
    EXPECT_NE(copie, elemente);
}

// The flat index of positions, under many additions and removals mixed (removals move later GUIDs back in
// the table): at every step it holds exactly what a plain map holds, through growth from empty.
TEST(Model, PozitiileDupaGuidRamanExacteLaAdaugariSiStergeriAmestecate) {
    std::mt19937_64 aleator{7};
    auto guid_nou = [&] {
        std::array<std::uint8_t, 16> octeti{};
        for (auto& octet : octeti) octet = static_cast<std::uint8_t>(aleator());
        octeti[0] |= 1;  // never the null GUID
        return GS::Guid(octeti);
    };
    simulata::PozitiiGuid pozitii;
    std::map<GS::Guid, std::size_t> asteptat;
    std::vector<GS::Guid> pastrate;
    for (int pas = 0; pas < 20000; ++pas) {
        if (aleator() % 3 != 0 || pastrate.empty()) {
            const GS::Guid guid = guid_nou();
            pozitii.Pune(guid, static_cast<std::size_t>(pas));
            asteptat[guid] = static_cast<std::size_t>(pas);
            pastrate.push_back(guid);
        } else {
            const std::size_t care = aleator() % pastrate.size();
            ASSERT_TRUE(pozitii.Sterge(pastrate[care]));
            EXPECT_FALSE(pozitii.Sterge(pastrate[care]));
            asteptat.erase(pastrate[care]);
            pastrate[care] = pastrate.back();
            pastrate.pop_back();
        }
        if (pas % 1000 == 999) {
            ASSERT_EQ(pozitii.Numar(), asteptat.size());
            for (const auto& [guid, pozitie] : asteptat) ASSERT_EQ(pozitii.Gaseste(guid), pozitie);
            EXPECT_EQ(pozitii.Gaseste(guid_nou()), simulata::PozitiiGuid::kLipsa);
        }
    }
    pozitii.Pune(pastrate.front(), 5);  // a GUID already held takes the new position, nothing added
    EXPECT_EQ(pozitii.Gaseste(pastrate.front()), 5u);
    EXPECT_EQ(pozitii.Numar(), asteptat.size());
    EXPECT_EQ(pozitii.Gaseste(GS::Guid{}), simulata::PozitiiGuid::kLipsa);
}

TEST(Model, AtributeleSiEtajeleSeCautaDupaIndex) {
    simulata::Model model = simulata::ProiectNou();
    model.atribute.push_back({simulata::TipAtribut::Strat, 4, GS::UniString(u"Zone"), 0, {}, {}, {}});
    model.atribute.push_back({simulata::TipAtribut::Material, 1, GS::UniString(u"Beton"), 0, {}, {}, {}});
    const auto* strat = simulata::CautaAtributul(model, simulata::TipAtribut::Strat, 4);
    ASSERT_NE(strat, nullptr);
    EXPECT_EQ(strat->nume.InUtf8(), "Zone");
    EXPECT_EQ(simulata::CautaAtributul(model, simulata::TipAtribut::Strat, 2), nullptr);
    EXPECT_EQ(simulata::CautaAtributul(model, simulata::TipAtribut::Material, 4), nullptr);
    ASSERT_NE(simulata::CautaEtajul(model, 0), nullptr);
    EXPECT_EQ(simulata::CautaEtajul(model, 0)->nume.InUtf8(), "Parter");
    EXPECT_EQ(simulata::CautaEtajul(model, 1), nullptr);
}

}  // namespace

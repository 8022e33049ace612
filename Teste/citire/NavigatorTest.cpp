// The navigator's walks, the View Map's walk and the database of a view, on View Maps built for the case.
#include <gtest/gtest.h>

#include <cstring>

#include "Comun/Gazda/Casa.hpp"
#include "citire/HartileNavigatorului.hpp"
#include "model/GasesteBazaVederii.hpp"
#include "setari/vederi/ParcurgeViewMap.hpp"

namespace {

using teste::Casa;

GS::Guid Guid(std::uint32_t n) {
    return GS::Guid({0xB0, 0, static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 8),
                     static_cast<std::uint8_t>(n), 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0, 1});
}

simulata::ItemViewMap Item(std::uint32_t& n, int tip, std::u16string nume = u"v") {
    simulata::ItemViewMap item;
    item.guid = Guid(++n);
    item.tip = tip;
    item.nume = GS::UniString(std::move(nume));
    return item;
}

// A story view inside `adancime` nested folders below the root.
std::vector<simulata::ItemViewMap> Imbricat(int adancime) {
    std::uint32_t n = 0;
    simulata::ItemViewMap vedere = Item(n, 2);
    for (int i = 0; i < adancime; ++i) {
        simulata::ItemViewMap dosar = Item(n, 24, u"d");
        dosar.copii.push_back(std::move(vedere));
        vedere = std::move(dosar);
    }
    // A second item at the top, so the walk starts at the root.
    return {std::move(vedere), Item(n, 5)};
}

std::vector<simulata::ItemViewMap> InDosare(int dosare, int vederi) {
    std::uint32_t n = 0;
    std::vector<simulata::ItemViewMap> harta;
    for (int d = 0; d < dosare; ++d) {
        simulata::ItemViewMap dosar = Item(n, 24, u"d");
        for (int v = 0; v < vederi; ++v) dosar.copii.push_back(Item(n, 3));
        harta.push_back(std::move(dosar));
    }
    if (dosare == 1) harta.push_back(Item(n, 5));
    return harta;
}

TEST(Navigator, LimiteleParcurgerii) {
    struct Caz {
        const char* nume;
        std::vector<simulata::ItemViewMap> harta;
        std::size_t vederi;
    };
    const Caz cazuri[] = {
        {"600 intr-un dosar", InDosare(1, 600), 600},
        {"60 de dosare de 10", InDosare(60, 10), 510},
        {"opt dosare imbricate", Imbricat(8), 1},
        {"noua dosare imbricate", Imbricat(9), 0},
    };
    Casa c;
    for (const Caz& caz : cazuri) {
        simulata::Model model = c.gazda.Modelul();
        model.documentatie.view_map = caz.harta;
        c.gazda.DeschideModelul(model);
        API_Guid radacina;
        const auto lista = citire::ListeazaHartaVederilor(&radacina);
        EXPECT_EQ(lista.size(), caz.vederi) << caz.nume;
        for (const auto& item : lista) EXPECT_EQ(item.mapId, API_PublicViewMap) << caz.nume;
        std::size_t din_setari = 0;
        for (const auto& v : setari::ParcurgeViewMap()) din_setari += v.item.itemType == 5 ? 0 : 1;
        EXPECT_EQ(din_setari, caz.vederi) << caz.nume;
    }
    // The root's children in a block said to hold one: the walk goes down that one alone.
    simulata::Model model = c.gazda.Modelul();
    model.documentatie.view_map = InDosare(3, 1);
    c.gazda.DeschideModelul(model);
    EXPECT_EQ(citire::ListeazaHartaVederilor().size(), 3u);
    c.gazda.MicsoreazaAlocarea(1, sizeof(API_NavigatorItem));
    EXPECT_EQ(citire::ListeazaHartaVederilor().size(), 1u);
    EXPECT_EQ(setari::ParcurgeViewMap().size(), 3u);
    c.gazda.MicsoreazaAlocarea(1, sizeof(API_NavigatorItem));
    EXPECT_EQ(setari::ParcurgeViewMap().size(), 1u);
    // No set for the map: an empty list, the root left as it was.
    c.gazda.ImpuneCodul(api::IdOperatie::SetulNavigatorului, 1, api::kRefuzat);
    API_Guid radacina = Guid(77);
    EXPECT_TRUE(citire::ListeazaHartaVederilor(&radacina).empty());
    EXPECT_EQ(radacina, Guid(77));
}

TEST(Navigator, StartulInSingurulDosarSiCaile) {
    Casa c;
    simulata::Model model = c.gazda.Modelul();
    std::uint32_t n = 0;
    simulata::ItemViewMap radacina = Item(n, 24, u"Proiect");
    simulata::ItemViewMap dosar = Item(n, 24, u"A");
    dosar.copii.push_back(Item(n, 2, u"Parter"));
    radacina.copii.push_back(std::move(dosar));
    radacina.copii.push_back(Item(n, 22, u"Sus"));
    model.documentatie.view_map = {radacina};
    c.gazda.DeschideModelul(model);
    std::vector<setari::DosarDinViewMap> dosare;
    API_Guid start;
    const auto vederi = setari::ParcurgeViewMap(&dosare, &start);
    EXPECT_EQ(start, radacina.guid);
    ASSERT_EQ(vederi.size(), 2u);
    EXPECT_EQ(vederi[0].dosar, std::vector<std::string>{"A"});
    EXPECT_TRUE(vederi[1].dosar.empty());
    ASSERT_EQ(dosare.size(), 1u);
    EXPECT_EQ(dosare[0].cale, std::vector<std::string>{"A"});
}

TEST(Navigator, BazaUneiVederi) {
    Casa c;
    simulata::Model model = c.gazda.Modelul();
    // A second section of the same name, before the one whose reference matches.
    simulata::BazaDocumentatie dubla = model.documentatie.baze.front();
    dubla.guid = Guid(500);
    dubla.numar = 99;
    dubla.ref = GS::UniString(u"S-9");
    model.documentatie.baze.insert(model.documentatie.baze.begin(), dubla);
    c.gazda.DeschideModelul(model);
    API_NavigatorItem item;
    item.itemType = API_SectionNavItem;
    std::u16string nume = u"Secțiune longitudinală";
    std::copy(nume.begin(), nume.end(), item.uName);
    std::strcpy(item.uiId, "S-1");
    API_DatabaseInfo baza;
    ASSERT_TRUE(modelare::GasesteBazaVederii(item, baza));
    EXPECT_EQ(baza.index, 10);
    // The sections' list in a block said to hold one: the one of that name read first, the other never read.
    c.gazda.MicsoreazaAlocarea(1, sizeof(API_Guid));
    ASSERT_TRUE(modelare::GasesteBazaVederii(item, baza));
    EXPECT_EQ(baza.index, 99);
    std::strcpy(item.uiId, "S-7");
    ASSERT_TRUE(modelare::GasesteBazaVederii(item, baza));
    EXPECT_EQ(baza.index, 99);  // no reference matches: the first of that name
    item.uName[0] = u'X';
    EXPECT_FALSE(modelare::GasesteBazaVederii(item, baza));
    item.itemType = API_DetailDrawingNavItem;
    item.db.index = 42;
    ASSERT_TRUE(modelare::GasesteBazaVederii(item, baza));
    EXPECT_EQ(baza.index, 42);
}

}  // namespace

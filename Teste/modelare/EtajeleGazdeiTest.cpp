// The stand-in host's story command, as the host makes it: elements keep their stories and their heights
// relative to them, so they move with their stories; an insertion leaves story 0 where it is and renumbers the
// side it lands on; a top link keeps the story it reaches.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Modifica.hpp"
#include "Api/Navigator.hpp"
#include "Simulata/ComenziEtaje.hpp"

namespace {

using teste::Cerere;

GS::Guid GuidNumarul(int numar) {
    std::array<std::uint8_t, 16> octeti{};
    octeti[0] = 0x10;
    octeti[15] = static_cast<std::uint8_t>(numar);
    return GS::Guid(octeti);
}

simulata::Element ElementPe(short etaj, int numar, short legatura_sus = 0) {
    simulata::Element element;
    element.guid = GuidNumarul(numar);
    element.etaj = etaj;
    element.legatura_sus = legatura_sus;
    return element;
}

// Stories -1 to 2, 3 m apart from -3 m; an element on each, a wall on 0 whose top reaches story 2, a view of
// story 2, the user on story 1.
simulata::Model Patru() {
    simulata::Model model;
    for (short i = -1; i <= 2; ++i) model.etaje.push_back({i, 3.0 * i, GS::UniString::DinUtf8("E" + std::to_string(i))});
    for (short i = -1; i <= 2; ++i) model.elemente.Adauga(ElementPe(i, i + 1));
    simulata::Element perete = ElementPe(0, 9, 2);
    perete.inaltime = 6.0;
    model.elemente.Adauga(perete);
    simulata::ItemViewMap vedere;
    vedere.tip = API_StoryNavItem;
    vedere.etaj = 2;
    model.documentatie.view_map.push_back(vedere);
    model.etaj_curent = 1;
    return model;
}

struct Asteptat {
    std::vector<std::pair<short, double>> etaje;  // index, level, lowest first
    std::vector<short> elemente;                   // the stories of the elements on -1, 0, 1, 2 before
    short legatura = 2;                            // the wall's top link
    double inaltime_perete = 6.0;
    short vedere = 2;
    short curent = 1;
};

void Verifica(const simulata::Model& model, const Asteptat& a) {
    std::vector<std::pair<short, double>> etaje;
    for (const auto& etaj : model.etaje) etaje.emplace_back(etaj.index, etaj.nivel);
    EXPECT_EQ(etaje, a.etaje);
    std::vector<short> elemente;
    for (int i = 0; i < 4; ++i) elemente.push_back(model.elemente.Gaseste(GuidNumarul(i))->etaj);
    EXPECT_EQ(elemente, a.elemente);
    const simulata::Element* perete = model.elemente.Gaseste(GuidNumarul(9));
    EXPECT_EQ(perete->legatura_sus, a.legatura);
    EXPECT_DOUBLE_EQ(perete->inaltime, a.inaltime_perete);
    EXPECT_EQ(model.documentatie.view_map[0].etaj, a.vedere);
    EXPECT_EQ(model.etaj_curent, a.curent);
}

TEST(EtajeleGazdei, InsertiaRenumeroteazaLaturaPeCareCade) {
    struct Caz {
        std::string nume;
        std::size_t pozitie;  // of the reference story, from the lowest
        bool dedesubt;
        Asteptat asteptat;
    };
    const Caz cazuri[] = {
        {"deasupra lui 1", 2, false, {{{-1, -3}, {0, 0}, {1, 3}, {2, 6}, {3, 8}}, {-1, 0, 1, 3}, 3, 8.0, 3, 1}},
        {"sub 1", 2, true, {{{-1, -3}, {0, 0}, {1, 3}, {2, 5}, {3, 8}}, {-1, 0, 2, 3}, 3, 8.0, 3, 2}},
        {"sub 0", 1, true, {{{-2, -5}, {-1, -2}, {0, 0}, {1, 3}, {2, 6}}, {-2, 0, 1, 2}, 2, 6.0, 2, 1}},
        {"deasupra lui -1", 0, false, {{{-2, -5}, {-1, -2}, {0, 0}, {1, 3}, {2, 6}}, {-2, 0, 1, 2}, 2, 6.0, 2, 1}},
        {"sub -1", 0, true, {{{-2, -5}, {-1, -3}, {0, 0}, {1, 3}, {2, 6}}, {-1, 0, 1, 2}, 2, 6.0, 2, 1}},
        // On top of the top story, its default height up.
        {"deasupra lui 2", 3, false, {{{-1, -3}, {0, 0}, {1, 3}, {2, 6}, {3, 9}}, {-1, 0, 1, 2}, 2, 6.0, 2, 1}},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        simulata::Model model = Patru();
        ASSERT_TRUE(simulata::InsereazaEtajul(model, caz.pozitie, caz.dedesubt, 2.0, GS::UniString(u"Nou")));
        Verifica(model, caz.asteptat);
        std::size_t noi = 0;
        for (const auto& etaj : model.etaje) noi += etaj.nume == GS::UniString(u"Nou");
        EXPECT_EQ(noi, 1u);
    }
}

// Inserted on top, the new story keeps the height it was given; the old top's own height is its gap now.
TEST(EtajeleGazdei, InsertiaPeEtajulDeSusMutaInaltimeaProprie) {
    simulata::Model model = Patru();
    model.etaje.back().inaltime = 4.0;
    ASSERT_TRUE(simulata::InsereazaEtajul(model, 3, false, 2.5, {}));
    EXPECT_DOUBLE_EQ(model.etaje[4].nivel, 10.0);
    EXPECT_DOUBLE_EQ(model.etaje[4].inaltime, 2.5);
    EXPECT_DOUBLE_EQ(model.etaje[3].inaltime, 0.0);
    EXPECT_DOUBLE_EQ(simulata::InaltimeaEtajului(model, 3), 4.0);
}

TEST(EtajeleGazdei, InaltimeaSiCotaMutaEtajeleDeDeasupra) {
    simulata::Model inaltime = Patru();
    simulata::SchimbaInaltimeaEtajului(inaltime, 1, 4.0);  // story 0
    Verifica(inaltime, {{{-1, -3}, {0, 0}, {1, 4}, {2, 7}}, {-1, 0, 1, 2}, 2, 7.0, 2, 1});

    simulata::Model cota = Patru();
    simulata::SchimbaCotaEtajului(cota, 2, 3.5);  // story 1
    Verifica(cota, {{{-1, -3}, {0, 0}, {1, 3.5}, {2, 6.5}}, {-1, 0, 1, 2}, 2, 6.5, 2, 1});
}

// No index is left past the host's range: nothing changes.
TEST(EtajeleGazdei, InsertiaFaraIndexLiber) {
    simulata::Model model;
    model.etaje.push_back({std::numeric_limits<short>::max(), 0.0, {}});
    model.etaj_curent = std::numeric_limits<short>::max();
    const simulata::Model inainte = model;
    EXPECT_FALSE(simulata::InsereazaEtajul(model, 0, false, 3.0, {}));
    EXPECT_EQ(model, inainte);
}

// The host refuses a level that would put a story below the one under it; a name longer than the record is cut
// there, never between the halves of a surrogate pair.
TEST(EtajeleGazdei, ComenziRefuzateSiNumeTaiat) {
    teste::CasaDeModificat casa;
    const simulata::Model inainte = casa.gazda.Modelul();
    // A level under the story below is refused before the dialog; one the host refuses, told by its code.
    for (const char* cota : {"-5", "1e-16", "0.001"})
        EXPECT_EQ(casa.Modifica(Cerere(std::string(R"({"tip":"etaj","index":1,"cota":)") + cota + "}")),
                  "eroare: operatia 1: `cota` ar lăsa etajul 0 „Parter” mai jos de 0,01 m; nu s-a modificat nimic")
            << cota;
    casa.gazda.ImpuneCodul(api::IdOperatie::ComandaEtajului, 1, api::kParametriGresiti);
    casa.Raspunde(true);
    const rapidjson::Document r = teste::Json(casa.Modifica(Cerere(R"({"tip":"etaj","index":1,"cota":5})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_STREQ(r["erori"][0].GetString(), "operatia 1: cod -2130313207");
    EXPECT_EQ(casa.gazda.Modelul().etaje, inainte.etaje);

    // 300 characters, the 255th the first half of a pair: the name is cut before the pair.
    std::string nume(254, 'a');
    for (int i = 0; i < 23; ++i) nume += "\xF0\x9F\x8F\xA0";  // U+1F3E0, two UTF-16 units
    casa.Raspunde(true);
    const rapidjson::Document d = teste::Json(casa.Modifica(Cerere(R"({"tip":"etaj","index":1,"nume":")" + nume + "\"}")));
    ASSERT_TRUE(d.IsObject());
    EXPECT_EQ(d["erori"].Size(), 0u);
    EXPECT_EQ(casa.gazda.Modelul().etaje[1].nume.InUtf8(), std::string(254, 'a'));
}

}  // namespace

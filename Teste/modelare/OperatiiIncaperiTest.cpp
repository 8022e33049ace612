// The room operations on a flat beside the sample house: splitting a room, moving the wall between two rooms
// with the walls linked to it, joining two rooms, and rebuilding the automatic rooms of a story.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>


#include "Modifica.hpp"
#include "Perete.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/GuidNou.hpp"

namespace {

using teste::Cerere;
using teste::Elementul;
using teste::Json;

// Beside the house, from x = 30: an 8 × 4 box of walls 0.2 thick on their axes, a wall across at x = 34, and
// from it a wall at y = 2 to the right and an oblique one across the left part's corner. Three automatic rooms:
// "Stânga" (left), "Jos" (right, below y = 2, number 7) and "Sus" (right, above).
class Apartament : public teste::CasaDeModificat {
public:
    Apartament() {
        simulata::Model model = gazda.Modelul();
        for (const auto& [x1, y1, x2, y2, g] : {std::tuple{30., 0., 38., 0., 0.2}, std::tuple{38., 0., 38., 4., 0.2},
                                               std::tuple{38., 4., 30., 4., 0.2}, std::tuple{30., 4., 30., 0., 0.2},
                                               std::tuple{34., 0., 34., 4., 0.1}, std::tuple{34., 2., 38., 2., 0.1},
                                               std::tuple{34., 1.5, 32.5, 0., 0.1}}) {
            simulata::Element perete = teste::Perete(x1, y1, x2, y2, g, 0, R"({"linie_referinta":1})");
            model.elemente.Adauga(perete);
            if (y1 == 2.0) perete_orizontal = perete.guid;
            if (x1 == 34.0 && x2 == 34.0) perete_mijloc = perete.guid;
            if (x2 == 32.5) perete_oblic = perete.guid;
        }
        gazda.DeschideModelul(model);
        Raspunde(true);
        const rapidjson::Document r = Json(Modifica(Cerere(
            R"({"tip":"incapere","nume":"Stânga","punct":[31,2]},)"
            R"({"tip":"incapere","nume":"Jos","numar":"7","punct":[36,1]},)"
            R"({"tip":"incapere","nume":"Sus","punct":[36,3]})")));
        EXPECT_EQ(r["erori"].Size(), 0u);
        gazda.GolesteJurnalul();
    }
    // The zone of the story named so (the test fails when there is none).
    const simulata::Element& Zona(const std::string& nume) const {
        for (const simulata::Element& e : gazda.Modelul().elemente)
            if (e.tip == simulata::TipElement::Zona && e.nume.InUtf8() == nume) return e;
        ADD_FAILURE() << nume;
        return gazda.Modelul().elemente.Toate().front();
    }
    bool AreZona(const std::string& nume) const {
        for (const simulata::Element& e : gazda.Modelul().elemente)
            if (e.tip == simulata::TipElement::Zona && e.nume.InUtf8() == nume) return true;
        return false;
    }
    GS::Guid perete_mijloc, perete_orizontal, perete_oblic;
};

const simulata::Element& Din(const teste::Casa& casa, const GS::Guid& guid) {
    const simulata::Element* e = casa.gazda.Modelul().elemente.Gaseste(guid);
    if (e == nullptr) throw std::runtime_error("lipseste " + guid.InText());
    return *e;
}

double Aria(const simulata::Element& zona) {
    double a = 0.0;
    for (std::size_t i = 0, j = zona.contur.size() - 1; i < zona.contur.size(); j = i++)
        a += zona.contur[j].x * zona.contur[i].y - zona.contur[i].x * zona.contur[j].y;
    return std::abs(a) / 2.0;
}

// A 4 × 3 room split by a wall across its longer side: numbers 12a and 12b, each half made again around the new
// wall; `la` exactly 0.5 m from the edge is refused. One Undo gives the project back.
TEST(DesparteIncapere, CameraDe4Pe3) {
    teste::CasaDeModificat casa;
    simulata::Model model = casa.gazda.Modelul();
    for (const auto& [x1, y1, x2, y2] : {std::array{19.9, -0.1, 24.1, -0.1}, std::array{24.1, -0.1, 24.1, 3.1},
                                        std::array{24.1, 3.1, 19.9, 3.1}, std::array{19.9, 3.1, 19.9, -0.1}})
        model.elemente.Adauga(teste::Perete(x1, y1, x2, y2, 0.2, 0, R"({"linie_referinta":1})"));
    casa.gazda.DeschideModelul(model);
    casa.Raspunde(true);
    ASSERT_EQ(Json(casa.Modifica(Cerere(R"({"tip":"incapere","nume":"Camera","numar":"12","punct":[22,1.5]})")))["erori"].Size(),
              0u);
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());

    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"desparte_incapere","incapere":"12","la":20.5})")),
              "eroare: operatia 1: `la` e coordonata peretelui nou (x), între 20,50 și 23,50; nu s-a modificat nimic");
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"desparte_incapere","incapere":"camera"})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_NE(casa.UltimulDialog().find("Despart „Camera” (12,00 m²) cu un perete vertical la x = 22,00 m (0,12 m): "
                                        "„Camera 1” și „Camera 2”"),
              std::string::npos)
        << casa.UltimulDialog();
    const auto& noi = r["schimbari"][0]["noi"];
    ASSERT_EQ(noi.Size(), 3u);
    const simulata::Element* perete = Elementul(casa, noi[0]);
    ASSERT_NE(perete, nullptr);
    EXPECT_EQ(perete->grosime, 0.125);
    EXPECT_EQ(perete->inceput.x, 22.0);
    EXPECT_EQ(perete->inceput.y, 0.0);
    EXPECT_EQ(perete->capat.y, 3.0);
    const simulata::Element* a = Elementul(casa, noi[1]);
    const simulata::Element* b = Elementul(casa, noi[2]);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_EQ(a->nume.InUtf8() + "/" + a->numar.InUtf8(), "Camera 1/12a");
    EXPECT_EQ(b->nume.InUtf8() + "/" + b->numar.InUtf8(), "Camera 2/12b");
    EXPECT_NEAR(Aria(*a), (21.9375 - 20) * 3, 1e-9);
    EXPECT_NEAR(Aria(*b), (24 - 22.0625) * 3, 1e-9);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

// Neither half can be made (the host refuses both zones): the old room comes back as it was, drawn by hand,
// rather than leave the space without a room; the warning says so.
TEST(DesparteIncapere, IncapereaVechePusaInapoi) {
    Apartament casa;
    const simulata::Element stanga = casa.Zona("Stânga");
    casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 2, api::kRefuzat);
    casa.gazda.ImpuneCodul(api::IdOperatie::CreeazaElementul, 3, api::kRefuzat);
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"desparte_incapere","incapere":"Stânga"})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(),
                 "încăperi nefăcute: Stânga 1, Stânga 2 (punctul a căzut pe un perete?); încăperea „Stânga” păstrată "
                 "cu conturul vechi");
    const simulata::Element& pusa = casa.Zona("Stânga");
    EXPECT_NE(pusa.guid, stanga.guid);
    EXPECT_EQ(pusa.contur, stanga.contur);
    EXPECT_FALSE(pusa.tipizate.Ale<simulata::CampuriZona>().automata_citit());
}

// The wall between two rooms moves into the second; the wall that stands across it at its end follows, the
// oblique one keeps its end and is counted; the rooms along it are made again with their new areas.
TEST(MutaPerete, PeretiiLegatiUrmeaza) {
    Apartament casa;
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"muta_perete","incaperi":["Stânga","Jos"],"distanta":0.004})")),
              "eroare: operatia 1: dai `distanta` (metri, cu cât se mută peretele); nu s-a modificat nimic");
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"muta_perete","incaperi":["Jos","Sus"],"distanta":0.5,"spre":"Stânga"})")),
              "eroare: operatia 1: `spre` e una din cele două încăperi: peretele intră în ea (ea se micșorează); nu "
              "s-a modificat nimic");
    casa.Raspunde(true);
    const rapidjson::Document r =
        Json(casa.Modifica(Cerere(R"({"tip":"muta_perete","incaperi":["Stânga","Jos"],"distanta":0.5})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u);
    const std::string atentie = r["schimbari"][0]["atentie"].GetString();
    EXPECT_EQ(atentie.rfind("1 pereți legați au urmat; arii: ", 0), 0u) << atentie;
    EXPECT_NE(atentie.find("; 1 pereți oblici legați n-au fost întinși"), std::string::npos) << atentie;
    EXPECT_EQ(Din(casa, casa.perete_mijloc).inceput.x, 34.5);
    EXPECT_EQ(Din(casa, casa.perete_orizontal).inceput.x, 34.5);
    EXPECT_EQ(Din(casa, casa.perete_oblic).inceput.x, 34.0) << "oblique: keeps its end";
    EXPECT_NEAR(Aria(casa.Zona("Jos")), (37.9 - 34.55) * (1.95 - 0.1), 1e-9);
    EXPECT_EQ(casa.Zona("Jos").numar.InUtf8(), "7");
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

// The walls that follow a moved wall: an end up to 0.3 m beyond either end of it, and within its thickness
// + 0.05 m of its line, on either side. A wall 0.2 thick from (40, 0) to (44, 0) moves 0.5 m up; each wall across
// it has one end near it and runs 2 m away from it.
TEST(MutaPerete, FereastraPeretilorLegati) {
    teste::CasaDeModificat casa;
    simulata::Model model = casa.gazda.Modelul();
    const simulata::Element mutat = teste::Perete(40, 0, 44, 0, 0.2, 0, R"({"linie_referinta":1})");
    model.elemente.Adauga(mutat);
    struct Legat {
        double x, y, spre;  // the end near the moved wall, and which way the wall runs from it (+1 up, -1 down)
        bool urmeaza;
    };
    const Legat legati[] = {
        {39.71, 0, 1, true},   {39.69, 0, 1, false},  // 0.29 / 0.31 m before its start
        {44.29, 0, 1, true},   {44.31, 0, 1, false},  // 0.29 / 0.31 m past its end
        {42, 0.24, 1, true},   {42.5, 0.26, 1, false},  // thickness + 0.04 / + 0.06 across, above
        {41, -0.24, -1, true}, {41.5, -0.26, -1, false},  // and below
    };
    std::vector<GS::Guid> guiduri;
    for (const Legat& l : legati) {
        const simulata::Element perete = teste::Perete(l.x, l.y, l.x, l.y + 2 * l.spre, 0.1, 0, R"({"linie_referinta":1})");
        model.elemente.Adauga(perete);
        guiduri.push_back(perete.guid);
    }
    casa.gazda.DeschideModelul(model);
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(
        Cerere(R"({"tip":"muta_perete","guid":")" + mutat.guid.InText() + R"(","distanta":0.5,"spre":"stanga"})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_EQ(Din(casa, mutat.guid).inceput.y, 0.5);
    for (std::size_t i = 0; i < guiduri.size(); ++i)
        EXPECT_EQ(Din(casa, guiduri[i]).inceput.y, legati[i].y + (legati[i].urmeaza ? 0.5 : 0.0))
            << legati[i].x << "; " << legati[i].y;
    EXPECT_EQ(std::string(r["schimbari"][0]["atentie"].GetString()).rfind("4 pereți legați au urmat", 0), 0u);
}

// Joining: the walls between go with their doors, the second room is deleted, and `nume` makes the first again
// as an automatic zone over both; rooms with no straight wall between are refused.
TEST(UnesteIncaperi, PeretiiDintreSiUsileLorDispar) {
    Apartament casa;
    casa.Raspunde(true);
    const rapidjson::Document usa = Json(casa.Modifica(Cerere(R"({"tip":"usa","perete":")" +
                                                              casa.perete_orizontal.InText() + R"(","pozitie":2})")));
    ASSERT_EQ(usa["erori"].Size(), 0u);
    ASSERT_NE(Elementul(casa, usa["schimbari"][0]["guid"]), nullptr);
    const std::string inainte = teste::ModelulSalvat(casa.gazda.Modelul());
    EXPECT_EQ(casa.Modifica(Cerere(R"({"tip":"uneste_incaperi","incaperi":["Stânga","Stânga"]})")),
              "eroare: operatia 1: între „Stânga” și „Stânga” nu e niciun perete drept de scos; nu s-a modificat nimic");
    casa.Raspunde(true);
    const rapidjson::Document r =
        Json(casa.Modifica(Cerere(R"({"tip":"uneste_incaperi","incaperi":["Jos","Sus"],"nume":"Dreapta"})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u);
    EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(), "1 pereți scoși");
    EXPECT_EQ(casa.gazda.Modelul().elemente.Gaseste(casa.perete_orizontal), nullptr);
    EXPECT_EQ(Elementul(casa, usa["schimbari"][0]["guid"]), nullptr) << "the door went with its wall";
    EXPECT_FALSE(casa.AreZona("Sus"));
    EXPECT_FALSE(casa.AreZona("Jos"));
    const simulata::Element& dreapta = casa.Zona("Dreapta");
    EXPECT_EQ(dreapta.numar.InUtf8(), "7");
    EXPECT_TRUE(dreapta.tipizate.Ale<simulata::CampuriZona>().automata_citit());
    EXPECT_NEAR(Aria(dreapta), (37.9 - 34.05) * 3.8, 1e-9);
    ASSERT_TRUE(casa.gazda.Anuleaza());
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), inainte);
}

// Joining under a new name when no walls close around the first room's point (a hand-drawn terrace outside the
// flat, with the wall between it and "Jos" gone): both rooms come back drawn by hand with their old outlines and
// the operation counts as done, saying why.
TEST(UnesteIncaperi, NumeNouFaraContur) {
    Apartament casa;
    simulata::Model model = casa.gazda.Modelul();
    simulata::Element terasa;
    terasa.tip = simulata::TipElement::Zona;
    terasa.guid = simulata::GuidNou();
    terasa.strat = 6;
    terasa.nume = GS::UniString::DinUtf8("Terasa");
    terasa.contur = {{38.1, 0.1}, {40, 0.1}, {40, 3.9}, {38.1, 3.9}};
    terasa.inaltime = 2.8;
    terasa.categorie = 1;
    model.elemente.Adauga(terasa);
    casa.gazda.DeschideModelul(model);
    const simulata::Element jos = casa.Zona("Jos");
    casa.Raspunde(true);
    const rapidjson::Document r =
        Json(casa.Modifica(Cerere(R"({"tip":"uneste_incaperi","incaperi":["Terasa","Jos"],"nume":"Mare"})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u) << r["erori"][0].GetString();
    const auto& schimbare = r["schimbari"][0];
    EXPECT_STREQ(schimbare["atentie"].GetString(),
                 "pereții dintre încăperi s-au scos, dar în jurul punctului lui „Terasa” nu se închide o încăpere: "
                 "„Terasa” și „Jos” păstrate cu conturul vechi");
    ASSERT_EQ(schimbare["noi"].Size(), 2u);
    EXPECT_FALSE(casa.AreZona("Mare"));
    const simulata::Element& terasa_pusa = casa.Zona("Terasa");
    const simulata::Element& jos_pus = casa.Zona("Jos");
    EXPECT_EQ(terasa_pusa.contur, terasa.contur);
    EXPECT_EQ(jos_pus.contur, jos.contur);
    EXPECT_EQ(jos_pus.numar.InUtf8(), "7");
    EXPECT_FALSE(jos_pus.tipizate.Ale<simulata::CampuriZona>().automata_citit());
    for (const simulata::Element& e : casa.gazda.Modelul().elemente)
        EXPECT_FALSE(e.tip == simulata::TipElement::Perete && e.inceput.x == 38.0 && e.capat.x == 38.0)
            << "the wall between went";
}

// The value of the zone's property row `nume`; none when it has no row of that name or no value of its own.
std::optional<simulata::ValoareCamp> Valoarea(const simulata::Element& zona, const std::string& nume) {
    for (const simulata::RandProprietate& rand : zona.tipizate.Comune().proprietati_citit())
        if (rand.nume_citit() == nume) return rand.valoare;
    return std::nullopt;
}

// The flat's automatic rooms, each 3.5 m high, on the "Planșee" layer, a wet space with a tiled floor; the Zone
// tool would give 2.8 m and a parquet floor, and it carries the floor's definition itself.
void ApartamentUmed(teste::Casa& casa) {
    simulata::Model model = casa.gazda.Modelul();
    std::vector<GS::Guid> automate;
    for (const simulata::Element& e : model.elemente)
        if (e.tip == simulata::TipElement::Zona && e.tipizate.Ale<simulata::CampuriZona>().automata_citit())
            automate.push_back(e.guid);
    std::string eroare;
    for (const GS::Guid& guid : automate) {
        simulata::Element& e = *model.elemente.Gaseste(guid);
        e.inaltime = 3.5;
        e.strat = 4;
        ASSERT_TRUE(simulata::CitesteCampurileElementului(
            R"({"clasificari":[{"sistem":"Clasificare Kervo","cod":"ZN-UMED","nume":"Spațiu umed"}],)"
            R"("proprietati":[{"nume":"Finisaj pardoseală","valoare":"Gresie"}]})", e, eroare))
            << eroare;
    }
    for (simulata::Element& e : model.implicite) {
        if (e.tip != simulata::TipElement::Zona) continue;
        ASSERT_TRUE(simulata::CitesteCampurileElementului(
            R"({"proprietati":[{"nume":"Finisaj pardoseală","valoare":"Parchet"}]})", e, eroare))
            << eroare;
    }
    casa.gazda.DeschideModelul(model);
}

// One room operation on `casa` that makes a room again: each room it lists in `noi` keeps what the user gave the
// old one (the house's Living, or the first of the flat's automatic rooms).
void PastreazaCeAvea(teste::CasaDeModificat& casa, bool living, const std::string& operatie) {
    std::vector<simulata::Element> vechi;
    for (const simulata::Element& e : casa.gazda.Modelul().elemente)
        if (e.tip == simulata::TipElement::Zona &&
            (living ? e.guid.InText() == teste::casa::kZonaLiving
                    : e.tipizate.Ale<simulata::CampuriZona>().automata_citit()))
            vechi.push_back(e);
    ASSERT_FALSE(vechi.empty()) << operatie;
    const simulata::Element& model_vechi = vechi.front();
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(operatie)));
    ASSERT_TRUE(r.IsObject()) << operatie;
    ASSERT_EQ(r["erori"].Size(), 0u) << operatie;
    const auto& schimbare = r["schimbari"][0];
    const std::string atentie = schimbare.HasMember("atentie") ? schimbare["atentie"].GetString() : "";
    EXPECT_EQ(atentie.find("nu s-a putut pune"), std::string::npos) << operatie << ": " << atentie;
    int zone = 0;
    for (const auto& guid : schimbare["noi"].GetArray()) {
        const simulata::Element* e = Elementul(casa, guid);
        ASSERT_NE(e, nullptr) << operatie;
        if (e->tip != simulata::TipElement::Zona) continue;
        ++zone;
        const std::string ce = operatie + " " + e->nume.InUtf8();
        for (const simulata::Element& v : vechi) EXPECT_NE(v.guid, e->guid) << ce << ": a new GUID";
        EXPECT_EQ(e->inaltime, model_vechi.inaltime) << ce;
        EXPECT_EQ(e->strat, model_vechi.strat) << ce;
        EXPECT_EQ(e->categorie, model_vechi.categorie) << ce;
        EXPECT_EQ(e->tipizate.Comune().clasificari_citit(), model_vechi.tipizate.Comune().clasificari_citit()) << ce;
        for (const simulata::RandProprietate& rand : model_vechi.tipizate.Comune().proprietati_citit())
            EXPECT_EQ(Valoarea(*e, rand.nume_citit()), rand.valoare) << ce << ": " << rand.nume_citit();
    }
    EXPECT_GT(zone, 0) << operatie;
}

// A room made again in place of another keeps what the user gave the old one: its height, layer, category,
// classification and property values, under a new GUID listed in `noi`. In the flat the Zone tool carries the
// floor's definition; the sample house's Living, as the project holds it, has values whose definitions come only
// with its classification.
TEST(IncaperiRefacute, PastreazaCeAveau) {
    for (const std::string operatie : {R"({"tip":"muta_perete","incaperi":["Stânga","Jos"],"distanta":0.5})",
                                       R"({"tip":"desparte_incapere","incapere":"Jos"})",
                                       R"({"tip":"uneste_incaperi","incaperi":["Jos","Sus"],"nume":"Dreapta"})",
                                       R"({"tip":"uneste_incaperi","incaperi":["Jos","Sus"]})",
                                       R"({"tip":"reface_incaperi"})"}) {
        Apartament casa;
        ApartamentUmed(casa);
        PastreazaCeAvea(casa, false, operatie);
    }
    for (const std::string operatie : {R"({"tip":"desparte_incapere","incapere":"Living","la":3})",
                                       R"({"tip":"uneste_incaperi","incaperi":["Living","Bucătărie"],"nume":"Living"})"}) {
        teste::CasaDeModificat casa;
        PastreazaCeAvea(casa, true, operatie);
    }
}

// The host refuses the k-th classification or value written onto the rooms made again: the rest is still
// written, and the warning names what the new room lacks.
TEST(IncaperiRefacute, RefuzulGazdeiNumit) {
    const struct {
        api::IdOperatie operatie;
        int al_catelea;
        std::string atentie;
    } cazuri[] = {
        {api::IdOperatie::ScrieProprietatea, 2,
         "valoarea „Finisaj pardoseală” nu s-a putut pune pe încăperea nouă (cod -2130313211)"},
        {api::IdOperatie::ClasificaElementul, 3,
         "clasificarea „ZN-UMED” nu s-a putut pune pe încăperea nouă (cod -2130313211)"},
    };
    for (const auto& caz : cazuri) {
        Apartament casa;
        ApartamentUmed(casa);
        casa.gazda.ImpuneCodul(caz.operatie, caz.al_catelea, api::kRefuzat);
        casa.Raspunde(true);
        const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"reface_incaperi"})")));
        ASSERT_TRUE(r.IsObject());
        ASSERT_EQ(r["erori"].Size(), 0u);
        EXPECT_STREQ(r["schimbari"][0]["atentie"].GetString(), ("ariile n-au schimbat; " + caz.atentie).c_str());
        int cu_gresie = 0, cu_clasa = 0;
        for (const auto& guid : r["schimbari"][0]["noi"].GetArray()) {
            const simulata::Element* e = Elementul(casa, guid);
            ASSERT_NE(e, nullptr);
            cu_gresie += Valoarea(*e, "Finisaj pardoseală") == simulata::ValoareCamp{std::string("Gresie")};
            cu_clasa += !e->tipizate.Comune().clasificari_citit().empty();
        }
        const bool valoare = caz.operatie == api::IdOperatie::ScrieProprietatea;
        EXPECT_EQ(cu_gresie, valoare ? 2 : 3);
        EXPECT_EQ(cu_clasa, valoare ? 3 : 2);
    }
}

// Rebuilding the automatic rooms after a wall moved by hand: the areas that changed are reported, the house's
// hand-drawn rooms stay as they are; a room whose point now lies in a wall is kept with its old outline; the
// names must be texts.
TEST(RefaceIncaperi, AriileSchimbateSiIncapereaPastrata) {
    Apartament casa;
    casa.Raspunde(true);
    const rapidjson::Document numar = Json(casa.Modifica(Cerere(R"({"tip":"reface_incaperi","incaperi":["Sus",7]})")));
    ASSERT_EQ(numar["erori"].Size(), 1u);
    EXPECT_STREQ(numar["erori"][0].GetString(), "operatia 1: `incaperi` sunt nume");
    // Naming only a hand-drawn room rebuilds nothing.
    const std::string neschimbat = teste::ModelulSalvat(casa.gazda.Modelul());
    casa.Raspunde(true);
    const rapidjson::Document manuala = Json(casa.Modifica(Cerere(R"({"tip":"reface_incaperi","incaperi":["living"]})")));
    ASSERT_EQ(manuala["erori"].Size(), 0u);
    EXPECT_STREQ(manuala["schimbari"][0]["atentie"].GetString(), "ariile n-au schimbat");
    EXPECT_EQ(teste::ModelulSalvat(casa.gazda.Modelul()), neschimbat);
    // The wall at y = 2 moved up by hand to y = 3, over the point of "Sus".
    simulata::Model model = casa.gazda.Modelul();
    simulata::Element& orizontal = *model.elemente.Gaseste(casa.perete_orizontal);
    orizontal.inceput.y = orizontal.capat.y = 3.0;
    casa.gazda.DeschideModelul(model);
    const simulata::Element sus = casa.Zona("Sus");
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"reface_incaperi"})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u);
    const std::string atentie = r["schimbari"][0]["atentie"].GetString();
    EXPECT_EQ(atentie.rfind("arii: Jos 7,12 → 10,9", 0), 0u) << atentie;
    EXPECT_NE(atentie.find(" m²; încăperea „Sus” păstrată cu conturul vechi"), std::string::npos) << atentie;
    const simulata::Element& pastrata = casa.Zona("Sus");
    EXPECT_FALSE(pastrata.tipizate.Ale<simulata::CampuriZona>().automata_citit());
    EXPECT_EQ(pastrata.contur, sus.contur);
    EXPECT_EQ(pastrata.categorie, sus.categorie);
    // The house's own rooms are hand-drawn: untouched.
    GS::Guid guid_living;
    ASSERT_TRUE(guid_living.DinText(teste::casa::kZonaLiving));
    EXPECT_EQ(Din(casa, guid_living).contur.size(), 4u);
    EXPECT_FALSE(Din(casa, guid_living).tipizate.Ale<simulata::CampuriZona>().automata_citit());
}

// A wall standing free inside "Stânga", drawn by hand: its outline is the room's hole once the room is made
// again, so the room's area as the host measures it shrinks by the wall's plan though its outline stays.
TEST(RefaceIncaperi, PeretelLiberScadeAria) {
    Apartament casa;
    simulata::Model model = casa.gazda.Modelul();
    model.elemente.Adauga(teste::Perete(31, 3, 32.5, 3, 0.2, 0, R"({"linie_referinta":1})"));
    casa.gazda.DeschideModelul(model);
    const double inainte = Aria(casa.Zona("Stânga"));
    casa.Raspunde(true);
    const rapidjson::Document r = Json(casa.Modifica(Cerere(R"({"tip":"reface_incaperi","incaperi":["Stânga"]})")));
    ASSERT_TRUE(r.IsObject());
    ASSERT_EQ(r["erori"].Size(), 0u);
    const simulata::Element& stanga = casa.Zona("Stânga");
    ASSERT_EQ(stanga.goluri.size(), 1u);
    EXPECT_NEAR(Aria(stanga), inainte, 1e-9) << "the outline stays";
    const std::string atentie = r["schimbari"][0]["atentie"].GetString();
    EXPECT_EQ(atentie.rfind("arii: Stânga ", 0), 0u) << atentie;
    EXPECT_NE(atentie.find(" → "), std::string::npos) << atentie;
}

}  // namespace

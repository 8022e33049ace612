// The heights `cotare_vedere` marks on the sample house's section, from variations of the house: which stories
// and meshes give a mark, which merge into one, a mark stepped aside when it would sit on the one below, and each
// label's place beside its mark; and the level's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Modifica.hpp"
#include "Simulata/GuidNou.hpp"
#include "modelare/vederi/Niveluri.hpp"

namespace {

using teste::Cerere;

constexpr char kCerere[] = R"({"tip":"cotare_vedere","vedere":{"tip":"sectiune","nume":"Secțiune longitudinală"}})";

// A mesh on the ground floor, `cota` above it, with `id`; flat over the house unless given its own corners.
simulata::Element Teren(const char* id, double cota, simulata::Puncte contur = {{-1, -1}, {11, -1}, {11, 9}, {-1, 9}},
                        simulata::Numere cote = {}) {
    simulata::Element teren;
    teren.tip = simulata::TipElement::Teren;
    teren.guid = simulata::GuidNou();
    teren.id = GS::UniString::DinUtf8(id);
    teren.cota = cota;
    teren.contur = std::move(contur);
    if (!cote.empty()) teren.tipizate.Ale<simulata::CampuriTeren>().cote_pune(cote);
    return teren;
}

struct Eticheta {
    std::string text;
    double x;  // from the first mark
};

struct Caz {
    const char* caz;
    std::function<void(simulata::Model&)> schimbare;
    std::string lista;            // the description's list of heights
    std::vector<double> mutari;   // each mark's x from the first mark's
    std::vector<Eticheta> etichete;
};

// The house as it is: the ridge 25 cm above the cornice, so its mark steps 6 m to the left.
const std::string kCasa = "±0,00, Etaj 1 +3,00, cornișă +5,80, coamă +6,05";
const std::vector<double> kMutariCasa = {0, 0, 0, -6};
const std::vector<Eticheta> kEticheteCasa = {{"Etaj 1", -2.2}, {"cornișă", -2.2}, {"coamă", -8.2}};

// One variation of the house: its marks, their places and their labels.
void Verifica(const Caz& c) {
    SCOPED_TRACE(c.caz);
    teste::CasaDeModificat casa;
    if (c.schimbare) {
        simulata::Model model = casa.gazda.Modelul();
        c.schimbare(model);
        casa.gazda.DeschideModelul(std::move(model));
    }
    casa.Raspunde(true);
    const rapidjson::Document r = casa.ModificaJson(Cerere(kCerere));
    ASSERT_EQ(r["erori"].Size(), 0u);
    const rapidjson::Value& s = r["schimbari"][0];
    EXPECT_EQ(std::string(s["descriere"].GetString()), "Cote de nivel pe „S-1 Secțiune longitudinală”: " + c.lista);
    ASSERT_EQ(s["noi"].Size(), c.mutari.size());
    std::vector<const simulata::Element*> cote;
    for (const auto& guid : s["noi"].GetArray()) {
        cote.push_back(teste::Elementul(casa, guid));
        ASSERT_NE(cote.back(), nullptr);
    }
    const double x0 = cote[0]->pozitie.x;
    for (std::size_t i = 0; i < cote.size(); ++i) EXPECT_NEAR(cote[i]->pozitie.x - x0, c.mutari[i], 1e-9) << i;
    // Each label 5 cm above its mark's level, left of it by its length; the zero's own has none.
    std::vector<Eticheta> etichete;
    for (const simulata::Element& e : casa.gazda.Modelul().elemente) {
        if (e.tip != simulata::TipElement::Text || e.baza != cote[0]->baza) continue;
        etichete.push_back({e.nume.InUtf8(), e.pozitie.x - x0});
        const auto cota = std::find_if(cote.begin(), cote.end(), [&](const simulata::Element* k) {
            return std::abs(e.pozitie.y - 0.05 - k->pozitie.y) < 1e-9;
        });
        EXPECT_NE(cota, cote.end()) << e.nume.InUtf8() << " at " << e.pozitie.y;
    }
    ASSERT_EQ(etichete.size(), c.etichete.size());
    for (std::size_t i = 0; i < etichete.size(); ++i) {
        EXPECT_EQ(etichete[i].text, c.etichete[i].text);
        EXPECT_NEAR(etichete[i].x, c.etichete[i].x, 1e-9) << etichete[i].text;
    }
}

TEST(Niveluri, CeSeCoteazaCeSeUnesteSiUndeStau) {
    const auto adauga = [](simulata::Element teren) {
        return [teren](simulata::Model& m) { m.elemente.Adauga(teren); };
    };
    const Caz cazuri[] = {
        {"casa", {}, kCasa, kMutariCasa, kEticheteCasa},
        {"un etaj fără pereți",
         [](simulata::Model& m) { m.etaje.push_back({2, 8.0, GS::UniString(u"Etaj 2")}); },
         kCasa, kMutariCasa, kEticheteCasa},
        // A story within 5 mm of the zero is the zero; one further below shares the zero's mark.
        {"parterul la -4 mm", [](simulata::Model& m) { m.etaje[0].nivel = -0.004; }, kCasa, kMutariCasa,
         kEticheteCasa},
        {"parterul la -6 mm", [](simulata::Model& m) { m.etaje[0].nivel = -0.006; },
         "Parter / ±0,00 -0,01, Etaj 1 +3,00, cornișă +5,80, coamă +6,05", kMutariCasa,
         {{"Parter / ±0,00", -3.9}, {"Etaj 1", -2.2}, {"cornișă", -2.2}, {"coamă", -8.2}}},
        // Nothing joins the zero's own mark.
        {"teren la 1 cm peste zero", adauga(Teren("", 0.01)), kCasa, kMutariCasa, kEticheteCasa},
        {"teren la 1 cm sub etaj", adauga(Teren("", 2.99)),
         "±0,00, teren natural (CTN) / Etaj 1 +2,99, cornișă +5,80, coamă +6,05", kMutariCasa,
         {{"teren natural (CTN) / Etaj 1", -3.9}, {"cornișă", -2.2}, {"coamă", -8.2}}},
        {"teren la 3 cm sub etaj", adauga(Teren("", 2.97)),
         "±0,00, teren natural (CTN) +2,97, Etaj 1 +3,00, cornișă +5,80, coamă +6,05", {0, 0, -6, 0, -6},
         {{"teren natural (CTN)", -3.9}, {"Etaj 1", -8.2}, {"cornișă", -2.2}, {"coamă", -8.2}}},
        // A mark close above one that stepped stays in line.
        {"teren peste coamă", adauga(Teren("", 6.5)), kCasa + ", teren natural (CTN) +6,50", {0, 0, 0, -6, 0},
         {{"Etaj 1", -2.2}, {"cornișă", -2.2}, {"coamă", -8.2}, {"teren natural (CTN)", -3.9}}},
        {"CTA după început", adauga(Teren("cta-1", -0.45)), "teren amenajat (CTA) -0,45, " + kCasa, {0, -6, 0, 0, -6},
         {{"teren amenajat (CTA)", -3.9}, {"Etaj 1", -2.2}, {"cornișă", -2.2}, {"coamă", -8.2}}},
        {"amenajat în id", adauga(Teren("Teren amenajat", -1.2)), "teren amenajat (CTA) -1,20, " + kCasa,
         {0, 0, 0, 0, -6}, {{"teren amenajat (CTA)", -3.9}, {"Etaj 1", -2.2}, {"cornișă", -2.2}, {"coamă", -8.2}}},
        // Only the corners within 3 m of the walls count when any is.
        {"teren cu colțuri departe",
         adauga(Teren("", 0.0, {{-2, -2}, {12, -2}, {12, 60}, {-2, 60}}, {-0.5, -0.5, 20.0, 20.0})),
         "teren natural (CTN) -0,50, " + kCasa, {0, -6, 0, 0, -6},
         {{"teren natural (CTN)", -3.9}, {"Etaj 1", -2.2}, {"cornișă", -2.2}, {"coamă", -8.2}}},
    };
    for (const Caz& c : cazuri) Verifica(c);
}

TEST(Niveluri, TextulCotei) {
    const std::pair<double, const char*> cazuri[] = {
        {0.0, "±0,00"}, {0.004, "±0,00"}, {-0.004, "±0,00"}, {-0.006, "-0,01"}, {3.0, "+3,00"}, {-0.45, "-0,45"},
    };
    for (const auto& [nivel, text] : cazuri) EXPECT_EQ(modelare::FormateazaCotaDeNivel(nivel), text) << nivel;
}

}  // namespace

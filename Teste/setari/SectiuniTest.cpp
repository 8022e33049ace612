// The table of settings sections and the two steps of the settings operation, with the real add-on in the
// stand-in host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "CasaCuPas.hpp"
#include "Comun/Json.hpp"
#include "OperatiiSetare.hpp"
#include "modelare/Modifica.hpp"
#include "setari/OperatiaSetare.hpp"
#include "setari/SectiuneSetari.hpp"

namespace {

using Casa = teste::CasaCuPas;

const std::string kNumele =
    "etaje, straturi, combinatii_straturi, unitati, calcul_zone, cote_nivel, info_proiect, locatie, "
    "categorii_zone, implicite, creioane, linii, hasuri, suprafete, materiale, compozite, profile, vederi_model, "
    "suprascrieri, renovare, favorite, proprietati, clasificari, biblioteci, import_atribute, sablon, view_map, "
    "versiune_veche, export_ifc, transfer";

using teste::Json;

TEST(Sectiuni, TreizeciInOrdineaLorCuDescrierile) {
    EXPECT_EQ(setari::EnumeraSectiunile(), kNumele);
    ASSERT_EQ(setari::kNumarSectiuni, 30u);
    // The descriptions the listing shows, spot-checked at both ends and where the texts hold special letters.
    EXPECT_EQ(setari::SectiuniSetari[0].descriere, "etajele: nume, cotă, înălțime");
    EXPECT_EQ(setari::SectiuniSetari[5].descriere, "cotele de referință (±0,00 față de nivelul mării)");
    EXPECT_EQ(setari::SectiuniSetari[14].descriere,
              "materialele de construcție: hașura, prioritatea, λ, densitatea, căldura specifică");
    EXPECT_EQ(setari::SectiuniSetari[26].descriere,
              "View Map: dosarele și vederile, cu setările salvate ale fiecăreia (straturi, creioane, Model View "
              "Options, cote, renovare, suprascrieri, scară)");
    EXPECT_EQ(setari::SectiuniSetari[29].descriere,
              "transferul Kervo: proiectul scris ca fisier .kervo si construit in alt Archicad, si mai vechi");
    for (const setari::SectiuneSetari& sectiune : setari::SectiuniSetari) {
        EXPECT_FALSE(sectiune.descriere.empty()) << sectiune.nume;
        EXPECT_TRUE(sectiune.citeste != nullptr && sectiune.propune != nullptr && sectiune.aplica != nullptr);
    }
}

TEST(Sectiuni, GasesteDupaOctetiiExacti) {
    const setari::SectiuneSetari* etaje = setari::GasesteSectiunea("etaje");
    ASSERT_NE(etaje, nullptr);
    EXPECT_EQ(etaje, &setari::SectiuniSetari[0]);
    EXPECT_EQ(setari::GasesteSectiunea("transfer"), &setari::SectiuniSetari[29]);
    for (const std::string_view nume : std::initializer_list<std::string_view>{"Etaje", " etaje", "etaje ", "", "etaj", std::string_view("etaje\0", 6)})
        EXPECT_EQ(setari::GasesteSectiunea(nume), nullptr) << nume;
}

TEST(OperatiaSetare, FaraSectiuneCunoscutaSpuneCeSectiuniSunt) {
    Casa c;
    const struct {
        const char* op;
        const char* sectiune;
        const char* actiune;
    } cazuri[] = {
        {R"({"tip":"setare"})", "", ""},
        {R"({"tip":"setare","sectiune":"Etaje","actiune":"modifica"})", "Etaje", "modifica"},
        {R"({"tip":"setare","sectiune":7,"actiune":true})", "", ""},
        {R"(["etaje"])", "", ""},
    };
    for (const auto& caz : cazuri) {
        setari::SchimbareSetare schimbare;
        schimbare.etaj = 5;
        EXPECT_EQ(setari::PropuneOperatiaSetare(Json(caz.op), schimbare), "la setare, `sectiune` e una din: " + kNumele)
            << caz.op;
        EXPECT_EQ(schimbare.sectiune, caz.sectiune);
        EXPECT_EQ(schimbare.actiune, caz.actiune);
        EXPECT_EQ(schimbare.etaj, 5) << "nothing else is written";
        EXPECT_TRUE(schimbare.descriere.empty());
        EXPECT_EQ(setari::AplicaOperatiaSetare(Json(caz.op), schimbare), "secțiune necunoscută");
    }
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::CitesteSetarileEtajelor), 0);
}

// Before the section's propose, the current story goes into the record; a host that gives no story settings
// leaves it as it was, and the section is asked all the same.
TEST(OperatiaSetare, EtajulCurentInainteaSectiunii) {
    Casa c;
    simulata::Model model = c.gazda.Modelul();
    model.etaj_curent = 1;
    c.gazda.DeschideModelul(std::move(model));
    const rapidjson::Document op = Json(R"({"tip":"setare","sectiune":"suprascrieri","actiune":"creeaza"})");
    const std::string fara_nume = "la suprascrieri dai `nume`";

    setari::SchimbareSetare schimbare;
    EXPECT_EQ(setari::PropuneOperatiaSetare(op, schimbare), fara_nume);
    EXPECT_EQ(schimbare.sectiune, "suprascrieri");
    EXPECT_EQ(schimbare.actiune, "creeaza");
    EXPECT_EQ(schimbare.etaj, 1);

    c.gazda.ImpuneCodul(api::IdOperatie::CitesteSetarileEtajelor, 1, api::kRefuzat);
    setari::SchimbareSetare refuzat;
    refuzat.etaj = -3;
    EXPECT_EQ(setari::PropuneOperatiaSetare(op, refuzat), fara_nume);
    EXPECT_EQ(refuzat.etaj, -3);
    EXPECT_EQ(setari::AplicaOperatiaSetare(op, refuzat),
              "la suprascrieri, `actiune` e creeaza_combinatie, modifica_combinatie, sterge_combinatie, "
              "copiaza_regula, modifica_regula sau sterge_regula");
}

// The attribute sections choose their action from one table. An action none of them has, on a name the project
// lacks, hears of the name first; on one it has, the section's sentence of actions; and the apply step, run in an
// undo step of its own, refuses it the same and writes nothing (it used to rename the attribute).
TEST(OperatiaSetare, AtributeleRefuzaActiuneaNecunoscuta) {
    Casa c;
    const std::string inainte = teste::ModelulSalvat(c.gazda.Modelul());
    const struct {
        const char* sectiune;
        const char* nume;
        const char* fel;
        const char* actiuni;
    } cazuri[] = {
        {"hasuri", "Beton", "hașura",
         "la hașuri, `actiune` e copiaza, modifica sau sterge (o hașură nouă = copia uneia existente)"},
        {"suprafete", "Gresie gri", "suprafața", "la suprafețe, `actiune` e creeaza, modifica sau sterge"},
        {"materiale", "Tencuială", "materialul", "la materiale, `actiune` e creeaza, modifica sau sterge"},
        {"compozite", "Planșeu 20", "compozitul", "la compozite, `actiune` e creeaza, modifica sau sterge"},
        {"profile", "Grindă IPE 200", "profilul", "la profile, `actiune` e copiaza, modifica sau sterge"},
    };
    for (const auto& caz : cazuri) {
        const auto op = [&](const std::string& nume) {
            return Json(teste::Setare(caz.sectiune, "redenumeste", R"("nume":")" + nume + R"(","nume_nou":"Alt nume")"));
        };
        setari::SchimbareSetare lipsa;
        EXPECT_EQ(setari::PropuneOperatiaSetare(op("Nu este"), lipsa), std::string("nu există ") + caz.fel + " „Nu este”");
        setari::SchimbareSetare are;
        EXPECT_EQ(setari::PropuneOperatiaSetare(op(caz.nume), are), caz.actiuni);
        std::string aplicat;
        c.InPas([&] {
            aplicat = setari::AplicaOperatiaSetare(op(caz.nume), are);
            return NoError;
        });
        EXPECT_EQ(aplicat, caz.actiuni);
    }
    EXPECT_EQ(teste::ModelulSalvat(c.gazda.Modelul()), inainte);
}

}  // namespace

#include <gtest/gtest.h>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelMemorie.hpp"
#include "Comun/Gazda/Campuri.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"

namespace {

using simulata::TipAtribut;

// Building materials 1 and 2, composite 1 of two skins (2 cm of 1, 20 cm of 2, the core), layers 2 (a wall's), 3
// and 4.
simulata::Model CuCompozit() {
    simulata::Model model = simulata::ProiectNou();
    auto atribut = [&](TipAtribut tip, int index, const char16_t* nume, const char* campuri = "") {
        teste::PuneCampurile(model.atribute.emplace_back(simulata::Atribut{tip, index, GS::UniString(nume), {}, {}, {}, {}}),
                             campuri);
    };
    atribut(TipAtribut::Strat, 2, u"Pereti");
    atribut(TipAtribut::Strat, 3, u"Mobilier");
    atribut(TipAtribut::Strat, 4, u"Cote");
    atribut(TipAtribut::Compozit, 1, u"Perete 22",
            R"({"straturi":[{"material":1,"grosime_m":0.02,"miez":false},{"material":2,"grosime_m":0.2,"miez":true}],)"
            R"("utilizare":["pereti"]})");
    atribut(TipAtribut::Material, 1, u"Tencuiala");
    atribut(TipAtribut::Material, 2, u"Caramida");
    simulata::Element perete;
    perete.guid.DinText("00000000-0000-0000-0000-0000000000a1");
    perete.strat = 2;
    model.elemente.Adauga(perete);
    return model;
}

TEST(Atribute, DefinitiileCompozituluiInBlocuriAleGazdei) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(CuCompozit());
    API_AttributeDefExt definitii;
    ASSERT_EQ(api::DefinitiileAtributului(API_CompWallID, 1, &definitii), NoError);
    ASSERT_EQ(definitii.skinCount, 2);
    const auto* piei = reinterpret_cast<const API_CWallComponent*>(*definitii.cwall_compItems);
    EXPECT_EQ(piei[1].buildingMaterial, 2);
    EXPECT_DOUBLE_EQ(piei[1].fillThick, 0.2);
    // Handed out and not released: the host counts them, the skins' and the separator lines'.
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 2u);
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&definitii), NoError);
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
    EXPECT_EQ(definitii.cwall_compItems, nullptr);

    // A layer has none; an index that does not exist is refused.
    ASSERT_EQ(api::DefinitiileAtributului(API_LayerID, 2, &definitii), NoError);
    EXPECT_EQ(definitii.cwall_compItems, nullptr);
    EXPECT_EQ(api::DefinitiileAtributului(API_CompWallID, 9, &definitii), api::kIdGresit);
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
}

TEST(Atribute, CompozitSchimbatSiCreatCuDefinitii) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(CuCompozit());
    API_AttributeDefExt definitii;
    ASSERT_EQ(api::DefinitiileAtributului(API_CompWallID, 1, &definitii), NoError);
    auto* piei = reinterpret_cast<API_CWallComponent*>(*definitii.cwall_compItems);
    GS::UniString nume;
    API_Attribute atribut;
    atribut.header.typeID = API_CompWallID;
    atribut.header.index = 1;
    atribut.header.uniStringNamePtr = &nume;
    ASSERT_EQ(api::CitesteAtributul(&atribut), NoError);
    atribut.header.uniStringNamePtr = nullptr;

    // Refused: outside a step, a thickness of 0, a building material that does not exist.
    piei[0].fillThick = 0.05;
    EXPECT_EQ(api::SchimbaAtributulCuDefinitii(&atribut, &definitii), api::kInAfaraPasului);
    piei[1].fillThick = 0.0;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaAtributulCuDefinitii(&atribut, &definitii); }),
              api::kParametriGresiti);
    piei[1].fillThick = 0.25;
    piei[1].buildingMaterial = 7;
    EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaAtributulCuDefinitii(&atribut, &definitii); }),
              api::kIdGresit);
    piei[1].buildingMaterial = 1;
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaAtributulCuDefinitii(&atribut, &definitii); }), NoError);
    // The skins' other members and the composite's other fields stay.
    EXPECT_EQ(teste::Campurile(*simulata::CautaAtributul(gazda.Modelul(), TipAtribut::Compozit, 1)),
              R"({"straturi":[{"material":1,"grosime_m":0.05,"miez":false},{"material":1,"grosime_m":0.25,"miez":true}],)"
              R"("utilizare":["pereti"]})");

    // A new one from the same record and data, under a new name.
    nume = GS::UniString(u"Perete 30");
    atribut.header.index = 0;
    atribut.header.uniStringNamePtr = &nume;
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaAtributulCuDefinitii(&atribut, &definitii); }), NoError);
    EXPECT_EQ(atribut.header.index, 2);
    EXPECT_EQ(teste::Campurile(*simulata::CautaAtributul(gazda.Modelul(), TipAtribut::Compozit, 2)),
              R"({"straturi":[{"material":1,"grosime_m":0.05,"miez":false},{"material":1,"grosime_m":0.25,"miez":true}],)"
              R"("utilizare":["pereti"]})");
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&definitii), NoError);
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
}

TEST(Atribute, StergereaUneiListeDeIndici) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(CuCompozit());
    const simulata::Model inceput = gazda.Modelul();  // as the host opened it
    auto sterge = [](API_AttrTypeID tip, API_ListaIndiciAtribute indici) {
        return teste::PasAnulabil([&] { return api::StergeAtributele(tip, &indici); });
    };
    // All or none: each case leaves every attribute in place.
    const struct {
        API_AttrTypeID tip;
        API_ListaIndiciAtribute indici;
        GSErrCode cod;
    } refuzuri[] = {
        {API_LayerID, {3, api::kStratulGazdei}, api::kRefuzat},  // the host's own layer
        {API_LayerID, {3, 9}, api::kIdGresit},                  // no such index
        {API_BuildingMaterialID, {1, 2}, api::kRefuzat},       // every one, while a composite's skins hold them
        {API_LayerID, {}, api::kParametriGresiti},
    };
    for (const auto& caz : refuzuri) {
        EXPECT_EQ(sterge(caz.tip, caz.indici), caz.cod) << caz.indici.size();
        EXPECT_TRUE(gazda.Modelul() == inceput);
    }
    const API_ListaIndiciAtribute doua = {3, 4};
    EXPECT_EQ(api::StergeAtributele(API_LayerID, &doua), api::kInAfaraPasului);
    gazda.ImpuneCodul(api::IdOperatie::StergeAtributele, 1, api::kRefuzat);
    EXPECT_EQ(sterge(API_LayerID, doua), api::kRefuzat);
    EXPECT_TRUE(gazda.Modelul() == inceput);

    ASSERT_EQ(sterge(API_LayerID, doua), NoError);
    EXPECT_EQ(simulata::CautaAtributul(gazda.Modelul(), TipAtribut::Strat, 3), nullptr);
    EXPECT_EQ(simulata::CautaAtributul(gazda.Modelul(), TipAtribut::Strat, 4), nullptr);
    EXPECT_NE(simulata::CautaAtributul(gazda.Modelul(), TipAtribut::Strat, 2), nullptr);
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_TRUE(gazda.Modelul() == inceput);

    // A wall's layer goes with the wall; Undo brings both back.
    ASSERT_EQ(sterge(API_LayerID, {2}), NoError);
    EXPECT_EQ(gazda.Modelul().elemente.Numar(), 0u);
    EXPECT_TRUE(gazda.Anuleaza());
    EXPECT_TRUE(gazda.Modelul() == inceput);
}

// A new layer takes the index after the last; with the last deleted, the next new one takes that index again but a
// GUID of its own, the one its record comes back with.
TEST(Atribute, StratNouPeIndexulUnuiStersAreAltGuid) {
    teste::Proba proba;
    proba.gazda.DeschideModelul(CuCompozit());
    const auto creeaza = [](const char16_t* nume) {
        GS::UniString numele(nume);
        API_Attribute strat;
        strat.header.typeID = API_LayerID;
        strat.header.uniStringNamePtr = &numele;
        EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaAtributul(&strat); }), NoError);
        API_Attribute citit;
        citit.header.typeID = API_LayerID;
        citit.header.index = strat.header.index;
        EXPECT_EQ(api::CitesteAtributul(&citit), NoError);
        EXPECT_EQ(citit.header.guid, strat.header.guid);
        EXPECT_FALSE(strat.header.guid.IsNull());
        return strat.header;
    };
    const API_Attr_Head primul = creeaza(u"Temporar");
    EXPECT_EQ(primul.index, 5);
    const API_ListaIndiciAtribute sters = {primul.index};
    ASSERT_EQ(teste::PasAnulabil([&] { return api::StergeAtributele(API_LayerID, &sters); }), NoError);
    const API_Attr_Head al_doilea = creeaza(u"Temporar");
    EXPECT_EQ(al_doilea.index, primul.index);
    EXPECT_NE(al_doilea.guid, primul.guid);
}

}  // namespace

// What a new or renamed attribute's name is checked against, through steps, renames, failed steps and Undo: the
// host keeps the names it has seen between calls, so each of these must leave it with the project's names.
#include <gtest/gtest.h>

#include <string>

#include "Api/ApelAtribute.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"

namespace {

using simulata::TipAtribut;

simulata::Model CuStraturi() {
    simulata::Model model = simulata::ProiectNou();
    model.atribute.push_back({TipAtribut::Strat, 2, GS::UniString(u"Pereti"), {}, {}, {}, {}});
    model.atribute.push_back({TipAtribut::Strat, 3, GS::UniString(u"Mobilier"), {}, {}, {}, {}});
    model.atribute.push_back({TipAtribut::Material, 1, GS::UniString(u"Caramida"), {}, {}, {}, {}});
    return model;
}

// A new attribute of that type and name: the host's answer, and the new index in `index`.
GSErrCode Creeaza(API_AttrTypeID tip, const char16_t* nume, int* index = nullptr) {
    const GS::UniString numele(nume);
    API_Attribute atribut;
    atribut.header.typeID = tip;
    atribut.header.uniStringNamePtr = const_cast<GS::UniString*>(&numele);
    const GSErrCode cod = api::CreeazaAtributul(&atribut);
    if (index != nullptr) *index = atribut.header.index;
    return cod;
}

GSErrCode Redenumeste(API_AttrTypeID tip, int index, const char16_t* nume) {
    GS::UniString numele(nume);
    API_Attribute atribut;
    atribut.header.typeID = tip;
    atribut.header.index = index;
    if (const GSErrCode cod = api::CitesteAtributul(&atribut); cod != NoError) return cod;
    atribut.header.uniStringNamePtr = &numele;
    return api::SchimbaAtributul(&atribut);
}

TEST(NumeleAtributelor, CrearileSiRedenumirileVadNumeleProiectului) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(CuStraturi());
    ASSERT_EQ(teste::PasAnulabil([&] {
                  int index = 0;
                  EXPECT_EQ(Creeaza(API_LayerID, u"Nou", &index), NoError);
                  EXPECT_EQ(index, 4);
                  // The name just made, in another case, and a name of another type's: as the host compares them.
                  EXPECT_EQ(Creeaza(API_LayerID, u"NOU"), api::kNumeFolosit);
                  EXPECT_EQ(Creeaza(API_LayerID, u"caramida", &index), NoError);
                  EXPECT_EQ(index, 5);
                  // A rename frees the old name and takes the new one; an attribute may take its own in another case.
                  EXPECT_EQ(Redenumeste(API_LayerID, 2, u"Ziduri"), NoError);
                  EXPECT_EQ(Creeaza(API_LayerID, u"pereti", &index), NoError);
                  EXPECT_EQ(index, 6);
                  EXPECT_EQ(Creeaza(API_LayerID, u"ZIDURI"), api::kNumeFolosit);
                  EXPECT_EQ(Redenumeste(API_LayerID, 3, u"ziduri"), api::kNumeFolosit);
                  EXPECT_EQ(Redenumeste(API_LayerID, 2, u"ZIDURI"), NoError);
                  return NoError;
              }),
              NoError);
    // A failed step takes back what it made, its names with it.
    EXPECT_EQ(teste::PasAnulabil([&] {
                  EXPECT_EQ(Creeaza(API_LayerID, u"Temporar"), NoError);
                  return api::kRefuzat;
              }),
              api::kRefuzat);
    // Undo gives the project's names and indices back: what the step made is free again, at the same index.
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(teste::PasAnulabil([&] {
                  int index = 0;
                  EXPECT_EQ(Creeaza(API_LayerID, u"temporar", &index), NoError);
                  EXPECT_EQ(index, 4);
                  EXPECT_EQ(Creeaza(API_LayerID, u"Nou", &index), NoError);
                  EXPECT_EQ(index, 5);
                  EXPECT_EQ(Creeaza(API_LayerID, u"pereti"), api::kNumeFolosit);
                  return NoError;
              }),
              NoError);
}

// A step that made many layers, renamed attributes of two types and deleted layers: Undo gives the list back as
// it was, attribute for attribute and in the host's order.
TEST(NumeleAtributelor, AnulareaDaInapoiListaIntocmai) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(CuStraturi());
    const std::vector<simulata::Atribut> inainte = gazda.Modelul().atribute;
    ASSERT_EQ(teste::PasAnulabil([&] {
                  for (int i = 0; i < 300; ++i) {
                      const std::u16string nume = u"Strat " + std::u16string(1, char16_t(u'A' + i % 26)) +
                                                  GS::UniString::DinUtf8(std::to_string(i)).Unitati();
                      if (Creeaza(API_LayerID, nume.c_str()) != NoError) return api::kEroareGenerala;
                  }
                  EXPECT_EQ(Redenumeste(API_LayerID, 2, u"Ziduri"), NoError);
                  EXPECT_EQ(Redenumeste(API_BuildingMaterialID, 1, u"Caramida plina"), NoError);
                  const API_ListaIndiciAtribute sterse{3, 100};
                  return api::StergeAtributele(API_LayerID, &sterse);
              }),
              NoError);
    ASSERT_NE(gazda.Modelul().atribute, inainte);
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(gazda.Modelul().atribute, inainte);
}

}  // namespace

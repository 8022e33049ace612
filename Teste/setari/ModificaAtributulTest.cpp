// Changing an attribute through one edit, and deleting one, with the real add-on in the stand-in host and the
// sample house.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CasaCuPas.hpp"
#include "setari/atribute/ModificaAtributul.hpp"

namespace {

using Casa = teste::CasaCuPas;

int Scrieri(const Casa& c) {
    return c.gazda.NumarApeluri(api::IdOperatie::CreeazaAtributulCuDefinitii) +
           c.gazda.NumarApeluri(api::IdOperatie::SchimbaAtributulCuDefinitii);
}

// An attribute the host will not give: its code, and nothing asked further.
TEST(ModificaAtributul, AtributulNecititNuSeAtinge) {
    Casa c;
    std::string rezultat;
    bool editat = false;
    c.InPas([&] {
        rezultat = setari::ModificaAtributul(API_FilltypeID, 9999, false, "X", [&](API_Attribute&, API_AttributeDefExt&) {
            editat = true;
            return std::string();
        });
        return NoError;
    });
    EXPECT_EQ(rezultat.rfind("Archicad n-a dat atributul (cod -", 0), 0u) << rezultat;
    EXPECT_FALSE(editat);
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::DefinitiileAtributului), 0);
    EXPECT_EQ(Scrieri(c), 0);
}

// The edit sees the record as it will be written (the new name; for a new attribute no index and no GUID); its
// error, or its exception, writes nothing and leaves no host block behind.
TEST(ModificaAtributul, EditareaRefuzataNuScrieNimic) {
    Casa c;
    for (const bool nou : {false, true}) {
        std::string nume;
        API_AttributeIndex index = -1;
        bool guid_nul = false;
        std::string rezultat;
        c.InPas([&] {
            rezultat = setari::ModificaAtributul(API_FilltypeID, 1, nou, "Hașură nouă",
                                                 [&](API_Attribute& atribut, API_AttributeDefExt&) {
                                                     nume = atribut.header.uniStringNamePtr->InUtf8();
                                                     index = atribut.header.index;
                                                     guid_nul = atribut.header.guid.IsNull();
                                                     return std::string("nu se poate");
                                                 });
            return NoError;
        });
        EXPECT_EQ(rezultat, "nu se poate");
        EXPECT_EQ(nume, "Hașură nouă");
        EXPECT_EQ(index, nou ? 0 : 1);
        EXPECT_TRUE(guid_nul || !nou);
    }
    EXPECT_THROW(setari::ModificaAtributul(API_FilltypeID, 1, false, "",
                                           [](API_Attribute&, API_AttributeDefExt&) -> std::string {
                                               throw std::runtime_error("editare");
                                           }),
                 std::runtime_error);
    EXPECT_EQ(Scrieri(c), 0);
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

const simulata::Atribut* AtributulNumit(const Casa& c, simulata::TipAtribut tip, const std::string& nume) {
    for (const simulata::Atribut& atribut : c.gazda.Modelul().atribute)
        if (atribut.tip == tip && atribut.nume.InUtf8() == nume) return &atribut;
    return nullptr;
}

// A copy under a new name is made from the old one's record and data, skins included; the old one is left as it
// was, and the host's blocks are given back once.
TEST(ModificaAtributul, CopiaSubNumeNouIaDateleCeluiVechi) {
    Casa c;
    const simulata::Atribut vechi = *AtributulNumit(c, simulata::TipAtribut::Compozit, "Perete exterior 30");
    std::int32_t straturi = -1;
    std::string rezultat = "?";
    EXPECT_EQ(c.InPas([&] {
        rezultat = setari::ModificaAtributul(API_CompWallID, vechi.index, true, "Perete exterior 40",
                                             [&](API_Attribute&, API_AttributeDefExt& definitii) {
                                                 straturi = definitii.skinCount;
                                                 return std::string();
                                             });
        return NoError;
    }),
              NoError);
    EXPECT_EQ(rezultat, "");
    EXPECT_EQ(straturi, 4);  // the composite's four skins, as the host handed them out
    const simulata::Atribut* copie = AtributulNumit(c, simulata::TipAtribut::Compozit, "Perete exterior 40");
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(copie->index, vechi.index);
    EXPECT_EQ(*AtributulNumit(c, simulata::TipAtribut::Compozit, "Perete exterior 30"), vechi);
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::ElibereazaDefinitiileAtributului), 1);
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);

    // An edit that refuses, after the data was handed out: nothing written, the data given back.
    c.InPas([&] {
        rezultat = setari::ModificaAtributul(API_CompWallID, vechi.index, false, "",
                                             [](API_Attribute&, API_AttributeDefExt&) { return std::string("nu"); });
        return NoError;
    });
    EXPECT_EQ(rezultat, "nu");
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::SchimbaAtributulCuDefinitii), 0);
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::ElibereazaDefinitiileAtributului), 2);
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

// A deletion hands the host the one index of the header, and gives back its code.
TEST(StergeAtributele, UnIndexCuCodulGazdei) {
    Casa c;
    API_Attr_Head lemn;
    lemn.typeID = API_FilltypeID;
    lemn.index = AtributulNumit(c, simulata::TipAtribut::Hasura, "Lemn")->index;
    GSErrCode cod = -1;
    c.InPas([&] {
        cod = setari::StergeAtributele(lemn);
        return NoError;
    });
    EXPECT_EQ(cod, NoError);
    EXPECT_EQ(AtributulNumit(c, simulata::TipAtribut::Hasura, "Lemn"), nullptr);
    EXPECT_NE(AtributulNumit(c, simulata::TipAtribut::Hasura, "Beton"), nullptr);
    API_Attr_Head absent = lemn;
    absent.index = 9999;
    c.InPas([&] {
        cod = setari::StergeAtributele(absent);
        return NoError;
    });
    EXPECT_NE(cod, NoError);
}

}  // namespace

// Changing an attribute through one edit, and deleting one, with the real add-on in the stand-in host and the
// sample house.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CasaCuPas.hpp"
#include "setari/ModificaAtributul.hpp"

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

}  // namespace

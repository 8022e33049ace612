// The definition data of each attribute type in the sample house: handed out in host blocks, taken back with a
// new or changed attribute, kept by the project file and by Undo; deletions with their effects on the model; a
// layer combination's table applied; the host's 8-bit code page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelMemorie.hpp"
#include "Comun/Gazda/Campuri.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Api/GS/UniString.hpp"
#include "Proba.hpp"
#include "CasaProbei.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using simulata::TipAtribut;

class DefinitiiAtribute : public ::testing::Test {
protected:
    DefinitiiAtribute() { teste::DeschideCasa(proba_.gazda); }
    simulata::Gazda& Gazda() { return proba_.gazda; }
    const simulata::Atribut& Atributul(TipAtribut tip, int index) {
        const simulata::Atribut* a = simulata::CautaAtributul(Gazda().Modelul(), tip, index);
        EXPECT_NE(a, nullptr);
        static const simulata::Atribut kNiciunul;
        return a != nullptr ? *a : kNiciunul;
    }
    API_Attribute Citit(API_AttrTypeID tip, int index, GS::UniString* nume = nullptr) {
        API_Attribute a;
        a.header.typeID = tip;
        a.header.index = index;
        a.header.uniStringNamePtr = nume;
        EXPECT_EQ(api::CitesteAtributul(&a), NoError);
        a.header.uniStringNamePtr = nullptr;
        return a;
    }
    teste::Proba proba_;
};

TEST_F(DefinitiiAtribute, FiecareTipInBlocurileGazdei) {
    API_AttributeDefExt d;
    // The combination's table, every layer of the house.
    ASSERT_EQ(api::DefinitiileAtributului(API_LayerCombID, 1, &d), NoError);
    ASSERT_NE(d.layer_statItems, nullptr);
    EXPECT_EQ(d.layer_statItems->GetSize(), 10u);
    EXPECT_EQ(d.layer_statItems->GetPtr(9)->lFlags, APILay_Hidden);
    EXPECT_EQ(d.layer_statItems->GetPtr(10)->lFlags, 0u);  // the house's combination locks nothing
    EXPECT_EQ(d.layer_statItems->GetPtr(2)->conClassId, 1);
    EXPECT_EQ(Citit(API_LayerCombID, 1).layerComb.lNumb, 10);
    EXPECT_EQ(Gazda().BlocuriNeeliberate(), 1u);
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&d), NoError);
    EXPECT_EQ(Gazda().BlocuriNeeliberate(), 0u);
    EXPECT_EQ(d.layer_statItems, nullptr);

    // The pen set's five pens, descriptions in the code page: "ț" has no byte there and becomes "ţ" (0xFE).
    ASSERT_EQ(api::DefinitiileAtributului(API_PenTableID, 1, &d), NoError);
    ASSERT_EQ(api::NumarInBloc(d.penItems, sizeof(API_Pen)), 5u);
    const auto* pens = reinterpret_cast<const API_Pen*>(*d.penItems);
    EXPECT_EQ(pens[4].index, 5);
    EXPECT_DOUBLE_EQ(pens[4].width, 0.35);
    EXPECT_NEAR(pens[4].rgb.f_red, 0xD2 / 255.0, 1e-12);
    EXPECT_STREQ(pens[0].description, "contur sub\xFEire");
    const API_Attribute set = Citit(API_PenTableID, 1);
    EXPECT_TRUE(set.penTable.inEffectForModel);
    EXPECT_TRUE(set.penTable.inEffectForLayout);
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&d), NoError);

    // The dashed line's dashes, a solid line's none.
    ASSERT_EQ(api::DefinitiileAtributului(API_LinetypeID, 3, &d), NoError);
    const API_Attribute ax = Citit(API_LinetypeID, 3);
    EXPECT_EQ(ax.linetype.type, APILine_DashedLine);
    ASSERT_EQ(ax.linetype.nItems, 2);
    EXPECT_DOUBLE_EQ(ax.linetype.period, 8.5);
    const auto* liniute = reinterpret_cast<const API_DashItems*>(*d.ltype_dashItems);
    EXPECT_DOUBLE_EQ(liniute[1].dash, 0.5);
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&d), NoError);
    ASSERT_EQ(api::DefinitiileAtributului(API_LinetypeID, 1, &d), NoError);
    EXPECT_EQ(d.ltype_dashItems, nullptr);
    EXPECT_EQ(Citit(API_LinetypeID, 1).linetype.type, APILine_SolidLine);

    // A vector fill's lines (none in the house's), its kind in the record.
    ASSERT_EQ(api::DefinitiileAtributului(API_FilltypeID, 2, &d), NoError);
    EXPECT_EQ(d.fill_lineItems, nullptr);
    EXPECT_EQ(Citit(API_FilltypeID, 2).filltype.subType, 0);
    EXPECT_EQ(Citit(API_FilltypeID, 1).filltype.subType, 2);
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&d), NoError);

    // A table the caller made is not the host's to give back.
    API_TabelStariStraturi propriu;
    d.layer_statItems = &propriu;
    EXPECT_EQ(api::ElibereazaDefinitiileAtributului(&d), api::kIdGresit);
    EXPECT_EQ(Gazda().BlocuriNeeliberate(), 0u);
}

// Memory short at the first allocation: the operation fails and leaves nothing allocated.
TEST_F(DefinitiiAtribute, AlocareaRefuzataNuLasaBlocuri) {
    {
        // A pattern for the house's third fill, so that it has data to hand out.
        simulata::Model model = Gazda().Modelul();
        simulata::CautaAtributul(model, simulata::TipAtribut::Hasura, 3)
            ->tipizate.Ale<simulata::atribute::CampuriTipHasura>()
            .lungimi = simulata::Numere{0.5, 0.25};
        Gazda().DeschideModelul(model);
    }
    const struct {
        API_AttrTypeID tip;
        int index;
    } cazuri[] = {{API_LayerCombID, 1}, {API_PenTableID, 1}, {API_LinetypeID, 2}, {API_FilltypeID, 3}};
    for (const auto& caz : cazuri) {
        API_AttributeDefExt d;
        Gazda().EsueazaAlocarea(1);
        EXPECT_EQ(api::DefinitiileAtributului(caz.tip, caz.index, &d), api::kFaraMemorie) << caz.tip;
        EXPECT_EQ(Gazda().BlocuriNeeliberate(), 0u);
    }
}

// A copy of each kind made from what the host handed out, and a change of one: the project keeps them, the file
// saves them, Undo takes them back.
TEST_F(DefinitiiAtribute, CopiiSiSchimbariCuDefinitii) {
    const simulata::Model inceput = Gazda().Modelul();
    auto copie = [&](API_AttrTypeID tip, int index, const char16_t* nume, auto editare) {
        API_AttributeDefExt d;
        EXPECT_EQ(api::DefinitiileAtributului(tip, index, &d), NoError);
        API_Attribute a = Citit(tip, index);
        GS::UniString numele(nume);
        a.header.index = 0;
        a.header.uniStringNamePtr = &numele;
        editare(a, d);
        const GSErrCode cod = teste::PasAnulabil([&] { return api::CreeazaAtributulCuDefinitii(&a, &d); });
        EXPECT_EQ(api::ElibereazaDefinitiileAtributului(&d), NoError);
        return cod == NoError ? a.header.index : -static_cast<int>(cod);
    };
    // Pens: one width, one description with a letter the code page lacks ("ș" goes to "ş").
    const int set = copie(API_PenTableID, 1, u"Creioane PDF", [](API_Attribute& a, API_AttributeDefExt& d) {
        auto* pens = reinterpret_cast<API_Pen*>(*d.penItems);
        pens[0].width = 0.25;
        std::strcpy(pens[1].description, "ax \xBA\x80");
        a.penTable = {};
    });
    ASSERT_EQ(set, 2);
    EXPECT_EQ(teste::Campurile(Atributul(TipAtribut::SetCreioane, 2)),
              R"({"creioane":[{"index":1,"culoare":"#000000","grosime_mm":0.25,"descriere":"contur subţire"},)"
              R"({"index":2,"culoare":"#000000","grosime_mm":0.25,"descriere":"ax ş€"},{"index":3,"culoare":"#000000","grosime_mm":0.5,"descriere":"secţiune pereţi"},)"
              R"({"index":4,"culoare":"#7F7F7F","grosime_mm":0.18,"descriere":"mobilier"},{"index":5,"culoare":"#D22B2B","grosime_mm":0.35,"descriere":"limită proprietate"}]})");
    // A fill copied keeps its pattern, with the kind the record gives.
    const int hasura = copie(API_FilltypeID, 2, u"Beton 2", [](API_Attribute& a, API_AttributeDefExt&) {
        a.header.flags = APIFill_ForWalls;
        a.filltype.percentFill = true;
    });
    ASSERT_EQ(hasura, 6);
    EXPECT_EQ(teste::Campurile(Atributul(TipAtribut::Hasura, 6)), R"({"fel":"vectoriala","procent":true})");
    EXPECT_EQ(Atributul(TipAtribut::Hasura, 6).flaguri.biti, APIFill_ForWalls);
    // A line type given new dashes.
    const int linie = copie(API_LinetypeID, 2, u"Întreruptă 2-1", [](API_Attribute& a, API_AttributeDefExt& d) {
        const API_DashItems noi[2] = {{2.0, 1.0}, {0.5, 1.0}};
        ASSERT_EQ(api::ElibereazaManer(d.ltype_dashItems), NoError);
        GSHandle bloc = nullptr;
        ASSERT_EQ(api::AlocaManer(sizeof noi, &bloc), NoError);
        std::memcpy(*bloc, noi, sizeof noi);
        d.ltype_dashItems = bloc;
        a.linetype.nItems = 2;
        a.linetype.period = 4.5;
        a.header.flags = APILine_FixScale;
    });
    EXPECT_EQ(linie, 4);
    EXPECT_EQ(teste::Campurile(Atributul(TipAtribut::Linie, 4)),
              R"({"fel":"intrerupta","scara_de_definire":1.0,"segmente_mm":[2.0,1.0,0.5,1.0],"perioada":4.5})");
    // Refusals: a dash and gap both zero, a count the block does not hold, a pen out of range.
    EXPECT_EQ(copie(API_LinetypeID, 2, u"Rea", [](API_Attribute& a, API_AttributeDefExt&) { a.linetype.nItems = 3; }),
              -static_cast<int>(api::kParametriGresiti));
    EXPECT_EQ(copie(API_PenTableID, 1, u"Rau", [](API_Attribute&, API_AttributeDefExt& d) {
                  reinterpret_cast<API_Pen*>(*d.penItems)[0].width = 5.5;
              }),
              -static_cast<int>(api::kParametriGresiti));
    // The same name in other letter case is taken.
    EXPECT_EQ(copie(API_FilltypeID, 2, u"BETON 2", [](API_Attribute&, API_AttributeDefExt&) {}),
              -static_cast<int>(api::kNumeFolosit));

    // Saved and read back as made.
    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(Gazda().Modelul(), text, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    EXPECT_TRUE(citit.atribute == Gazda().Modelul().atribute);
    while (Gazda().Anuleaza()) {}
    EXPECT_TRUE(Gazda().Modelul() == inceput);
}

// What a deletion takes with it, and what the host refuses to delete; every refusal leaves the model whole.
TEST_F(DefinitiiAtribute, StergerileSiUrmarileLor) {
    {
        simulata::Model model = Gazda().Modelul();
        model.elemente.Gaseste(teste::G("4F014A53-08E7-5B23-AFBC-A1879DE317B9"))
            ->tipizate.Ale<simulata::CampuriPolilinie>().tip_linie = 3;
        Gazda().DeschideModelul(model);
    }
    const simulata::Model inceput = Gazda().Modelul();
    auto sterge = [](API_AttrTypeID tip, API_AttributeIndex index) {
        const API_ListaIndiciAtribute indici{index};
        return teste::PasAnulabil([&] { return api::StergeAtributele(tip, &indici); });
    };
    const struct {
        API_AttrTypeID tip;
        API_AttributeIndex index;
    } refuzuri[] = {
        {API_LayerID, 1},     // the host's own layer
        {API_LinetypeID, 1},  // the first line type and fill: what the others fall back to
        {API_FilltypeID, 1},
        {API_PenTableID, 1},  // in effect
    };
    for (const auto& caz : refuzuri) {
        EXPECT_EQ(sterge(caz.tip, caz.index), api::kRefuzat) << caz.tip;
        EXPECT_TRUE(Gazda().Modelul() == inceput);
    }

    // "Scări": its stair and railing go, and the stair tool's default moves to the host's own layer.
    ASSERT_EQ(sterge(API_LayerID, 8), NoError);
    for (const simulata::Element& e : Gazda().Modelul().elemente) EXPECT_NE(e.strat, 8);
    EXPECT_EQ(Gazda().Modelul().elemente.Numar(), inceput.elemente.Numar() - 2);
    for (const simulata::Element& e : Gazda().Modelul().implicite) EXPECT_NE(e.strat, 8);
    // A wall's layer: the wall goes with its doors and windows.
    ASSERT_EQ(sterge(API_LayerID, 2), NoError);
    for (const simulata::Element& e : Gazda().Modelul().elemente) {
        EXPECT_NE(e.strat, 2);
        if (!e.proprietar.IsNull()) {
            EXPECT_NE(Gazda().Modelul().elemente.Gaseste(e.proprietar), nullptr);
        }
    }
    // A line type and a fill in use: their elements take the first ones.
    const GS::Guid polilinie = teste::G("4F014A53-08E7-5B23-AFBC-A1879DE317B9");
    const GS::Guid hasura = teste::G("5A1C0004-7E11-5C0A-8A00-00000000C004");
    ASSERT_EQ(sterge(API_LinetypeID, 3), NoError);
    ASSERT_EQ(sterge(API_FilltypeID, 2), NoError);
    EXPECT_EQ(teste::InModel(Gazda(), polilinie).tipizate.Ale<simulata::CampuriPolilinie>().tip_linie, 1);
    EXPECT_EQ(teste::InModel(Gazda(), hasura).tipizate.Ale<simulata::CampuriHasura>().hasura, 1);
    EXPECT_EQ(simulata::CautaAtributul(Gazda().Modelul(), TipAtribut::Hasura, 2), nullptr);
    while (Gazda().Anuleaza()) {}
    EXPECT_TRUE(Gazda().Modelul() == inceput);
}

// A zone category's code, colour and stamp with its parameters, a surface's look and texture, a profile's usages:
// written back as read they leave the project byte for byte; changed, the project keeps what changed; what the
// host would not keep is refused.
TEST_F(DefinitiiAtribute, CategoriiSuprafeteSiProfile) {
    const simulata::Model inceput = Gazda().Modelul();
    const API_Attribute zi = Citit(API_ZoneCatID, 1);
    EXPECT_EQ(std::u16string(zi.zoneCat.catCode), u"ZI");
    EXPECT_EQ(std::u16string(zi.zoneCat.stampName), u"Ștampilă zonă 28");
    EXPECT_NEAR(zi.zoneCat.rgb.f_red, 0xF2 / 255.0, 1e-12);
    const API_Attribute beton = Citit(API_MaterialID, 2);
    EXPECT_EQ(std::u16string(beton.material.textureName), u"Beton cofrat");
    EXPECT_EQ(beton.material.shine, 800);
    EXPECT_EQ(beton.material.transpPc, 0);
    const API_Attribute grinda = Citit(API_ProfileID, 1);
    EXPECT_TRUE(grinda.profile.beamType && grinda.profile.coluType);
    EXPECT_FALSE(grinda.profile.wallType || grinda.profile.handrailType || grinda.profile.otherGDLObjectType);

    auto scrie = [&](API_Attribute a, const API_AttributeDefExt* d) {
        return teste::PasAnulabil([&] { return api::SchimbaAtributulCuDefinitii(&a, d); });
    };
    API_AttributeDefExt d;
    ASSERT_EQ(api::DefinitiileAtributului(API_ZoneCatID, 1, &d), NoError);
    ASSERT_NE(d.zone_addParItems, nullptr);
    EXPECT_EQ(std::string(*d.zone_addParItems, api::NumarInBloc(d.zone_addParItems, 1)),
              R"({"arata_aria":true,"inaltime_text_mm":2.5})");
    ASSERT_EQ(scrie(zi, &d), NoError);
    ASSERT_EQ(scrie(beton, nullptr), NoError);
    ASSERT_EQ(scrie(grinda, nullptr), NoError);
    EXPECT_TRUE(Gazda().Modelul() == inceput);

    // Refused: a code without its zero, stamp parameters that are not an object, a look out of range.
    API_Attribute fara_zero = zi;
    std::fill(std::begin(fara_zero.zoneCat.catCode), std::end(fara_zero.zoneCat.catCode), u'x');
    EXPECT_EQ(scrie(fara_zero, &d), api::kParametriGresiti);
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&d), NoError);
    ASSERT_EQ(api::AlocaManer(2, &d.zone_addParItems), NoError);
    std::memcpy(*d.zone_addParItems, "[]", 2);
    EXPECT_EQ(scrie(zi, &d), api::kParametriGresiti);
    api::ElibereazaManer(d.zone_addParItems);
    d = {};
    for (const auto& [transparenta, luciu] : {std::pair{101, 0}, std::pair{-1, 0}, std::pair{0, 10001}}) {
        API_Attribute a = beton;
        a.material.transpPc = static_cast<std::int16_t>(transparenta);
        a.material.shine = static_cast<std::int16_t>(luciu);
        EXPECT_EQ(scrie(a, nullptr), api::kParametriGresiti) << transparenta << " " << luciu;
    }
    EXPECT_TRUE(Gazda().Modelul() == inceput);

    // Changed: the new values are what the project holds and reads back.
    API_Attribute zi2 = zi;
    std::u16string cod = u"Z2";
    std::copy(cod.begin(), cod.end() + 1, zi2.zoneCat.catCode);
    zi2.zoneCat.rgb = {1.0, 0.0, 0.5};
    ASSERT_EQ(scrie(zi2, nullptr), NoError);
    EXPECT_EQ(teste::Campurile(Atributul(TipAtribut::CategorieZona, 1)),
              R"({"cod":"Z2","culoare":"#FF0080","stampila":"Ștampilă zonă 28","parametri_stampila":{"arata_aria":true,"inaltime_text_mm":2.5}})");
    API_Attribute beton2 = beton;
    beton2.material.textureName[0] = u'\0';
    beton2.material.transpPc = 100;
    ASSERT_EQ(scrie(beton2, nullptr), NoError);
    EXPECT_EQ(teste::Campurile(Atributul(TipAtribut::Suprafata, 2)), R"({"culoare":"#A7A7A2","transparenta":100,"luciu":800})");
    API_Attribute grinda2 = grinda;
    grinda2.profile.coluType = false;
    grinda2.profile.handrailType = true;
    ASSERT_EQ(scrie(grinda2, nullptr), NoError);
    EXPECT_EQ(teste::Campurile(Atributul(TipAtribut::Profil, 1)), R"({"material":1,"utilizare":["grinzi","mani_curente"]})");
    while (Gazda().Anuleaza()) {}
    EXPECT_TRUE(Gazda().Modelul() == inceput);
}

// A deleted zone category's zones, and the Zone tool's default, go to the first category left; with none left,
// categories still in use stay.
TEST_F(DefinitiiAtribute, CategoriaStearsaIsiMutaZonele) {
    const simulata::Model inceput = Gazda().Modelul();
    auto sterge = [](API_ListaIndiciAtribute indici) {
        return teste::PasAnulabil([&] { return api::StergeAtributele(API_ZoneCatID, &indici); });
    };
    auto zone = [&](int categorie) {
        int numar = 0;
        for (const simulata::Element& e : Gazda().Modelul().elemente)
            if (e.tip == simulata::TipElement::Zona && e.categorie == categorie) ++numar;
        for (const simulata::Element& e : Gazda().Modelul().implicite)
            if (e.tip == simulata::TipElement::Zona && e.categorie == categorie) ++numar;
        return numar;
    };
    EXPECT_EQ(sterge({1, 2, 3, 4}), api::kRefuzat);
    EXPECT_TRUE(Gazda().Modelul() == inceput);
    EXPECT_EQ(zone(3), 2);
    ASSERT_EQ(sterge({1, 3}), NoError);
    EXPECT_EQ(zone(1), 0);
    EXPECT_EQ(zone(3), 0);
    EXPECT_EQ(zone(2), 3 + 4 + 1 + 2);  // its own three, the first's four and the default, the third's two
    while (Gazda().Anuleaza()) {}
    EXPECT_TRUE(Gazda().Modelul() == inceput);
}

// New skins of another total thickness: the walls and the wall tool's default built of the composite take it in the
// same step, and one Undo gives both back; skins of the same total leave the elements as they are.
TEST_F(DefinitiiAtribute, CompozitulSchimbatDaGrosimeaElementelor) {
    const simulata::Model inceput = Gazda().Modelul();
    auto grosimi = [&](int compozit) {
        std::vector<double> gasite;
        for (const auto* lista : {&Gazda().Modelul().elemente.Toate(), &Gazda().Modelul().implicite})
            for (const simulata::Element& e : *lista)
                if (e.structura == simulata::Structura::Compozit && e.compozit == compozit) gasite.push_back(e.grosime);
        return gasite;
    };
    ASSERT_EQ(grosimi(1), std::vector<double>(9, 0.3));  // eight walls and the default
    API_AttributeDefExt d;
    ASSERT_EQ(api::DefinitiileAtributului(API_CompWallID, 1, &d), NoError);
    auto* piei = reinterpret_cast<API_CWallComponent*>(*d.cwall_compItems);
    auto scrie = [&] {
        API_Attribute compozit = Citit(API_CompWallID, 1);
        return teste::PasAnulabil([&] { return api::SchimbaAtributulCuDefinitii(&compozit, &d); });
    };
    // 1.5 + 20 + 8 + 0.5 cm, the same total in another order: nothing but the composite changes.
    std::swap(piei[0].fillThick, piei[3].fillThick);
    ASSERT_EQ(scrie(), NoError);
    EXPECT_EQ(grosimi(1), std::vector<double>(9, 0.3));
    piei[1].fillThick = 0.27;
    ASSERT_EQ(scrie(), NoError);
    ASSERT_EQ(api::ElibereazaDefinitiileAtributului(&d), NoError);
    EXPECT_EQ(grosimi(1), std::vector<double>(9, 0.37));
    EXPECT_DOUBLE_EQ(teste::InModel(Gazda(), teste::G("A54BE95E-1612-5472-8785-5BBAAC67675A")).grosime, 0.15);
    ASSERT_TRUE(Gazda().Anuleaza());
    EXPECT_EQ(grosimi(1), std::vector<double>(9, 0.3));
    while (Gazda().Anuleaza()) {}
    EXPECT_TRUE(Gazda().Modelul() == inceput);
}

// A deleted building material, surface or composite leaves nothing pointing at it: what held it takes the first
// one of its type left (a composite's elements its thickness too); with none left, one still held is not deleted.
TEST_F(DefinitiiAtribute, CeleSterseIsiMutaUtilizatorii) {
    const simulata::Model inceput = Gazda().Modelul();
    auto sterge = [](API_AttrTypeID tip, API_ListaIndiciAtribute indici) {
        return teste::PasAnulabil([&] { return api::StergeAtributele(tip, &indici); });
    };
    EXPECT_EQ(sterge(API_BuildingMaterialID, {1, 2, 3, 4, 5, 6, 7, 8, 9}), api::kRefuzat);
    EXPECT_EQ(sterge(API_MaterialID, {1, 2, 3, 4, 5, 6}), api::kRefuzat);
    EXPECT_EQ(sterge(API_CompWallID, {1, 2, 3, 4}), api::kRefuzat);
    EXPECT_TRUE(Gazda().Modelul() == inceput);

    // Building materials 1 and 2: walls, defaults, skins and profiles move to 3, the first left.
    ASSERT_EQ(sterge(API_BuildingMaterialID, {1, 2}), NoError);
    for (const auto* lista : {&Gazda().Modelul().elemente.Toate(), &Gazda().Modelul().implicite})
        for (const simulata::Element& e : *lista) EXPECT_TRUE(e.material != 1 && e.material != 2) << e.guid.InText();
    EXPECT_EQ(teste::InModel(Gazda(), teste::G("189F3442-41FE-50B4-B409-07D140EDD989")).material, 3);
    EXPECT_EQ(teste::Campurile(Atributul(TipAtribut::Compozit, 1)),
              R"({"straturi":[{"material":7,"grosime_m":0.015,"miez":false},{"material":3,"grosime_m":0.2,"miez":true},)"
              R"({"material":3,"grosime_m":0.08,"miez":false},{"material":7,"grosime_m":0.005,"miez":false}],"utilizare":["pereti"]})");
    EXPECT_EQ(Atributul(TipAtribut::Profil, 2).tipizate.Ale<simulata::atribute::CampuriProfil>().material, 3);

    // Surface 1, the cut of five materials (four of them still here): they take surface 2.
    ASSERT_EQ(sterge(API_MaterialID, {1}), NoError);
    for (const int index : {3, 4, 5, 6, 7, 8, 9}) {
        const API_Attribute material = Citit(API_BuildingMaterialID, index);
        EXPECT_NE(simulata::CautaAtributul(Gazda().Modelul(), TipAtribut::Suprafata, material.buildingMaterial.cutMaterial),
                  nullptr)
            << index;
    }
    EXPECT_EQ(Citit(API_BuildingMaterialID, 7).buildingMaterial.cutMaterial, 2);

    // The roofs' composite: the roof and the roof tool's default take the first composite and its 30 cm.
    ASSERT_EQ(sterge(API_CompWallID, {4}), NoError);
    const simulata::Element& acoperis = teste::InModel(Gazda(), teste::G("A7045EDD-2DF3-5048-9786-6DCE27036074"));
    EXPECT_EQ(acoperis.compozit, 1);
    EXPECT_DOUBLE_EQ(acoperis.grosime, 0.3);
    for (const simulata::Element& e : Gazda().Modelul().implicite)
        if (e.tip == simulata::TipElement::Acoperis) {
            EXPECT_EQ(std::pair(e.compozit, e.grosime), std::pair(1, 0.3));
        }

    // Three steps, three Undos.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Gazda().Anuleaza());
    EXPECT_TRUE(Gazda().Modelul() == inceput);
}

// A combination's table applied: its layers take its states and groups, it is the one in effect.
TEST_F(DefinitiiAtribute, CombinatiaAplicataDupaTabel) {
    simulata::Model model = Gazda().Modelul();
    simulata::Atribut combinatie;
    combinatie.tip = TipAtribut::CombinatieStraturi;
    combinatie.index = 2;
    combinatie.nume = GS::UniString(u"Doar pereți");
    teste::PuneCampurile(combinatie, R"({"straturi":[[1,1,1],[2,16,3],[9,0,1],[10,3,1]]})");
    model.atribute.insert(model.atribute.begin() + 35, combinatie);
    std::stable_sort(model.atribute.begin(), model.atribute.end(), [](const auto& a, const auto& b) {
        return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
    });
    Gazda().DeschideModelul(model);
    ASSERT_EQ(teste::PasAnulabil([] { return api::AplicaCombinatiaDeStraturi(1); }), NoError);
    EXPECT_NE(Atributul(TipAtribut::CombinatieStraturi, 1).flaguri.biti & APILayerComb_InEffect, 0u);
    ASSERT_EQ(teste::PasAnulabil([] { return api::AplicaCombinatiaDeStraturi(2); }), NoError);
    EXPECT_EQ(Atributul(TipAtribut::CombinatieStraturi, 1).flaguri.biti & APILayerComb_InEffect, 0u);
    EXPECT_NE(Atributul(TipAtribut::CombinatieStraturi, 2).flaguri.biti & APILayerComb_InEffect, 0u);
    EXPECT_EQ(Atributul(TipAtribut::Strat, 1).flaguri.biti, 0u);  // the host's own layer stays shown
    EXPECT_EQ(Atributul(TipAtribut::Strat, 2).flaguri.biti, APILay_ForceToWire);
    EXPECT_EQ(Citit(API_LayerID, 2).layer.conClassId, 3);
    EXPECT_EQ(Atributul(TipAtribut::Strat, 9).flaguri.biti, 0u);
    EXPECT_EQ(Atributul(TipAtribut::Strat, 10).flaguri.biti, APILay_Hidden | APILay_Locked);
    EXPECT_EQ(Atributul(TipAtribut::Strat, 3).flaguri.biti, 0u);  // not in the table: as it was
}

TEST(PaginaDeCod, Cp1250CuCeaMaiApropiataLitera) {
    const struct {
        const char* utf8;
        const char* octeti;
        const char* inapoi;
    } cazuri[] = {
        {"abc", "abc", "abc"},
        {"ăâîşţ", "\xE3\xE2\xEE\xBA\xFE", "ăâîşţ"},
        {"ȘșȚț", "\xAA\xBA\xDE\xFE", "ŞşŢţ"},  // the comma-below letters, as the page has them
        {"€„”", "\x80\x84\x94", "€„”"},
        {"ø漢😀", "???", "???"},            // not in the page: one "?" each, a surrogate pair too
        {"A-05\xF0\x9F\x98\x80x", "A-05?x", "A-05?x"},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(GS::UniString::DinUtf8(caz.utf8).ToCodulImplicit(), caz.octeti) << caz.utf8;
        EXPECT_EQ(GS::UniString::DinCodulImplicit(caz.octeti).InUtf8(), caz.inapoi) << caz.utf8;
    }
    EXPECT_EQ(GS::UniString::DinCodulImplicit("\x81").InUtf8(), "\xEF\xBF\xBD");  // a byte the page leaves undefined
}

}  // namespace

// The stand-in host's tool defaults changed by mask, with a memo or without, and its favourites: kept in the
// project (and its file), one name across the tools ignoring case, changed only inside undo steps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelFavorite.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ApelUnelte.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/Elemente/Implicite.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using simulata::Element;
using simulata::TipElement;
using teste::casa_gazda::kPeretePV;

API_Element Implicitul(API_ElemTypeID tip) {
    API_Element element;
    element.header.typeID = tip;
    EXPECT_EQ(api::ElementImplicit(&element, nullptr), NoError);
    return element;
}

const Element& ImplicitulDin(const simulata::Gazda& gazda, TipElement tip) {
    return *simulata::ImplicitulUneltei(gazda.Modelul(), tip);
}

GS::UniString U(const char* text) { return GS::UniString::DinUtf8(text); }

// Only what the mask marks changes; the tool's default has no place, so a wall or a door is taken without its
// line or its wall; a memo may go along.
TEST(ImpliciteleUneltelor, DoarCampurileMarcateSeSchimba) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    const Element perete = ImplicitulDin(gazda, TipElement::Perete);
    ASSERT_EQ(perete.structura, simulata::Structura::Compozit);

    API_Element e = Implicitul(API_WallID);
    e.wall.thickness = 0.25;
    e.wall.modelElemStructureType = API_BasicStructure;
    e.wall.height = 9.0;  // not marked
    e.header.layer = 3;   // not marked
    API_Element masca;
    std::memset(static_cast<void*>(&masca), 0, sizeof masca);
    api::MarcheazaInMasca(masca.wall.thickness);
    api::MarcheazaInMasca(masca.wall.modelElemStructureType);
    EXPECT_EQ(api::SchimbaImplicitulUneltei(&e, nullptr, &masca), api::kInAfaraPasului);
    const API_ElementMemo memo{};
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaImplicitulUneltei(&e, &memo, &masca); }), NoError);
    Element asteptat = perete;
    asteptat.grosime = 0.25;
    asteptat.structura = simulata::Structura::Material;
    EXPECT_EQ(ImplicitulDin(gazda, TipElement::Perete), asteptat);

    // A door's default, which names no wall, takes its width.
    API_Element usa = Implicitul(API_DoorID);
    usa.opening.width = 1.2;
    API_Element masca_usii;
    std::memset(static_cast<void*>(&masca_usii), 0, sizeof masca_usii);
    api::MarcheazaInMasca(masca_usii.opening.width);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::SchimbaImplicitulUneltei(&usa, nullptr, &masca_usii); }), NoError);
    EXPECT_DOUBLE_EQ(ImplicitulDin(gazda, TipElement::Usa).latime, 1.2);

    // What the host checks of the values still holds: a layer that does not exist.
    e.header.layer = 999;
    api::MarcheazaInMasca(masca.header.layer);
    EXPECT_EQ(teste::PasAnulabil([&] { return api::SchimbaImplicitulUneltei(&e, nullptr, &masca); }), api::kIdGresit);
    EXPECT_EQ(ImplicitulDin(gazda, TipElement::Perete), asteptat);
}

TEST(FavoriteleGazdei, SeFacSeCitescSeRedenumescSiSeSterg) {
    teste::Proba proba;
    auto& gazda = proba.gazda;
    teste::DeschideCasa(gazda);
    std::vector<GS::UniString> nume;
    ASSERT_EQ(api::NumeleFavoritelor(API_WallID, &nume), NoError);
    EXPECT_TRUE(nume.empty());

    API_Favorite favorita;
    favorita.name = U("Perete exterior 30");
    favorita.element.header.guid = kPeretePV;
    ASSERT_EQ(api::CitesteElementul(&favorita.element), NoError);
    API_ElementMemo memo{};
    ASSERT_EQ(api::CitesteMemo(&kPeretePV, &memo, api::kMemoPoligon), NoError);
    favorita.memo = memo;
    EXPECT_EQ(api::CreeazaFavorita(&favorita), api::kInAfaraPasului);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::CreeazaFavorita(&favorita); }), NoError);
    // The name is the host's across the tools, whatever its letters.
    API_Favorite alta = favorita;
    alta.name = U("PERETE EXTERIOR 30");
    alta.element.header.typeID = API_SlabID;
    alta.memo.reset();
    EXPECT_EQ(teste::PasAnulabil([&] { return api::CreeazaFavorita(&alta); }), api::kNumeFolosit);
    api::ElibereazaMemo(&memo);

    ASSERT_EQ(api::NumeleFavoritelor(API_WallID, &nume), NoError);
    ASSERT_EQ(nume.size(), 1u);
    EXPECT_EQ(nume[0].InUtf8(), "Perete exterior 30");
    ASSERT_EQ(api::NumeleFavoritelor(API_SlabID, &nume), NoError);
    EXPECT_TRUE(nume.empty());
    // The favourite keeps the wall's settings without its place.
    const Element& pastrat = gazda.Modelul().favorite.at(0).element;
    const Element& original = teste::InModel(gazda, kPeretePV);
    EXPECT_TRUE(pastrat.guid.IsNull());
    EXPECT_EQ(pastrat.grosime, original.grosime);
    EXPECT_EQ(pastrat.strat, original.strat);

    // Read by any letters, with its memo (released by the caller) or without.
    API_Favorite citita;
    citita.name = U("perete EXTERIOR 30");
    citita.memo.emplace();
    ASSERT_EQ(api::CitesteFavorita(&citita), NoError);
    EXPECT_EQ(citita.element.header.typeID, API_WallID);
    EXPECT_EQ(citita.element.wall.thickness, original.grosime);
    api::ElibereazaMemo(&*citita.memo);
    citita.name = U("Nimic");
    EXPECT_EQ(api::CitesteFavorita(&citita), api::kIdGresit);

    const GS::UniString vechi = U("perete exterior 30"), nou = U("Perete 30"), propriu = U("PERETE 30");
    EXPECT_EQ(api::RedenumesteFavorita(&vechi, &nou), api::kInAfaraPasului);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::RedenumesteFavorita(&vechi, &nou); }), NoError);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::RedenumesteFavorita(&nou, &propriu); }), NoError) << "its own name";
    EXPECT_EQ(gazda.Modelul().favorite.at(0).nume.InUtf8(), "PERETE 30");
    EXPECT_EQ(teste::PasAnulabil([&] { return api::StergeFavorita(&vechi); }), api::kIdGresit);
    ASSERT_EQ(teste::PasAnulabil([&] { return api::StergeFavorita(&nou); }), NoError);
    EXPECT_TRUE(gazda.Modelul().favorite.empty());
    // Each step is undone on its own.
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_EQ(gazda.Modelul().favorite.at(0).nume.InUtf8(), "PERETE 30");
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_TRUE(gazda.Anuleaza());
    ASSERT_TRUE(gazda.Anuleaza());
    EXPECT_TRUE(gazda.Modelul().favorite.empty());
}

// The project file keeps the favourites as they are; a name given twice, in any letters, is refused.
TEST(FavoriteleGazdei, FisierulProiectuluiLePastreaza) {
    simulata::Model model;
    model.etaje.resize(1);
    Element perete;
    perete.tip = TipElement::Perete;
    perete.grosime = 0.3, perete.inaltime = 2.8, perete.strat = 2;
    model.favorite.push_back({U("Perete „nou”"), perete});
    Element placa;
    placa.tip = TipElement::Placa;
    placa.grosime = 0.2;
    model.favorite.push_back({U("Placă"), placa});
    std::string scris, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(model, scris, eroare)) << eroare;
    EXPECT_NE(scris.find(R"({"nume":"Perete „nou”","element":{"tip":"perete","strat":2,)"), std::string::npos) << scris;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(scris, citit, eroare)) << eroare;
    EXPECT_EQ(citit.favorite, model.favorite);

    model.favorite[1].nume = U("PERETE „NOU”");
    EXPECT_FALSE(simulata::ScrieProiectul(model, scris, eroare));
    EXPECT_EQ(eroare, "proiectul nu se poate salva: favorita „PERETE „NOU”” apare de două ori");
    const char text[] = R"({"format":"kervo-pln","versiune":1,"etaje":[{"index":0}],)"
                        R"("favorite":[{"nume":"A","element":{"tip":"perete"}},{"nume":"a","element":{"tip":"placa"}}]})";
    EXPECT_FALSE(simulata::CitesteProiectul(text, citit, eroare));
    EXPECT_EQ(eroare, "proiectul nu se poate citi: favorita „a” apare de două ori");
}

}  // namespace

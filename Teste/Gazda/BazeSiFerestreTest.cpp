// The host's registry of databases and windows: the database made current apart from the window in front, the
// window brought to the front by its database, what the host reads back of both, and the list of masters.
#include <gtest/gtest.h>

#include "Api/Apel.hpp"
#include "Api/ApelDocumentatie.hpp"
#include "Proba.hpp"
#include "Simulata/GuidNou.hpp"

namespace {

using simulata::BazaDocumentatie;
using simulata::Element;
using simulata::IdBaza;

// A new project with one section and one master, a wall in the plan and a line in the section. The
// members stay beside the model as copies, so that a test can compare GUIDs after the host has
// opened the model.
struct ModelCuSectiune {
    simulata::Model model = simulata::ProiectNou();
    BazaDocumentatie sectiune, master;
    Element perete, linie;
    ModelCuSectiune() {
        sectiune.tip = APIWind_SectionID, sectiune.guid = simulata::GuidNou(), sectiune.numar = 2;
        sectiune.nume = GS::UniString(u"Secțiunea A"), sectiune.ref = GS::UniString(u"S-1");
        master.tip = APIWind_MasterLayoutID, master.guid = simulata::GuidNou(), master.numar = 3;
        master.nume = GS::UniString(u"KERVO A3");
        // The databases are copied into the model here, so their fields have to be complete before
        // this line.
        model.documentatie.baze = {sectiune, master};
        perete.guid = simulata::GuidNou();
        // An element belongs to a database by number: 2 is the section's numar above. The wall
        // keeps the default database, which the tests find to be the plan.
        linie.tip = simulata::TipElement::Linie, linie.guid = simulata::GuidNou(), linie.baza = IdBaza{2};
        model.elemente.Adauga(perete);
        model.elemente.Adauga(linie);
    }
};

// Lists one kind of element from the current database. The host gives no block when there are
// none, hence the null check before the handle is followed twice to reach the GUIDs. They are
// copied into the vector before the block goes out of scope.
std::vector<API_Guid> Elemente(API_ElemTypeID tip) {
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    EXPECT_EQ(api::ListaElementelor(tip, bloc.Adresa(), &numar), NoError);
    if (bloc.Get() == nullptr) return {};
    const auto* guiduri = reinterpret_cast<const API_Guid*>(*bloc.Get());
    return {guiduri, guiduri + numar};
}

TEST(BazeSiFerestre, BazaCurentaSeparatDeFereastraSiInapoi) {
    teste::Proba proba;
    const ModelCuSectiune m;
    proba.gazda.DeschideModelul(m.model);

    API_DatabaseInfo sectiune;
    sectiune.typeID = APIWind_SectionID;
    sectiune.databaseUnId = m.sectiune.guid;
    ASSERT_EQ(api::SchimbaBaza(&sectiune), NoError);
    API_DatabaseInfo curenta;
    ASSERT_EQ(api::BazaCurenta(&curenta), NoError);
    EXPECT_EQ(curenta.databaseUnId, m.sectiune.guid);
    EXPECT_EQ(std::u16string(curenta.ref), u"S-1");
    EXPECT_EQ(Elemente(API_LineID), std::vector<API_Guid>{m.linie.guid}) << "elements of the current database";
    // The wall stands in the plan, so it must not appear while the section is current.
    EXPECT_TRUE(Elemente(API_WallID).empty());
    API_WindowInfo fereastra;
    ASSERT_EQ(api::FereastraCurenta(&fereastra), NoError);
    EXPECT_EQ(fereastra.typeID, APIWind_FloorPlanID) << "the window in front stays";

    // Bringing a window to the front makes its database the current one.
    API_WindowInfo plan;
    plan.typeID = APIWind_FloorPlanID;
    ASSERT_EQ(api::SchimbaFereastra(&plan), NoError);
    EXPECT_EQ(Elemente(API_WallID), std::vector<API_Guid>{m.perete.guid});

    // A database of another kind or GUID is refused and changes nothing.
    sectiune.typeID = APIWind_ElevationID;
    EXPECT_EQ(api::SchimbaBaza(&sectiune), api::kIdGresit);
    EXPECT_EQ(Elemente(API_WallID), std::vector<API_Guid>{m.perete.guid});
}

TEST(BazeSiFerestre, FereastraBazeiAdusaInFataSiCititaInapoi) {
    teste::Proba proba;
    const ModelCuSectiune m;
    proba.gazda.DeschideModelul(m.model);
    API_WindowInfo fereastra;
    fereastra.typeID = APIWind_SectionID;
    fereastra.databaseUnId = m.sectiune.guid;
    ASSERT_EQ(api::SchimbaFereastra(&fereastra), NoError);
    API_WindowInfo citita;
    ASSERT_EQ(api::FereastraCurenta(&citita), NoError);
    EXPECT_EQ(citita.typeID, APIWind_SectionID);
    EXPECT_EQ(citita.databaseUnId, m.sectiune.guid);
    EXPECT_EQ(Elemente(API_LineID), std::vector<API_Guid>{m.linie.guid});
    // What was read back brings the same window to the front again, from another one.
    API_WindowInfo plan;
    plan.typeID = APIWind_FloorPlanID;
    ASSERT_EQ(api::SchimbaFereastra(&plan), NoError);
    // The record goes back exactly as FereastraCurenta filled it, which shows that a caller may
    // keep it and use it later to return to the window.
    ASSERT_EQ(api::SchimbaFereastra(&citita), NoError);
    // The plan and the section make two: the second call finds the section's window already open
    // instead of adding a third.
    EXPECT_EQ(proba.gazda.Vederea().ferestre.size(), 2u) << "the section's window opened once";
    API_DatabaseInfo curenta;
    ASSERT_EQ(api::BazaCurenta(&curenta), NoError);
    EXPECT_EQ(curenta.databaseUnId, m.sectiune.guid);
}

TEST(BazeSiFerestre, ListaMasterelor) {
    teste::Proba proba;
    const ModelCuSectiune m;
    proba.gazda.DeschideModelul(m.model);
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    ASSERT_EQ(api::ListaMasterelor(bloc.Adresa(), &numar), NoError);
    // The model holds two databases, and the section is not counted among the masters.
    ASSERT_EQ(numar, 1);
    EXPECT_EQ(reinterpret_cast<const API_Guid*>(*bloc.Get())[0], m.master.guid);
    // Released before its address is given to the host again, which would otherwise overwrite the
    // only pointer to the first block.
    bloc.Elibereaza();
    proba.gazda.DeschideModelul(simulata::ProiectNou());
    ASSERT_EQ(api::ListaMasterelor(bloc.Adresa(), &numar), NoError);
    EXPECT_EQ(numar, 0);
    // An empty list is a success with no block at all, so callers must look at the count or the
    // pointer before reading.
    EXPECT_EQ(bloc.Get(), nullptr);
}

}  // namespace

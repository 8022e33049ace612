// Databases the host makes outside the undo steps: a master, a worksheet with its Project Map item, a layout
// under a master with its own number in the host's 8-bit code page; a master's new settings; the kinds each
// database takes, elements made in the current one; each database's scale; all of it kept in the project file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "CasaProbei.hpp"
#include "Comun/Gazda/MemoDeTest.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Proba.hpp"
#include "Simulata/Documentatie/HartaProiectului.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace {

using simulata::BazaDocumentatie;

// The whole field is zeroed first, so the text ends in a zero as long as it is shorter than
// API_UniLongNameLen; the length is not checked here, which leaves that to the caller. Taking the
// array by reference makes sizeof the size of the field and not of a pointer. An empty text leaves
// the field all zero.
void Nume(char16_t (&camp)[API_UniLongNameLen], const std::u16string& text) {
    std::memset(camp, 0, sizeof camp);
    std::memcpy(camp, text.data(), text.size() * sizeof(char16_t));
}

// Only fills the record; nothing reaches the host until the record is passed to api::BazaNoua,
// which writes the new database's GUID back into databaseUnId. The tests keep the record
// afterwards and hand it to api::SchimbaBaza as it is.
API_DatabaseInfo BazaNoua(API_WindowTypeID tip, const std::u16string& nume, const std::u16string& ref = u"") {
    API_DatabaseInfo info;
    info.typeID = tip;
    Nume(info.name, nume);
    Nume(info.ref, ref);
    return info;
}

// The GUID must be of a database in the model: the check records a failure but does not stop, and
// the pointer is dereferenced next. ASSERT_NE cannot stand here, since GoogleTest's fatal checks
// return without a value.
const BazaDocumentatie& DinModel(const simulata::Gazda& gazda, const GS::Guid& guid) {
    const BazaDocumentatie* baza = simulata::CautaBaza(gazda.Modelul().documentatie, guid);
    EXPECT_NE(baza, nullptr);
    return *baza;
}

// A layout's settings as a caller gives them to the host: read from the master, the block given back.
API_LayoutInfo SetarileMasterului(const API_Guid& master) {
    API_LayoutInfo info;
    EXPECT_EQ(api::SetarilePlansei(&info, &master), NoError);
    EXPECT_NE(info.customData, nullptr);
    EXPECT_EQ(api::ElibereazaManer(info.customData), NoError);
    // The copy the caller gets must not carry the released block: the host refuses settings that
    // do, as the end of the layout test shows. With null here the same record can go straight to
    // SchimbaSetarilePlansei or PlansaNoua.
    info.customData = nullptr;
    return info;
}

// Finds a layout by its name, the one thing the test knows of it after api::PlansaNoua, and gives
// the first match. Names used in a test must therefore differ from each other and from those of
// the opened project. With no match the failure is recorded and an empty GUID returned.
API_Guid CautaPlansa(const simulata::Gazda& gazda, const std::u16string& nume) {
    for (const BazaDocumentatie& baza : gazda.Modelul().documentatie.baze)
        if (baza.tip == APIWind_LayoutID && baza.nume.Unitati() == nume) return baza.guid;
    ADD_FAILURE() << "no layout of that name";
    return {};
}

TEST(BazeNoi, MasterSiFoaieInAfaraPasilorRamanDupaUndo) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    // A step before that changed the documentation, one after it that did not.
    ASSERT_EQ(teste::PasAnulabil([&] {
                  return proba.gazda.SchimbaModelul([](simulata::Model& m) { m.documentatie.scara_plan = 50.0; });
              }),
              NoError);
    // The same record serves three times: it asks for the master, receives its GUID, and later
    // makes the master the current database.
    API_DatabaseInfo master = BazaNoua(APIWind_MasterLayoutID, u"KERVO A3 orizontal");
    ASSERT_EQ(api::BazaNoua(&master), NoError);
    EXPECT_FALSE(master.databaseUnId.IsNull());
    API_DatabaseInfo foaie = BazaNoua(APIWind_WorksheetID, u"Detalii fațadă", u"W.03");
    ASSERT_EQ(api::BazaNoua(&foaie), NoError);
    EXPECT_EQ(std::u16string(foaie.ref), u"W.03");
    // The scale change was the only step so far, so a count of zero shows both that it was dropped
    // and that neither new database added a step of its own.
    EXPECT_EQ(proba.gazda.NumelePasilor().size(), 0u) << "the step that changed the documentation left the history";

    // The worksheet shows in the Project Map, the host reads both back, and an undo of a later step keeps them.
    bool in_harta = false;
    // One matching item is enough. Kind and GUID are checked on the same item, so a worksheet item
    // that leads to another database does not count.
    for (const API_NavigatorItem& item : simulata::ItemiiHartiiProiectului(proba.gazda.Modelul()))
        in_harta |= item.itemType == API_WorksheetDrawingNavItem && item.db.databaseUnId == foaie.databaseUnId;
    EXPECT_TRUE(in_harta);
    // Only the kind and the GUID are filled in, so the name compared below can come only from the
    // host.
    API_DatabaseInfo citita;
    citita.typeID = APIWind_MasterLayoutID;
    citita.databaseUnId = master.databaseUnId;
    ASSERT_EQ(api::InfoBaza(&citita), NoError);
    EXPECT_EQ(std::u16string(citita.name), u"KERVO A3 orizontal");
    // This step changes a storey and leaves the documentation alone, so it stays in the history
    // and there is something for Anuleaza to take back.
    ASSERT_EQ(teste::PasAnulabil([&] {
                  return proba.gazda.SchimbaModelul([](simulata::Model& m) { m.etaje.front().nume = GS::UniString(u"P"); });
              }),
              NoError);
    ASSERT_TRUE(proba.gazda.Anuleaza());
    EXPECT_NE(simulata::CautaBaza(proba.gazda.Modelul().documentatie, foaie.databaseUnId), nullptr);
    EXPECT_NE(simulata::CautaBaza(proba.gazda.Modelul().documentatie, master.databaseUnId), nullptr);

    // Each database's scale: the worksheet the plan's, the master's paper 1:1.
    double scara = 0.0;
    // ScaraBazei takes no database, it answers for the current one, so each reading needs its
    // SchimbaBaza first. The worksheet's 50.0 is the plan scale set at the start of the test,
    // which holds although its step has left the history.
    ASSERT_EQ(api::SchimbaBaza(&foaie), NoError);
    ASSERT_EQ(api::ScaraBazei(&scara), NoError);
    EXPECT_EQ(scara, 50.0);
    ASSERT_EQ(api::SchimbaBaza(&master), NoError);
    ASSERT_EQ(api::ScaraBazei(&scara), NoError);
    EXPECT_EQ(scara, 1.0);

    // What the host does not make this way.
    struct Caz {
        const char* nume;
        API_DatabaseInfo info;
    };
    // Each record has a single reason to be refused: the first two have a name but a kind that is
    // not made by this call, the third has a kind that is accepted above but no name.
    const Caz refuzate[] = {
        {"a layout goes under a master", BazaNoua(APIWind_LayoutID, u"Planșă")},
        {"a section is cut from the model", BazaNoua(APIWind_SectionID, u"S")},
        {"a master without a name", BazaNoua(APIWind_MasterLayoutID, u"")},
    };
    const std::size_t baze = proba.gazda.Modelul().documentatie.baze.size();
    // Taken by value because the array is const and api::BazaNoua wants a record it can write to.
    for (Caz caz : refuzate) {
        SCOPED_TRACE(caz.nume);
        EXPECT_EQ(api::BazaNoua(&caz.info), api::kParametriGresiti);
    }
    // The count taken before the loop shows that a refused call leaves no half-made database
    // behind.
    EXPECT_EQ(proba.gazda.Modelul().documentatie.baze.size(), baze);
}

TEST(BazeNoi, PlansaSubMasterCuNumarulInPaginaDeCod) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    API_DatabaseInfo master = BazaNoua(APIWind_MasterLayoutID, u"KERVO A3 orizontal");
    ASSERT_EQ(api::BazaNoua(&master), NoError);

    // The master's new settings, read back whole.
    API_LayoutInfo setari = SetarileMasterului(master.databaseUnId);
    EXPECT_EQ(std::u16string(setari.layoutName), u"KERVO A3 orizontal");
    // Sheet size and margins are in millimetres, as the model's latime_mm and margini_mm below
    // confirm. This sheet keeps 420 - 20 - 10 = 390 by 297 - 10 - 10 = 277 inside its margins.
    setari.sizeX = 420.0, setari.sizeY = 297.0;
    setari.leftMargin = 20.0, setari.topMargin = 10.0, setari.rightMargin = 10.0, setari.bottomMargin = 10.0;
    ASSERT_EQ(api::SchimbaSetarilePlansei(&setari, &master.databaseUnId), NoError);
    // Read into a new record, so the values compared come from the host and not from the record
    // just sent.
    const API_LayoutInfo citite = SetarileMasterului(master.databaseUnId);
    EXPECT_EQ(citite.sizeX, 420.0);
    EXPECT_EQ(citite.sizeY, 297.0);
    EXPECT_EQ(citite.leftMargin, 20.0);
    EXPECT_EQ(citite.bottomMargin, 10.0);

    // Layouts under it: the number the caller gives in the host's code page, or the book's.
    struct Caz {
        const char* nume;
        std::u16string plansa;
        // True when the caller's bytes are to be the number, false when the host numbers the
        // layout itself.
        bool propriu;
        // The number as bytes in the host's code page, not in UTF-8; the next field is the same
        // number as the model keeps it, in UTF-16.
        std::string octeti;
        std::u16string ref;
        std::string citit;  // the number as the host gives it back
    };
    // In the second case the hex escape ends at the dash, so the number is three bytes: 0xE3, '-'
    // and '1'. In the third, 0x81 becomes U+FFFD in the model, which the page cannot express
    // either, so it is read back as a question mark and not as the byte given. In the last, the X
    // is ignored because the layout does not ask for its own number.
    const Caz cazuri[] = {
        {"ascii", u"Fațade", true, "A-05", u"A-05", "A-05"},
        {"a letter of the page (ă is 0xE3)", u"Acoperiș", true, "\xE3-1", u"ă-1", "\xE3-1"},
        {"a byte the page leaves undefined", u"Scări", true, "\x81", u"\uFFFD", "?"},
        {"the book numbers it: the eighth sheet", u"Detalii noi", false, "X", u"8", "8"},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        // Read again for each layout, so size and margins come from the master and nothing is left
        // over from the previous case.
        API_LayoutInfo plansa = SetarileMasterului(master.databaseUnId);
        Nume(plansa.layoutName, caz.plansa);
        plansa.customLayoutNumbering = caz.propriu;
        // The bytes are copied without a terminator, so the field has to be zero already past
        // them.
        std::memcpy(plansa.customLayoutNumber, caz.octeti.data(), caz.octeti.size());
        ASSERT_EQ(api::PlansaNoua(&plansa, &master.databaseUnId), NoError);
        const BazaDocumentatie& facuta = DinModel(proba.gazda, CautaPlansa(proba.gazda, caz.plansa));
        EXPECT_EQ(facuta.ref.Unitati(), caz.ref);
        // The title is put together from number and name, for example "A-05 Fațade"; for the last
        // case it starts with the host's 8, not with the caller's X.
        EXPECT_EQ(facuta.titlu.Unitati(), caz.ref + u" " + caz.plansa);
        EXPECT_EQ(facuta.master, master.databaseUnId);
        EXPECT_EQ(facuta.latime_mm, 420.0);
        // Index 0 is the left margin, the only one of the four set to 20.
        EXPECT_EQ(facuta.margini_mm[0], 20.0);
        // Read back, the number comes in the page again.
        API_LayoutInfo citita;
        // Each reading of the settings hands out a block of its own, which is given back at once
        // even though the test looks only at the number.
        ASSERT_EQ(api::SetarilePlansei(&citita, &facuta.guid), NoError);
        EXPECT_EQ(api::ElibereazaManer(citita.customData), NoError);
        EXPECT_EQ(citita.customLayoutNumbering, caz.propriu);
        EXPECT_STREQ(citita.customLayoutNumber, caz.citit.c_str());
    }
    EXPECT_TRUE(proba.gazda.NumelePasilor().empty()) << "no undo step";

    // Refused: a master the project lacks, a block handed back after it was released, a sheet all margin.
    const std::size_t baze = proba.gazda.Modelul().documentatie.baze.size();
    API_LayoutInfo plansa = SetarileMasterului(master.databaseUnId);
    // Well formed, so the refusal is about a master that is not in the project and not about a
    // GUID that cannot be read.
    API_Guid necunoscut;
    ASSERT_TRUE(necunoscut.DinText("0A0B0C0D-0000-4000-8000-000000000001"));
    EXPECT_EQ(api::PlansaNoua(&plansa, &necunoscut), api::kIdGresit);
    // Read directly and not through SetarileMasterului, which would clear customData: here the
    // pointer must stay in the record after its block is released.
    API_LayoutInfo cu_bloc;
    ASSERT_EQ(api::SetarilePlansei(&cu_bloc, &master.databaseUnId), NoError);
    ASSERT_EQ(api::ElibereazaManer(cu_bloc.customData), NoError);
    EXPECT_EQ(api::PlansaNoua(&cu_bloc, &master.databaseUnId), api::kParametriGresiti) << "a released block";
    EXPECT_EQ(api::SchimbaSetarilePlansei(&cu_bloc, &master.databaseUnId), api::kParametriGresiti);
    // 300 + 200 = 500 is more than the sheet's width of 420, so no room is left between the
    // margins.
    plansa.leftMargin = 300.0, plansa.rightMargin = 200.0;
    EXPECT_EQ(api::PlansaNoua(&plansa, &master.databaseUnId), api::kParametriGresiti);
    EXPECT_EQ(proba.gazda.Modelul().documentatie.baze.size(), baze);
}

TEST(BazeNoi, FiecareBazaIaDoarFelurileEi) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    API_DatabaseInfo master = BazaNoua(APIWind_MasterLayoutID, u"M");
    ASSERT_EQ(api::BazaNoua(&master), NoError);
    API_DatabaseInfo foaie = BazaNoua(APIWind_WorksheetID, u"W");
    ASSERT_EQ(api::BazaNoua(&foaie), NoError);
    // The plan is named by its kind alone, without a GUID, which is why it is treated apart when
    // the element's database is checked below.
    API_DatabaseInfo plan;
    plan.typeID = APIWind_FloorPlanID;

    struct Caz {
        const char* nume;
        API_DatabaseInfo* baza;
        API_ElemTypeID tip;
        GSErrCode asteptat;
    };
    // The plan takes every record below: a refusal elsewhere is the database's.
    const Caz cazuri[] = {
        {"a wall in the plan", &plan, API_WallID, NoError},
        {"a column in the plan", &plan, API_ColumnID, NoError},
        {"a line in the plan", &plan, API_LineID, NoError},
        {"a line on a master", &master, API_LineID, NoError},
        {"a text on a master", &master, API_TextID, NoError},
        {"a wall on a master", &master, API_WallID, api::kParametriGresiti},
        {"a column on a master", &master, API_ColumnID, api::kParametriGresiti},
        {"a circle in a worksheet", &foaie, API_CircleID, NoError},
        {"a text in a worksheet", &foaie, API_TextID, NoError},
        {"a column in a worksheet", &foaie, API_ColumnID, api::kParametriGresiti},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        // The database has to be current before the element is made, because the creation call
        // names none: the element goes into whichever is current.
        ASSERT_EQ(api::SchimbaBaza(caz.baza), NoError);
        API_Element element;
        element.header.typeID = caz.tip;
        teste::MemoDeTest memo;
        ASSERT_EQ(api::ElementImplicit(&element, &memo.memo), NoError);
        // The line and the wall are given an end point; the other kinds are created from the
        // tool's defaults as they come.
        if (caz.tip == API_LineID) element.line.endC = {1.0, 1.0};
        if (caz.tip == API_WallID) element.wall.endC = {3.0, 0.0};
        const std::size_t inainte = proba.gazda.Modelul().elemente.Numar();
        EXPECT_EQ(teste::PasAnulabil([&] {
                      // Only the text needs its memo at creation; the other kinds pass null.
                      return api::CreeazaElementul(&element, caz.tip == API_TextID ? &memo.memo : nullptr);
                  }),
                  caz.asteptat);
        // A refused element has no place in the model to look up, so the case ends once the count
        // shows that nothing was added.
        if (caz.asteptat != NoError) {
            EXPECT_EQ(proba.gazda.Modelul().elemente.Numar(), inainte);
            continue;
        }
        const simulata::Element& facut = teste::InModel(proba.gazda, element.header.guid);
        // The plan's number is 1; for the others it is read from the model by GUID, as the host
        // gave it out.
        EXPECT_EQ(static_cast<int>(facut.baza),
                  caz.baza == &plan ? 1 : DinModel(proba.gazda, caz.baza->databaseUnId).numar)
            << "made in the current database";
    }

    // An element is changed only in its own database: deleting the worksheet's circle from the plan is refused.
    const simulata::Element* cerc = nullptr;
    for (const simulata::Element& e : proba.gazda.Modelul().elemente.Toate())
        if (e.tip == simulata::TipElement::Cerc) cerc = &e;
    ASSERT_NE(cerc, nullptr);
    // Copied out before the steps run, since the pointer leads into the model that those steps
    // change.
    const API_Guid guid_cerc = cerc->guid;
    ASSERT_EQ(api::SchimbaBaza(&plan), NoError);
    EXPECT_EQ(teste::PasAnulabil([&] { return api::StergeElementele(&guid_cerc, 1); }), api::kRefuzat);
    ASSERT_EQ(api::SchimbaBaza(&foaie), NoError);
    // The same call that was refused from the plan succeeds here, so the current database alone
    // made the difference.
    EXPECT_EQ(teste::PasAnulabil([&] { return api::StergeElementele(&guid_cerc, 1); }), NoError);
}

TEST(BazeNoi, PastrateInFisierulProiectului) {
    teste::Proba proba;
    teste::DeschideCasa(proba.gazda);
    API_DatabaseInfo master = BazaNoua(APIWind_MasterLayoutID, u"KERVO A3 orizontal");
    ASSERT_EQ(api::BazaNoua(&master), NoError);
    API_LayoutInfo plansa = SetarileMasterului(master.databaseUnId);
    Nume(plansa.layoutName, u"Fațade");
    plansa.customLayoutNumbering = true;
    std::strcpy(plansa.customLayoutNumber, "A-05");
    ASSERT_EQ(api::PlansaNoua(&plansa, &master.databaseUnId), NoError);
    API_DatabaseInfo foaie = BazaNoua(APIWind_WorksheetID, u"Detalii fațadă", u"W.03");
    ASSERT_EQ(api::BazaNoua(&foaie), NoError);

    std::string text, eroare;
    ASSERT_TRUE(simulata::ScrieProiectul(proba.gazda.Modelul(), text, eroare)) << eroare;
    simulata::Model citit;
    ASSERT_TRUE(simulata::CitesteProiectul(text, citit, eroare)) << eroare;
    // The lists are compared whole and in order, so a field that takes part in the comparison but
    // is not written or read by the project format fails here.
    EXPECT_EQ(citit.documentatie.baze, proba.gazda.Modelul().documentatie.baze);
}

}  // namespace

// Working inside another database: the guard that switches database and window and brings the user's window
// back, and the finders of masters and layouts.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelFerestre.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Simulata/GuidNou.hpp"
#include "model/GasesteMasterul.hpp"
#include "model/GasestePlansa.hpp"
#include "model/InBaza.hpp"

namespace {

using api::IdOperatie;

const std::string kSectiune = "5EC54722-E2FA-5492-B9C2-0FCDEB58A5D8";  // "Secțiune longitudinală" of the house
const std::string kPlansaParter = "1E4FEF18-2E2C-5C0C-822B-E44198AEC29D";  // layout "Plan parter", A.01

// Fills in just the type and the unique ID, so a test built on it also shows that the guard needs
// no name to find the database.
API_DatabaseInfo Baza(API_WindowTypeID tip, const std::string& guid) {
    API_DatabaseInfo baza;
    baza.typeID = tip;
    baza.databaseUnId.DinText(guid);
    return baza;
}

API_WindowInfo FereastraInFata() {
    API_WindowInfo fereastra;
    EXPECT_EQ(api::FereastraCurenta(&fereastra), NoError);
    return fereastra;
}

API_DatabaseInfo BazaCurenta() {
    API_DatabaseInfo baza;
    EXPECT_EQ(api::BazaCurenta(&baza), NoError);
    return baza;
}

// The first pass leaves the guard's scope normally and the second by an exception; the same checks
// follow both, so the return has to happen in the guard's destructor.
TEST(InBaza, IntraInBazaSiAduceInapoiFereastraChiarDacaLucrulEsueaza) {
    teste::Casa g;
    const API_DatabaseInfo sectiune = Baza(APIWind_SectionID, kSectiune);
    for (const bool arunca : {false, true}) {
        try {
            modelare::InBaza in_baza(sectiune);
            EXPECT_TRUE(in_baza.a_salvat);
            EXPECT_TRUE(in_baza.a_intrat);
            EXPECT_EQ(FereastraInFata().typeID, APIWind_SectionID);
            EXPECT_EQ(BazaCurenta().databaseUnId, sectiune.databaseUnId);
            // Thrown after the checks inside the database. Unwinding destroys the guard before the
            // handler runs, so the handler can stay empty and the window is already back.
            if (arunca) throw std::runtime_error("lucrul a esuat");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(FereastraInFata().typeID, APIWind_FloorPlanID) << arunca;
        EXPECT_EQ(BazaCurenta().typeID, APIWind_FloorPlanID) << arunca;
    }
    // From a layout's window, back to that layout.
    {
        // Nested guards: the inner one has to bring back the layout it found in front, not the
        // floor plan, and the outer one then brings back the floor plan. Scopes end in reverse
        // order, which keeps each saved window valid for its own guard.
        const modelare::InBaza pe_plansa(Baza(APIWind_LayoutID, kPlansaParter));
        ASSERT_TRUE(pe_plansa.a_intrat);
        {
            const modelare::InBaza in_sectiune(sectiune);
            EXPECT_EQ(BazaCurenta().typeID, APIWind_SectionID);
        }
        EXPECT_EQ(FereastraInFata().typeID, APIWind_LayoutID);
        // The type alone would accept any layout, so the GUID is compared too.
        EXPECT_EQ(BazaCurenta().databaseUnId.InText(), kPlansaParter);
    }
    EXPECT_EQ(FereastraInFata().typeID, APIWind_FloorPlanID);
    EXPECT_EQ(g.JurnalulNou().find("InBaza: "), std::string::npos) << "nothing logged when both switches succeed";
}

TEST(InBaza, ComutariRefuzate) {
    teste::Casa g;
    const API_DatabaseInfo sectiune = Baza(APIWind_SectionID, kSectiune);
    {
        // The 1 means the next call of that operation, counted from here and not from the start of
        // the test, so the refusal must be set just before the guard is made.
        g.gazda.ImpuneCodul(IdOperatie::SchimbaBaza, 1, api::kRefuzat);
        const modelare::InBaza in_baza(sectiune);
        EXPECT_TRUE(in_baza.a_intrat) << "the window switch alone is enough";
        EXPECT_EQ(FereastraInFata().typeID, APIWind_SectionID);
    }
    // One refused switch is enough for a log line, and it carries both codes: the refusal for the
    // database and 0 for the window that did switch.
    EXPECT_NE(g.JurnalulNou().find("InBaza: baza -2130313211, fereastra 0\r\n"), std::string::npos);
    EXPECT_EQ(FereastraInFata().typeID, APIWind_FloorPlanID);
    {
        // With both switches refused nothing was entered, and code that uses the guard has to look
        // at a_intrat before it works in the database.
        g.gazda.ImpuneCodul(IdOperatie::SchimbaBaza, 1, api::kRefuzat);
        g.gazda.ImpuneCodul(IdOperatie::SchimbaFereastra, 1, api::kRefuzat);
        const modelare::InBaza in_baza(sectiune);
        EXPECT_FALSE(in_baza.a_intrat);
    }
    EXPECT_NE(g.JurnalulNou().find("InBaza: baza -2130313211, fereastra -2130313211\r\n"), std::string::npos);
    // A database the project does not have: both refused, the user's window stays.
    {
        const modelare::InBaza in_baza(Baza(APIWind_SectionID, "00000000-1111-2222-3333-444444444444"));
        EXPECT_FALSE(in_baza.a_intrat);
    }
    EXPECT_EQ(FereastraInFata().typeID, APIWind_FloorPlanID);
    // The window in front could not be read: nothing to go back to.
    const int schimbari = g.gazda.NumarApeluri(IdOperatie::SchimbaFereastra);
    {
        // Set right before the guard, because FereastraInFata makes the same host call and would
        // use up the refusal.
        g.gazda.ImpuneCodul(IdOperatie::FereastraCurenta, 1, api::kRefuzat);
        const modelare::InBaza in_baza(sectiune);
        EXPECT_FALSE(in_baza.a_salvat);
        EXPECT_TRUE(in_baza.a_intrat);
    }
    // The one extra call is the switch into the section. A second would mean that the destructor
    // tried to go back to a window it never saved.
    EXPECT_EQ(g.gazda.NumarApeluri(IdOperatie::SchimbaFereastra), schimbari + 1);
    // With no saved window, the section stays in front after the guard is gone.
    EXPECT_EQ(FereastraInFata().typeID, APIWind_SectionID);
}

simulata::BazaDocumentatie BazaNoua(API_WindowTypeID tip, const char16_t* nume, const char16_t* ref = u"",
                                    const char16_t* titlu = u"") {
    // Static, so the numbers go on across tests and no two databases made here share one: the
    // first gets 31, the next 32.
    static int numar = 30;
    simulata::BazaDocumentatie baza;
    baza.tip = tip;
    baza.guid = simulata::GuidNou();
    baza.numar = ++numar;
    baza.nume = GS::UniString(nume);
    baza.ref = GS::UniString(ref);
    baza.titlu = GS::UniString(titlu);
    return baza;
}

// As a std::u16string the name is compared by its text and not by address.
std::u16string Nume(const API_DatabaseInfo& baza) { return baza.name; }

TEST(GasesteMasterul, DupaMascaSauKervoSauPrimul) {
    teste::Casa g;  // masters "KERVO A3" and "A1 planșe mari"
    API_DatabaseInfo baza;
    ASSERT_TRUE(modelare::GasesteMasterul("", baza));
    EXPECT_EQ(Nume(baza), u"KERVO A3");
    // The mask differs in case from "A1 planșe mari", the Ș included, and the star stands for the
    // rest, so matching has to fold case beyond ASCII.
    ASSERT_TRUE(modelare::GasesteMasterul("a1 PLANȘE*", baza));
    EXPECT_EQ(Nume(baza), u"A1 planșe mari");
    EXPECT_EQ(baza.typeID, APIWind_MasterLayoutID);

    simulata::Model model = simulata::ProiectNou();
    // The layout comes first and has the same name as the first master, so a search that mixed up
    // the two kinds would still return "Altul"; the GUID check below tells them apart.
    model.documentatie.baze = {BazaNoua(APIWind_LayoutID, u"Altul"), BazaNoua(APIWind_MasterLayoutID, u"Altul"),
                               BazaNoua(APIWind_MasterLayoutID, u"A3 plan")};
    g.gazda.DeschideModelul(model);
    ASSERT_TRUE(modelare::GasesteMasterul("", baza));
    EXPECT_EQ(Nume(baza), u"Altul") << "no KERVO master: the first";
    EXPECT_EQ(baza.databaseUnId, model.documentatie.baze[1].guid);
    ASSERT_TRUE(modelare::GasesteMasterul("a3*", baza));
    EXPECT_EQ(Nume(baza), u"A3 plan");
    // A mask that matches nothing fails; the fallback to the first master is for the empty mask.
    EXPECT_FALSE(modelare::GasesteMasterul("KERVO*", baza));
    EXPECT_EQ(Nume(baza), u"A3 plan") << "left as it was";
    // A master the host does not describe is passed over.
    g.gazda.ImpuneCodul(IdOperatie::InfoBaza, 1, api::kRefuzat);
    ASSERT_TRUE(modelare::GasesteMasterul("", baza));
    EXPECT_EQ(Nume(baza), u"A3 plan");
    // When the list itself is refused the finder returns false, the same answer as for a project
    // without masters.
    g.gazda.ImpuneCodul(IdOperatie::ListaMasterelor, 1, api::kRefuzat);
    EXPECT_FALSE(modelare::GasesteMasterul("", baza));

    // Erasing from index 1 leaves the layout alone, which must not be taken for a master even as a
    // last resort.
    model.documentatie.baze.erase(model.documentatie.baze.begin() + 1, model.documentatie.baze.end());
    g.gazda.DeschideModelul(model);
    EXPECT_FALSE(modelare::GasesteMasterul("", baza)) << "no master at all";
}

TEST(GasestePlansa, DupaNumeNumarTitluSauGuid) {
    teste::AddOnInGazda g;
    simulata::Model model = simulata::ProiectNou();
    // Each layout can be told apart by name, number or title. The master named "2" stands first to
    // catch a search by name that looks beyond layouts.
    model.documentatie.baze = {BazaNoua(APIWind_MasterLayoutID, u"2"), BazaNoua(APIWind_LayoutID, u"Fațade", u"1"),
                               BazaNoua(APIWind_LayoutID, u"Planuri", u"2", u"Planșa de ansamblu"),
                               BazaNoua(APIWind_LayoutID, u"Detalii", u"3")};
    g.gazda.DeschideModelul(model);
    // Read back from the model because BazaNoua makes a new GUID on every run.
    const std::string guid_detalii = model.documentatie.baze[3].guid.InText();
    struct Caz {
        std::string text;
        const char16_t* gasita;  // null: none
    };
    std::string litere_mici = guid_detalii;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : litere_mici) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Caz cazuri[] = {
        {"2", u"Planuri"},  // no layout named 2: the one numbered 2 (a master of that name is no layout)
        {"fAȚADE", u"Fațade"},
        {"*ansamblu", u"Planuri"},
        {"d?tal*", u"Detalii"},
        {guid_detalii, u"Detalii"},
        {litere_mici, nullptr},  // the GUID only as the host writes it
        {"", nullptr},
        {"4", nullptr},
    };
    for (const Caz& caz : cazuri) {
        API_DatabaseInfo baza;
        const bool gasita = modelare::GasestePlansa(caz.text, baza);
        EXPECT_EQ(gasita, caz.gasita != nullptr) << caz.text;
        // Both conditions are needed: after an unexpected match the expected name is null, and
        // comparing a string with it would be undefined.
        if (gasita && caz.gasita != nullptr) {
            EXPECT_EQ(Nume(baza), caz.gasita) << caz.text;
        }
    }
    API_DatabaseInfo baza;
    g.gazda.ImpuneCodul(IdOperatie::ListaPlanselor, 1, api::kRefuzat);
    EXPECT_FALSE(modelare::GasestePlansa("2", baza));
    // A layout the host does not describe is passed over.
    g.gazda.ImpuneCodul(IdOperatie::InfoBaza, 1, api::kRefuzat);
    // The star matches every layout, so the first one described wins. With "Fațade" refused, that
    // is "Planuri".
    ASSERT_TRUE(modelare::GasestePlansa("*", baza));
    EXPECT_EQ(Nume(baza), u"Planuri");
    // Now the second description is refused, which is that of "Planuri", the only layout "2" can
    // match, so the search finds nothing.
    g.gazda.ImpuneCodul(IdOperatie::InfoBaza, 2, api::kRefuzat);
    EXPECT_FALSE(modelare::GasestePlansa("2", baza));
    EXPECT_EQ(Nume(baza), u"Planuri") << "left as it was";
}

}  // namespace

/*
 * Runs the `selecteaza` command in the test host and compares its JSON reply or error text with
 * what the host then holds: the selection, the window in front, the current storey and the zoomed
 * elements. The long test keeps one host throughout, so each call starts from the selection and
 * storey left by the call before, and its steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include "Comun/Gazda/Casa.hpp"
#include "Model.hpp"

namespace {

using teste::Casa;
namespace casa = teste::casa;

// Keeps the order of the host's selection, so the comparisons below also check that order.
std::vector<std::string> Selectate(const simulata::Gazda& gazda) {
    std::vector<std::string> guiduri;
    for (const auto& neig : gazda.Vederea().selectate) guiduri.push_back(neig.guid.InText());
    return guiduri;
}

TEST(Selecteaza, ParametriGresitiSauNimicGasit) {
    Casa c;
    const std::string lipsa = "eroare: parametri invalizi: lipseste lista `elemente` (guid-uri)";
    const std::string nimic = "eroare: niciunul dintre elemente nu mai e in model";
    // Broken JSON, a non-object and a value that is not a list all give the missing-list error; an
    // empty list is still a list and fails later, as nothing found.
    const std::pair<const char*, std::string> cazuri[] = {
        {"[]", lipsa}, {"{}", lipsa}, {R"({"elemente":"x"})", lipsa}, {"{", lipsa},
        {R"({"elemente":[]})", nimic}, {R"({"elemente":[5,null,"nu-e-guid","00000000-1111-2222-3333-444444444444"]})", nimic},
    };
    for (const auto& [parametri, asteptat] : cazuri) EXPECT_EQ(c.Ruleaza("selecteaza", parametri), asteptat) << parametri;
    EXPECT_TRUE(c.gazda.Vederea().selectate.empty());
}

TEST(Selecteaza, InlocuiesteSauAdaugaSiAduceInVedere) {
    Casa c;
    c.gazda.Vederea().DeschideFereastra(APIWind_SectionID, GS::UniString(u"A"));
    // Lower case is found; the first listed is not there, so the story is that of the first one found.
    std::string pereteEtaj = casa::kPereteEtajV;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& ch : pereteEtaj) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string parametri = R"({"elemente":[")" + casa::kAbsent + R"(",5,null,"nu-e-guid",")" + pereteEtaj +
                                  R"(",")" + casa::kUsaParter + R"("],"adauga":"true","zoom":0})";
    // Of the six entries, the wall and the door are selected, the absent guid and the malformed
    // text count as not found, and 5 and null are not counted. The number 0 is not taken as false,
    // so `zoom` stays true.
    EXPECT_EQ(c.Ruleaza("selecteaza", parametri), R"({"selectate":2,"negasite":2,"etaj":1,"zoom":true})");
    EXPECT_EQ(Selectate(c.gazda), (std::vector<std::string>{casa::kPereteEtajV, casa::kUsaParter}));
    // A section was in front before the command, which had to bring the floor plan forward.
    EXPECT_EQ(c.gazda.Vederea().InFata().tip, APIWind_FloorPlanID);
    EXPECT_EQ(c.gazda.Modelul().etaj_curent, 1);
    EXPECT_EQ(c.gazda.Vederea().zoom.size(), 2u);

    // "adauga" true adds; "zoom" false leaves the view alone.
    EXPECT_EQ(c.Ruleaza("selecteaza", R"({"elemente":[")" + casa::kPolilinie + R"("],"adauga":true,"zoom":false})"),
              R"({"selectate":1,"negasite":0,"etaj":0,"zoom":false})");
    EXPECT_EQ(Selectate(c.gazda), (std::vector<std::string>{casa::kPereteEtajV, casa::kUsaParter, casa::kPolilinie}));
    // The reply names storey 0, that of the polyline, but without zoom the current storey stays 1.
    EXPECT_EQ(c.gazda.Modelul().etaj_curent, 1);

    // A zoom the host refuses only turns "zoom" false.
    c.gazda.ImpuneCodul(api::IdOperatie::ZoomLaElemente, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("selecteaza", R"({"elemente":[")" + casa::kUsaParter + R"("]})"),
              R"({"selectate":1,"negasite":0,"etaj":0,"zoom":false})");
    // Without `adauga` the three elements selected before are replaced.
    EXPECT_EQ(Selectate(c.gazda), std::vector<std::string>{casa::kUsaParter});

    // A refused selection is an error, after the view changed.
    c.gazda.ImpuneCodul(api::IdOperatie::Selecteaza, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("selecteaza", R"({"elemente":[")" + casa::kPereteEtajV + R"("]})"),
              "eroare: Archicad n-a putut selecta elementele (cod " + std::to_string(api::kRefuzat) + ")");
    // The storey of the wall stays current: a failed selection does not take the view change back.
    EXPECT_EQ(c.gazda.Modelul().etaj_curent, 1);
}

TEST(Selecteaza, CelMultDouaMiiDeElemente) {
    Casa c;
    std::vector<std::string> guiduri;
    c.gazda.DeschideModelul(teste::ModelCuPereti(2500, guiduri));
    std::string lista;
    for (std::size_t i = 0; i < guiduri.size(); ++i) {
        // Missing entries before the limit count; those after it are not looked at.
        if (i == 10 || i == 2300) lista += "\"" + casa::kAbsent + "\",";
        lista += "\"" + guiduri[i] + "\",";
    }
    lista.pop_back();
    // The limit counts elements found: walls 0 to 1999 fill it, so the absent guid before wall 10
    // is counted and the one before wall 2300 is never reached.
    EXPECT_EQ(c.Ruleaza("selecteaza", R"({"elemente":[)" + lista + "]}"),
              R"({"selectate":2000,"negasite":1,"etaj":0,"zoom":true})");
    EXPECT_EQ(c.gazda.Vederea().selectate.size(), 2000u);
}

}  // namespace

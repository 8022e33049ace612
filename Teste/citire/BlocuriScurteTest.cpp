// A count the host hands out with a block is read no further than the block holds: the stand-in gives the
// block a smaller size than its records fill, and each reader lists only the records inside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Comun/Gazda/Casa.hpp"
#include "Comun/Json.hpp"
#include "model/Etaje.hpp"
#include "model/ListeazaElementele.hpp"
#include "citire/Planse.hpp"
#include "citire/Selectia.hpp"
#include "modelare/motor/VerificaInPlan.hpp"
#include "model/CitesteListaElemente.hpp"
#include "model/GasesteMasterul.hpp"
#include "model/GasestePlansa.hpp"

namespace {

using teste::Casa;
using teste::Json;
namespace casa = teste::casa;

TEST(BlocuriScurte, NumarulGazdeiNuTreceDeBloc) {
    const struct {
        const char* nume;
        std::size_t inregistrare;  // the size of one record of the reader's first block
        std::size_t pastrate;      // the records the block is said to hold
        std::function<std::size_t(Casa&)> citeste;  // how many items the reader gives
        std::size_t intregi, scurte;                 // with the block whole, and cut
    } cazuri[] = {
        {"etajele", sizeof(API_StoryType), 1,
         [](Casa&) {
             std::vector<citire::Etaj> etaje;
             citire::CitesteEtajele(etaje);
             return etaje.size();
         },
         2, 1},
        {"selectia", sizeof(API_Neig), 1, [](Casa&) { return citire::CitesteSelectia().size(); }, 3, 1},
        {"selectia operatiilor", sizeof(API_Neig), 1,
         [](Casa&) {
             std::vector<API_Elem_Head> elemente;
             EXPECT_EQ(modelare::GasesteElementele(modelare::CitesteElementeleNumite(Json(R"({"selectia":true})")), elemente), "");
             return elemente.size();
         },
         3, 1},
        {"peretii", sizeof(API_Guid), 1,
         [](Casa&) {
             std::vector<API_Guid> gasite;
             EXPECT_TRUE(citire::ListeazaElementeleDeTip(API_WallID, false, {}, gasite));
             return gasite.size();
         },
         19, 1},
        {"plansele", sizeof(API_Guid), 1, [](Casa&) { return citire::ListeazaPlansele().size(); }, 4, 1},
        {"planse_detalii", sizeof(API_Guid), 1,
         [](Casa& c) {
             const auto d = Json(c.Ruleaza("planse_detalii"));
             EXPECT_EQ(d["total"].GetUint(), d["planse"].Size()) << "the total counts what was read";
             return static_cast<std::size_t>(d["planse"].Size());
         },
         4, 1},
        // The details' block first, cut to none: the worksheets are still listed.
        {"foi", sizeof(API_Guid), 0, [](Casa& c) { return std::size_t{Json(c.Ruleaza("foi"))["foi"].Size()}; }, 3, 2},
    };
    for (const auto& caz : cazuri) {
        Casa c;
        ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza(
            {teste::Neig(casa::kPereteParterV), teste::Neig(casa::kPereteParterN), teste::Neig(casa::kUsaParter)}));
        const std::size_t vii = c.gazda.BlocuriNeeliberate();
        EXPECT_EQ(caz.citeste(c), caz.intregi) << caz.nume;
        c.gazda.MicsoreazaAlocarea(1, caz.pastrate * caz.inregistrare);
        EXPECT_EQ(caz.citeste(c), caz.scurte) << caz.nume;
        EXPECT_EQ(c.gazda.BlocuriNeeliberate(), vii) << caz.nume << ": the cut block is released too";
    }
}

// The look-ups by name read only what the block holds: a story, a layout or a master past it is not found.
TEST(BlocuriScurte, CautarileNuTrecDeBloc) {
    Casa c;
    EXPECT_EQ(modelare::NumesteEtajulCuNume(1), "1 („Etaj 1”)");
    c.gazda.MicsoreazaAlocarea(1, sizeof(API_StoryType));
    EXPECT_EQ(modelare::NumesteEtajulCuNume(1), "1");

    const std::string ultima = citire::ListeazaPlansele().back().id;
    API_DatabaseInfo baza;
    EXPECT_TRUE(modelare::GasestePlansa(ultima, baza));
    c.gazda.MicsoreazaAlocarea(1, sizeof(API_Guid));
    EXPECT_FALSE(modelare::GasestePlansa(ultima, baza));

    EXPECT_TRUE(modelare::GasesteMasterul("", baza));
    c.gazda.MicsoreazaAlocarea(1, 0);
    EXPECT_FALSE(modelare::GasesteMasterul("", baza));
}

}  // namespace

/*
 * Checks what the "context" command says about the project, the active story, the view and the
 * selection, and how the simulated host announces selection changes. Selections are made as the
 * user would make them, through the host, and the command is run afterwards. Whole replies are
 * compared where an absent key matters, and fragments elsewhere.
 */
#include <gtest/gtest.h>

#include "Api/Apel.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "citire/Selectia.hpp"

namespace {

using teste::Casa;
using teste::Neig;
namespace casa = teste::casa;

constexpr char kCasaFaraSelectie[] =
    R"({"proiect":{"nume":"casa","nesalvat":false,"teamwork":false},"dosar_kervo":null,)"
    R"("etaj_activ":{"index":0,"nume":"Parter","cota_m":0.0,"inaltime_m":3.0},)"
    R"("vedere":{"tip":"plan","nume":"Parter","ref":""},"selectie":{"total":0,"pe_tipuri":{}}})";

TEST(Context, CasaFaraSelectie) {
    Casa c;
    EXPECT_EQ(c.Ruleaza("context", "nu e json"), kCasaFaraSelectie) << "context reads no parameters";
    EXPECT_EQ(citire::RezumaSelectia(), "");
}

// Four picks give a total of 3, because the two ends of one wall are one element. The types come
// sorted by key, and the short summary follows the same order.
TEST(Context, SelectiaPeTipuriInOrdineaCheilor) {
    Casa c;
    // One wall picked by both of its ends, another wall, a door, a polyline and an element of no known kind.
    ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza({Neig(casa::kPereteParterV, 1), Neig(casa::kPereteParterV, 2),
                                                Neig(casa::kPereteParterN), Neig(casa::kUsaParter)}));
    const std::string raspuns = c.Ruleaza("context");
    EXPECT_NE(raspuns.find(R"("selectie":{"total":3,"pe_tipuri":{"pereti":2,"usi":1}})"), std::string::npos) << raspuns;
    EXPECT_EQ(citire::RezumaSelectia(), "2 pereți, 1 ușă");

    // The marquee's elements are part of the selection; a text counts as "altele".
    simulata::Model model = c.gazda.Modelul();
    simulata::Element text;
    text.tip = simulata::TipElement::Text;
    // Borrows the GUID that the house lacks, so the later selection by that GUID finds this text.
    text.guid.DinText(casa::kAbsent);
    model.elemente.Adauga(text);
    c.gazda.DeschideModelul(model);
    ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza({Neig(casa::kPereteParterN), Neig(casa::kUsaParter)}));
    // The last argument adds to the selection made just before instead of replacing it.
    ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza({Neig(casa::kPereteParterV), Neig(casa::kAbsent), Neig(casa::kPolilinie)},
                                               true));
    const std::string cu_altele = c.Ruleaza("context");
    EXPECT_NE(cu_altele.find(R"("pe_tipuri":{"altele":1,"pereti":2,"polilinii":1,"usi":1})"), std::string::npos)
        << cu_altele;
    // "altele" and "polilinii" both use the general word, so "1 element" appears twice and the two
    // are not merged.
    EXPECT_EQ(citire::RezumaSelectia(), "1 element, 2 pereți, 1 element, 1 ușă");
}

TEST(Context, VedereaSiProiectulNesalvat) {
    Casa c;
    c.gazda.Vederea().DeschideFereastra(APIWind_SectionID, GS::UniString(u"Secțiune A"), GS::UniString(u"S-01"));
    EXPECT_NE(c.Ruleaza("context").find(R"("vedere":{"tip":"sectiune","nume":"Secțiune A","ref":"S-01"})"),
              std::string::npos);
    // A schedule has no view name of its own among the types and becomes "alta"; opened without a
    // reference, it gives an empty "ref".
    c.gazda.Vederea().DeschideFereastra(APIWind_ScheduleID, GS::UniString(u"Uși"));
    EXPECT_NE(c.Ruleaza("context").find(R"("vedere":{"tip":"alta","nume":"Uși","ref":""})"), std::string::npos);

    c.gazda.ProiectNou();
    EXPECT_EQ(c.Ruleaza("context"),
              R"({"proiect":{"nume":"","nesalvat":true,"teamwork":false},"dosar_kervo":null,)"
              R"("etaj_activ":{"index":0,"nume":"Parter","cota_m":0.0},)"
              R"("vedere":{"tip":"plan","nume":"Parter","ref":""},"selectie":{"total":0,"pe_tipuri":{}}})");
    // The raw string needs the delimiter j because the text itself contains a bracket followed by
    // a quote, which would end a plain one.
    EXPECT_NE(c.Ruleaza("_info").find(R"j("proiect":"(proiect nesalvat)")j"), std::string::npos);

    // What the host refuses is left out or empty; the reply is still made.
    c.gazda.ImpuneCodul(api::IdOperatie::InformatiiProiect, 1, api::kRefuzat);
    c.gazda.ImpuneCodul(api::IdOperatie::CitesteSetarileEtajelor, 1, api::kRefuzat);
    c.gazda.ImpuneCodul(api::IdOperatie::BazaCurenta, 1, api::kRefuzat);
    c.gazda.ImpuneCodul(api::IdOperatie::CitesteSelectia, 1, api::kRefuzat);
    // "proiect" and "selectie" stay in the reply with nothing in them, while "etaj_activ" and
    // "vedere" are dropped entirely.
    EXPECT_EQ(c.Ruleaza("context"), R"({"proiect":{},"dosar_kervo":null,"selectie":{"total":0,"pe_tipuri":{}}})");
}

TEST(GazdaVedere, SchimbareaSelectieiUtilizatoruluiEsteAnuntata) {
    Casa c;
    // Static, so that the lambda can reach it without a capture and still be passed as a plain
    // function. It is cleared because it would outlive one run of the test.
    static std::vector<std::string> anunturi;
    anunturi.clear();
    constexpr auto tratare = [](const API_Neig* ultimul) -> GSErrCode {
        anunturi.push_back(ultimul != nullptr ? ultimul->guid.InText() + "/" + std::to_string(ultimul->inIndex) : "-");
        return NoError;
    };
    ASSERT_EQ(api::PrindeSchimbareaSelectiei(tratare), NoError);
    ASSERT_TRUE(c.gazda.UtilizatorulSelecteaza({Neig(casa::kPereteParterV, 1), Neig(casa::kPereteParterV, 2)}));
    EXPECT_FALSE(c.gazda.UtilizatorulTrageMarchiza(API_MarqueePoly, {GS::Guid()})) << "no marquee over nothing";
    GS::Guid usa;
    usa.DinText(casa::kUsaParter);
    ASSERT_TRUE(c.gazda.UtilizatorulTrageMarchiza(API_MarqueeRotBox, {usa}));
    c.gazda.UtilizatorulDeselecteaza();
    EXPECT_FALSE(c.gazda.UtilizatorulSelecteaza({Neig(casa::kAbsent)})) << "no click on an element that is not there";
    // A selection the add-on makes is not the user's: no notification.
    API_Neig neig = Neig(casa::kPolilinie);
    EXPECT_EQ(api::Selecteaza(&neig, 1, false), NoError);
    // Three announcements for three user actions that worked: the click on both wall ends reports
    // only the last entry, the marquee reports the door, and clearing the selection reports null,
    // written as "-". The failed actions and the add-on's own selection add nothing.
    EXPECT_EQ(anunturi, (std::vector<std::string>{casa::kPereteParterV + "/2", casa::kUsaParter + "/0", "-"}));

    API_SelectionInfo info;
    ASSERT_EQ(api::CitesteSelectia(&info, false, true), NoError);
    // Owns the returned block and is destroyed before the Casa, whose destructor counts the blocks
    // still held.
    api::ManerGazda neigs(info.neigs);
    EXPECT_EQ(info.typeID, API_SelElems);
    EXPECT_EQ(info.sel_nElem, 1);
    EXPECT_EQ(api::PrindeSchimbareaSelectiei(nullptr), NoError);
}

}  // namespace

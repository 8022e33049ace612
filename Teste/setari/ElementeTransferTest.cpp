// The 2D drawing of a transfer file: a generated drawing written, built into a project with the same
// attributes and written again the same; what an entry gets wrong is refused with the host's code, counted and
// told, and what the file leaves to the tool stays the tool's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>

#include "CasaCuPas.hpp"
#include "TransferDinText.hpp"
#include "Generator/Desen2D.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ScriitorJson.hpp"
#include "setari/transfer/ElementeTransfer.hpp"

namespace {

using Casa = teste::CasaCuPas;

std::string Elementele(setari::NumaratoareElemente& numarate) {
    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    setari::ScrieElementele(scriitor, numarate);
    return tampon.GetString();
}

// The file's elements built in one undo step of the house, their stories the house's ground floor: what was told.
setari::RaportDeImport ConstruiesteInCasa(Casa& c, const setari::FisierDeTransfer& d) {
    setari::ContextDeImport context;
    context.etaje[0] = 0;
    setari::RaportDeImport raport;
    EXPECT_EQ(c.InPas([&] {
        setari::ConstruiesteElementele(d, context, raport);
        return NoError;
    }), NoError);
    return raport;
}

TEST(ElementeTransfer, DesenulScrisSeConstruiesteLaFel) {
    Casa c;
    c.gazda.DeschideModelul(generator::Desen2D(60));
    setari::NumaratoareElemente numarate;
    const std::string scrise = Elementele(numarate);
    EXPECT_EQ(setari::RezumaNumaratoarea(numarate), "10 arc, 10 cerc, 10 hasura, 10 linie, 10 polilinie, 10 text");

    c.gazda.DeschideModelul(generator::Desen2D(1));  // the same stories and attributes, one line drawn
    const setari::FisierDeTransfer d = teste::TransferDinText(R"({"elemente":)" + scrise + "}");
    setari::ContextDeImport context;
    setari::RaportDeImport raport;
    for (const short etaj : {-1, 0, 1, 2, 3}) context.etaje[etaj] = etaj;
    context.straturi = {{"Desen", 2}, {"Texte", 3}};
    ASSERT_EQ(c.InPas([&] {
        setari::ConstruiesteElementele(d, context, raport);
        return NoError;
    }), NoError);
    EXPECT_EQ(setari::RezumaNumaratoarea(raport.facute), "10 arc, 10 cerc, 10 hasura, 10 linie, 10 polilinie, 10 text");
    EXPECT_TRUE(raport.refuzate.empty()) << raport.mesaje.front();
    EXPECT_TRUE(context.hasuri_lipsa.empty() && context.linii_lipsa.empty());

    setari::NumaratoareElemente din_nou;
    const std::string rescrise = Elementele(din_nou);
    rapidjson::Document d2;
    ASSERT_FALSE(d2.Parse(rescrise.c_str()).HasParseError());
    ASSERT_EQ(d2.Size(), 61u) << "the line that was there, and the sixty";
    // The line already there comes first among the lines; the rest is what was written, in its order.
    d2.Erase(d2.Begin());
    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    d2.Accept(scriitor);
    EXPECT_EQ(std::string(tampon.GetString()), scrise);
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

TEST(ElementeTransfer, IntrarileGresiteSeNumaraCuCodulGazdei) {
    Casa c;
    const std::string text_lung(30000, 'a');
    const struct {
        const char* nume;
        std::string intrare;
        GSErrCode asteptat;
    } cazuri[] = {
        {"zid", R"({"t":"zid"})", static_cast<GSErrCode>(0x81060068)},
        {"fara t", R"({"a":[0,0]})", static_cast<GSErrCode>(0x81060068)},
        {"linie fara b", R"({"t":"linie","a":[0,0]})", static_cast<GSErrCode>(0x81060068)},
        {"cerc de raza 0", R"({"t":"cerc","o":[0,0],"r":0})", static_cast<GSErrCode>(0x81060068)},
        {"arc prea mare", R"({"t":"arc","o":[0,0],"r":20000000})", static_cast<GSErrCode>(0x81060068)},
        {"cerc peste 100 km", R"({"t":"cerc","o":[0,0],"r":100001})", static_cast<GSErrCode>(0x81060068)},
        {"linie departe", R"({"t":"linie","a":[0,0],"b":[1e308,1]})", static_cast<GSErrCode>(0x81060068)},
        {"text departe", R"({"t":"text","p":[0,-1e6],"s":"x"})", static_cast<GSErrCode>(0x81060068)},
        {"polilinie departe", R"({"t":"polilinie","p":[[0,0],[100001,0]],"capete":[2]})",
         static_cast<GSErrCode>(0x81060068)},
        {"polilinie dintr-un punct", R"({"t":"polilinie","p":[[0,0]],"capete":[1]})", static_cast<GSErrCode>(0x81060068)},
        {"capete descrescatoare", R"({"t":"polilinie","p":[[0,0],[1,0],[1,1]],"capete":[3,2]})",
         static_cast<GSErrCode>(0x81060068)},
        {"capat dupa ultimul varf", R"({"t":"polilinie","p":[[0,0],[1,0],[1,1]],"capete":[4]})",
         static_cast<GSErrCode>(0x81060068)},
        {"arc de o tura", R"({"t":"polilinie","p":[[0,0],[1,0]],"capete":[2],"arce":[[1,2,6.3]]})",
         static_cast<GSErrCode>(0x81060068)},
        {"text fara p", R"({"t":"text","s":"x"})", static_cast<GSErrCode>(0x81060068)},
        {"etaj peste 16 biti", R"({"t":"linie","a":[0,0],"b":[1,1],"etaj":70000})", static_cast<GSErrCode>(0x81060068)},
        {"text gol", R"({"t":"text","p":[1,1],"s":""})", NoError},
        {"linie", R"({"t":"linie","a":[0,0],"b":[1,1],"ordine":300})", NoError},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        rapidjson::Document d;
        d.Parse(caz.intrare.c_str());
        setari::ContextDeImport context;
        context.etaje[0] = 0;  // the house's ground floor, where an entry without `etaj` goes
        GSErrCode cod = NoError;
        ASSERT_EQ(c.InPas([&] {
            cod = setari::ConstruiesteElementul(d, comenzi::CitireOperatie(d).TextSauGol("t"), context);
            return NoError;
        }), NoError);
        EXPECT_EQ(cod, caz.asteptat);
    }
    EXPECT_EQ(c.gazda.Modelul().elemente.Toate().back().tipizate.Comune().ordine_citit(), 127) << "clamped";

    // What the host keeps of a text: its height within 0.1 .. 500 mm, its first 20000 bytes.
    const auto text = [&](const std::string& intrare) {
        rapidjson::Document d;
        d.Parse(intrare.c_str());
        setari::ContextDeImport context;
        context.etaje[0] = 0;
        EXPECT_EQ(c.InPas([&] { return setari::ConstruiesteElementul(d, "text", context); }), NoError);
        return c.gazda.Modelul().elemente.Toate().back();
    };
    EXPECT_DOUBLE_EQ(text(R"({"p":[1,1],"s":"a","mm":900})").tipizate.Ale<simulata::CampuriText>().marime_citit(), 500);
    EXPECT_DOUBLE_EQ(text(R"({"p":[1,1],"s":"a","mm":0})").tipizate.Ale<simulata::CampuriText>().marime_citit(), 0.1);
    EXPECT_EQ(text(R"({"p":[1,1],"s":")" + text_lung + R"("})").nume.InUtf8().size(), 20000u);
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

// What the file names, it names as names: an entry whose kind, layer, fill or line type would write a line of its
// own, turn the writing round or hide a character is refused and told with the name's sentence, a kind that is
// none under "?"; a text keeps its line breaks and nothing else hidden; a number given but not finite refuses its
// entry, never reaching the host.
TEST(ElementeTransfer, NumeleSiNumereleFisieruluiSeVerifica) {
    Casa c;
    const setari::FisierDeTransfer d = teste::TransferDinText(R"({"elemente":[
                {"t":"linie","a":[0,0],"b":[1,1],"strat":"Desen\r\n[jurnal] gata"},
                {"t":"linie","a":[0,0],"b":[1,1],"linie":"\u202Eplina"},
                {"t":"hasura","hasura":"Beton\u200B","p":[[0,0],[1,0],[1,1],[0,1],[0,0]],"capete":[5]},
                {"t":"text","p":[1,1],"s":"a\u0007b"},
                {"t":"x\ny"},
                {"t":"text","p":[1,1],"s":"rândul 1\r\nrândul 2\tcoloana"},
                {"t":"arc","o":[0,0],"r":1,"axa":1e999},
                {"t":"text","p":[1,1],"s":"x","unghi":-1e999}]})");
    setari::ContextDeImport context;
    context.etaje[0] = 0;
    setari::RaportDeImport raport;
    const std::size_t inainte = c.gazda.Modelul().elemente.Numar();
    ASSERT_EQ(c.InPas([&] {
        setari::ConstruiesteElementele(d, context, raport);
        return NoError;
    }), NoError);
    const std::string ascuns = " are caractere de control sau de direcție";
    const std::string gresita = "Archicad a refuzat (cod -2130313112)";
    EXPECT_EQ(raport.mesaje, (std::vector<std::string>{"linie: `strat`" + ascuns, "linie: `linie`" + ascuns,
                                                       "hasura: `hasura`" + ascuns, "text: `s`" + ascuns,
                                                       "?: `t`" + ascuns, "arc: " + gresita, "text: " + gresita}));
    EXPECT_EQ(setari::RezumaNumaratoarea(raport.facute), "1 text");
    EXPECT_EQ(c.gazda.Modelul().elemente.Numar(), inainte + 1);
    EXPECT_EQ(c.gazda.Modelul().elemente.Toate().back().nume.InUtf8(), "rândul 1\r\nrândul 2\tcoloana");
    EXPECT_TRUE(context.hasuri_lipsa.empty() && context.linii_lipsa.empty()) << "no name looked up";
    EXPECT_EQ(c.gazda.BlocuriNeeliberate(), 0u);
}

// Numbers no drawing has are refused per entry and told; the codes the host keeps in 16 bits are never narrowed.
TEST(ElementeTransfer, NumereleFaraCladireSeRefuza) {
    const std::string unghi = "unghiul e în radiani, între -10000 și 10000";
    const std::string raport = "`raport` e între 0 și 1000, iar raza înmulțită cu el rămâne în plan";
    const std::string rinduri = "`rinduri` e spațierea rândurilor textului, între -10000 și 10000";
    const struct {
        std::string intrare;
        std::string refuz;  // "" when it is made
    } cazuri[] = {
        {R"({"t":"arc","o":[0,0],"r":1,"raport":1e308})", "arc: " + raport},
        {R"({"t":"cerc","o":[0,0],"r":100000,"raport":1e308})", "cerc: " + raport},
        {R"({"t":"cerc","o":[0,0],"r":100000,"raport":2})", "cerc: " + raport},
        {R"({"t":"arc","o":[0,0],"r":1,"axa":1e308})", "arc: " + unghi},
        {R"({"t":"text","p":[1,1],"s":"x","latime":1e308})",
         "text: `latime` e factorul de lățime al textului, între 0,01 și 100"},
        {R"({"t":"text","p":[1,1],"s":"x","latime":0.001})",
         "text: `latime` e factorul de lățime al textului, între 0,01 și 100"},
        {R"({"t":"text","p":[1,1],"s":"x","unghi":1e308})", "text: " + unghi},
        {R"({"t":"text","p":[1,1],"s":"x","ancora":65537})", "text: `ancora` nu e un cod al textului"},
        {R"({"t":"text","p":[1,1],"s":"x","stil":-1})", "text: `stil` nu e un cod al textului"},
        {R"({"t":"arc","o":[0,0],"r":1,"de_la":1e308})", "arc: " + unghi},
        {R"({"t":"cerc","o":[0,0],"r":1,"pana_la":-1e308})", "cerc: " + unghi},
        {R"({"t":"arc","o":[0,0],"r":1,"pana_la":10000.5})", "arc: " + unghi},
        {R"({"t":"text","p":[1,1],"s":"x","rinduri":1e308})", "text: " + rinduri},
        {R"({"t":"text","p":[1,1],"s":"x","rinduri":-10001})", "text: " + rinduri},
        {R"({"t":"cerc","o":[0,0],"r":10,"raport":1000})", ""},
        {R"({"t":"arc","o":[0,0],"r":1,"de_la":-10000,"pana_la":10000})", ""},
        {R"({"t":"text","p":[1,1],"s":"x","latime":100,"unghi":-10000,"ancora":6,"stil":65535})", ""},
        {R"({"t":"text","p":[1,1],"s":"x","rinduri":10000})", ""},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.intrare);
        Casa c;
        const setari::FisierDeTransfer d = teste::TransferDinText(R"({"elemente":[)" + caz.intrare + "]}");
        const setari::RaportDeImport r = ConstruiesteInCasa(c, d);
        EXPECT_EQ(r.mesaje, caz.refuz.empty() ? std::vector<std::string>{} : std::vector<std::string>{caz.refuz});
    }
}

// A fill's orientation whose origin lies off the plan or whose pattern is stretched past any drawing keeps the tool's,
// as one of the wrong form does; one within the plan is the fill's.
TEST(ElementeTransfer, OrientareaFaraCladireRamaneAUneltei) {
    const auto orientarea = [](const std::string& orientare) {
        Casa c;
        const setari::FisierDeTransfer d = teste::TransferDinText(
            R"({"elemente":[{"t":"hasura","p":[[0,0],[1,0],[1,1],[0,1],[0,0]],"capete":[5])" +
            (orientare.empty() ? std::string() : R"(,"orientare":)" + orientare) + "}]}");
        EXPECT_EQ(setari::RezumaNumaratoarea(ConstruiesteInCasa(c, d).facute), "1 hasura") << orientare;
        return c.gazda.Modelul().elemente.Toate().back().tipizate.Ale<simulata::CampuriHasura>().orientare_citit();
    };
    const simulata::Numere a_uneltei = orientarea("");
    const struct {
        std::string orientare;
        simulata::Numere asteptata;  // empty: the tool's
    } cazuri[] = {
        {"[1,5,-5,2,0,0,2]", {1, 5, -5, 2, 0, 0, 2}},
        {"[1,100000,-100000,10000,-10000,10000,-10000]", {1, 100000, -100000, 10000, -10000, 10000, -10000}},
        {"[1,1e308,0,1,0,0,1]", {}},
        {"[1,0,-100001,1,0,0,1]", {}},
        {"[1,0,0,1e308,0,0,1]", {}},
        {"[1,0,0,1,-1e308,0,1]", {}},
        {"[1,0,0,1,0,10000.5,1]", {}},
        {"[1,0,0,1,0,0,-1e308]", {}},
        {"[1,0,0,1,0,0]", {}},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.orientare);
        EXPECT_EQ(orientarea(caz.orientare), caz.asteptata.empty() ? a_uneltei : caz.asteptata);
    }
}

}  // namespace

// A transfer file written from a generated drawing and built into a new project, then written again: the same
// drawing, stories and layers, with only the project's name and the time of writing told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include <rapidjson/document.h>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelFerestre.hpp"
#include "CasaCuPas.hpp"
#include "Comun/Mediu.hpp"
#include "Generator/Desen2D.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "OperatiiSetare.hpp"
#include "TransferDinText.hpp"
#include "platforma/Fisiere.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"
#include "text/Text.hpp"

namespace {

using Casa = teste::CasaCuPas;

// A new project as the host's template gives it: one story, its own layer, a solid line type, a solid fill and a
// pen set in effect.
simulata::Model ProiectNouDinSablon() {
    simulata::Model model = simulata::ProiectNou();
    const auto atribut = [&](simulata::TipAtribut tip, const char16_t* nume, const char* campuri) {
        simulata::Atribut& a = model.atribute.emplace_back(simulata::Atribut{tip, 1, GS::UniString(nume), {}, {}, {}, {}});
        std::string eroare;
        simulata::CitesteCampurileAtributului(campuri, a, eroare);
    };
    atribut(simulata::TipAtribut::Linie, u"Linie plină", R"({"fel":"plina"})");
    atribut(simulata::TipAtribut::Hasura, u"Plin", R"({"fel":"plina"})");
    atribut(simulata::TipAtribut::SetCreioane, u"Creioane",
            R"({"activ_pe_model":true,"creioane":[{"index":1,"culoare":"#000000","grosime_mm":0.1}]})");
    std::sort(model.atribute.begin(), model.atribute.end(),
              [](const simulata::Atribut& a, const simulata::Atribut& b) { return a.tip < b.tip; });
    return model;
}

// The file whole, its entries too: what two writes of one drawing must have alike.
rapidjson::Document FaraNumeSiTimp(const std::string& cale) {
    setari::FisierDeTransfer fisier;
    EXPECT_EQ(setari::CitesteFisierulDeTransfer(cale, fisier), "");
    rapidjson::Document d;
    d.Parse(fisier.text.c_str());
    d.RemoveMember("proiect");
    d.RemoveMember("scris");
    return d;
}

TEST(Transfer, DusInProiectNouSiScrisDinNouLaFel) {
    const auto dosar = teste::DosarNou("transfer-dus-intors");
    const std::string a = (dosar / "a.kervo").string(), b = (dosar / "b.kervo").string();
    Casa c;
    c.gazda.DeschideModelul(generator::Desen2D(120));
    std::string rezumat;
    ASSERT_EQ(setari::ScrieFisierulDeTransfer(a, rezumat), "");
    EXPECT_EQ(rezumat, "20 arc, 20 cerc, 20 hasura, 20 linie, 20 polilinie, 20 text");

    c.gazda.DeschideModelul(ProiectNouDinSablon());
    setari::FisierDeTransfer citit;
    ASSERT_EQ(setari::CitesteFisierulDeTransfer(a, citit), "");
    std::string rezultat;
    ASSERT_EQ(c.InPas([&] { return setari::ConstruiesteDinTransfer(citit, rezultat).empty() ? NoError : api::kRefuzat; }),
              NoError);
    EXPECT_EQ(rezultat,
              "făcute: 20 arc, 20 cerc, 5 etaje, 20 hasura, 20 linie, 20 polilinie, 2 straturi noi, 20 text; "
              "create din fișier: 2 hașuri, 1 tipuri de linie");
    ASSERT_EQ(c.gazda.Modelul().etaje.size(), 5u) << "the missing stories added";
    EXPECT_EQ(c.gazda.Modelul().etaje.front().nume.InUtf8(), "Nivel -1");

    ASSERT_EQ(setari::ScrieFisierulDeTransfer(b, rezumat), "");
    const rapidjson::Document da = FaraNumeSiTimp(a), db = FaraNumeSiTimp(b);
    EXPECT_EQ(teste::TextJson(da["elemente"]), teste::TextJson(db["elemente"]));
    EXPECT_EQ(teste::TextJson(da["numarate"]), teste::TextJson(db["numarate"]));
    EXPECT_EQ(teste::TextJson(da["atribute"]["straturi"]), teste::TextJson(db["atribute"]["straturi"]));
    EXPECT_EQ(teste::TextJson(da["definitii"]["hasuri"]), teste::TextJson(db["definitii"]["hasuri"]));
    EXPECT_EQ(teste::TextJson(da["atribute"]["etaje"]["lista"]), teste::TextJson(db["atribute"]["etaje"]["lista"]));
}

// The house brought into itself: every layer's state is already the file's, so none is told as changed, and the
// hidden and locked layers the import opened for their elements are closed again.
TEST(Transfer, CasaAdusaInEaInsasiNuSchimbaStarileStraturilor) {
    const auto dosar = teste::DosarNou("transfer-casa-in-casa");
    const std::string cale = (dosar / "casa.kervo").string();
    Casa c;
    const auto stari = [&] {
        std::map<std::string, std::uint32_t> flaguri;
        for (const simulata::Atribut& a : c.gazda.Modelul().atribute)
            if (a.tip == simulata::TipAtribut::Strat) flaguri[a.nume.InUtf8()] = a.flaguri.biti;
        return flaguri;
    };
    const auto inainte = stari();
    std::string rezumat;
    ASSERT_EQ(setari::ScrieFisierulDeTransfer(cale, rezumat), "");
    setari::FisierDeTransfer citit;
    ASSERT_EQ(setari::CitesteFisierulDeTransfer(cale, citit), "");
    std::string rezultat;
    ASSERT_EQ(c.InPas([&] { return setari::ConstruiesteDinTransfer(citit, rezultat).empty() ? NoError : api::kRefuzat; }),
              NoError);
    EXPECT_FALSE(std::regex_search(rezultat, std::regex("[0-9]+ straturi[,;]|[0-9]+ straturi$"))) << rezultat;
    EXPECT_EQ(stari(), inainte);
}

// Twelve fills the project lacks and the file does not define: the first ten named, in byte order; 25 entries
// refused: all counted, 20 told.
TEST(Transfer, RezultatulNumesteCeLipsesteSiCeS_aRefuzat) {
    Casa c;
    std::string elemente;
    for (int i = 0; i < 12; ++i)
        elemente += R"({"t":"hasura","hasura":"H)" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                    R"(","p":[[0,0],[1,0],[1,1],[0,1],[0,0]],"capete":[5]},)";
    for (int i = 0; i < 25; ++i) elemente += R"({"t":"cerc","o":[0,0],"r":0},)";
    elemente.pop_back();
    const setari::FisierDeTransfer d =
        teste::TransferDinText(R"({"format":"kervo-transfer","atribute":{},"elemente":[)" + elemente + "]}");
    std::string rezultat;
    ASSERT_EQ(c.InPas([&] { return setari::ConstruiesteDinTransfer(d, rezultat).empty() ? NoError : api::kRefuzat; }),
              NoError);
    std::string asteptat = "făcute: 12 hasura; refuzate: 25 cerc; hașuri care lipsesc aici (puse ca hașură plină): ";
    for (int i = 0; i < 10; ++i) asteptat += (i > 0 ? ", „H0" : "„H0") + std::to_string(i) + "”";
    for (int i = 0; i < 20; ++i) asteptat += "; cerc: Archicad a refuzat (cod -2130313112)";
    EXPECT_EQ(rezultat, asteptat);
}

// With a section current the drawing still comes from the floor plan, and the section is current again after.
TEST(Transfer, ExportulCitestePlanulCuOSectiuneInFata) {
    const auto dosar = teste::DosarNou("transfer-sectiune");
    Casa c;
    API_DatabaseInfo sectiune;
    sectiune.typeID = APIWind_SectionID;
    ASSERT_TRUE(sectiune.databaseUnId.DinText("5EC54722-E2FA-5492-B9C2-0FCDEB58A5D8"));
    ASSERT_EQ(api::SchimbaBaza(&sectiune), NoError);
    std::string rezumat;
    ASSERT_EQ(setari::ScrieFisierulDeTransfer((dosar / "casa.kervo").string(), rezumat), "");
    EXPECT_EQ(rezumat, "1 arc, 1 cerc, 1 hasura, 1 linie, 1 polilinie, 1 text");
    API_DatabaseInfo curenta;
    ASSERT_EQ(api::BazaCurenta(&curenta), NoError);
    EXPECT_EQ(curenta.typeID, APIWind_SectionID);
    EXPECT_EQ(curenta.databaseUnId, sectiune.databaseUnId);
}

}  // namespace

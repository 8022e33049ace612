// Commands from the service: which ones run, where they run, and the reply that goes back.
#include <gtest/gtest.h>

#include <regex>

#include "Comun/InFolosinta.hpp"
#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"
#include "legatura/Releu.hpp"
#include "text/Text.hpp"

namespace {

using Conexiune = teste::LegaturaDeProba;

// "zbor" is no command of the add-on, so the dispatcher refuses it on the main thread whatever handlers
// the table holds; the add-on's own "_info" and a command without a name are dropped without a reply, and
// so are answers that hold no command object.
TEST_F(Conexiune, ComenzileSeRuleazaPeFirulPrincipalSiPrimescRaspuns) {
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string sesiune = legatura::IaSesiunea();
    gazda->GolesteJurnalul();

    const std::string simpla = fals.PuneComanda("zbor");
    const std::string cu_lista = fals.PuneComanda("zbor", "[1,2]");
    fals.PuneComanda("_info");
    fals.PuneComanda("");
    fals.PuneCorpBrut(R"({"comanda":"zbor"})");
    fals.PuneCorpBrut("nu e json");
    const std::string fara_parametri = fals.PuneComanda("zbor", "");
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() >= 3 && fals.ComenziInAsteptare() == 0; }));
    ASSERT_TRUE(AsteaptaConectarea());

    const auto raspunsuri = fals.Raspunsurile();
    ASSERT_EQ(raspunsuri.size(), 3u);
    const std::string ids[] = {simpla, cu_lista, fara_parametri};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(raspunsuri[i].corp, R"({"sesiune":")" + sesiune + R"(","comanda":")" + ids[i] +
                                          R"(","eroare":"comanda necunoscuta: zbor"})");
    }

    // The connection thread asked for each command; the host ran it on its main thread.
    int cereri_de_rulare = 0;
    for (const auto& apel : gazda->Jurnalul()) {
        if (apel.operatie == "CheamaServiciulDinBucla") {
            ++cereri_de_rulare;
            EXPECT_FALSE(apel.firul_principal);
        } else {
            EXPECT_TRUE(apel.firul_principal) << apel.operatie;
        }
    }
    EXPECT_EQ(cereri_de_rulare, 3);
    EXPECT_EQ(gazda->IncalcarileDeFir(), std::vector<std::string>{});

    const std::regex rand(R"(\] comanda zbor: eroare: comanda necunoscuta: zbor, \d+ ms, 0 octeti, trimis HTTP 200\r)");
    const std::string jurnal = Jurnalul();
    EXPECT_EQ(std::distance(std::sregex_iterator(jurnal.begin(), jurnal.end(), rand), std::sregex_iterator()), 3)
        << jurnal;
}

// The commands the main thread ran, with their parameters, in place of the add-on's dispatcher.
std::vector<std::pair<std::string, std::string>> rulate;

std::string DispecerDeProba(const std::string& comanda, const std::string& parametri) {
    rulate.emplace_back(comanda, parametri);
    return "[]";
}

// The handler gets "{}" unless the service sent an object, and its reply goes back unchanged.
TEST_F(Conexiune, RezultatulComenziiPleacaNeschimbat) {
    const teste::InFolosinta<legatura::FolosesteDispecerul> dispecer(DispecerDeProba);
    rulate.clear();
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string cu_lista = fals.PuneComanda("zbor", "[1,2]");
    const std::string cu_obiect = fals.PuneComanda("zbor", R"({"a": [1, "ș"]})");
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() == 2; }));

    EXPECT_EQ(rulate, (std::vector<std::pair<std::string, std::string>>{{"zbor", "{}"}, {"zbor", R"({"a":[1,"ș"]})"}}));
    const auto raspunsuri = fals.Raspunsurile();
    EXPECT_EQ(raspunsuri[0].corp, R"({"sesiune":")" + legatura::IaSesiunea() + R"(","comanda":")" + cu_lista + R"(","rezultat":[]})");
    EXPECT_EQ(raspunsuri[1].comanda, cu_obiect);
    EXPECT_EQ(raspunsuri[1].rezultat, "[]");
    ASSERT_TRUE(AsteaptaConectarea());
    EXPECT_NE(Jurnalul().find("] comanda zbor: ok, "), std::string::npos);
    EXPECT_NE(Jurnalul().find(" ms, 2 octeti, trimis HTTP 200\r\n"), std::string::npos);
}

// A command that a strict JSON peer could not take back is answered with an error that it can: nothing of its
// faulty texts is echoed, nothing of it runs. A command whose id is itself not UTF-8 cannot be answered at all.
// Parameters with a number beyond a double's range are refused, not cut off.
TEST_F(Conexiune, ComandaCuTextNevalidPrimesteEroareInUtf8) {
    const teste::InFolosinta<legatura::FolosesteDispecerul> dispecer(DispecerDeProba);
    rulate.clear();
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    const std::string sesiune = legatura::IaSesiunea();

    fals.PuneCorpBrut("{\"comanda\":{\"id\":\"u1\",\"fel\":\"zb\xFFor\"}}");
    fals.PuneCorpBrut(R"({"comanda":{"id":"u2","fel":"zbor","parametri":{"motiv":"a\udc00"}}})");
    fals.PuneCorpBrut("{\"comanda\":{\"id\":\"u\xC3\",\"fel\":\"zbor\"}}");
    const std::string infinit = fals.PuneComanda("zbor", R"({"x":18446744e308})");
    const std::string exponent = fals.PuneComanda("zbor", R"({"x":1e309})");
    const std::string bun = fals.PuneComanda("zbor", R"({"x":1.5})");
    ASSERT_TRUE(Pana([&] { return fals.Raspunsurile().size() >= 5 && fals.ComenziInAsteptare() == 0; }));
    ASSERT_TRUE(AsteaptaConectarea());

    const auto raspunsuri = fals.Raspunsurile();
    ASSERT_EQ(raspunsuri.size(), 5u);
    const auto eroare = [&](const std::string& id, const std::string& text) {
        return R"({"sesiune":")" + sesiune + R"(","comanda":")" + id + R"(","eroare":")" + text + R"("})";
    };
    EXPECT_EQ(raspunsuri[0].corp, eroare("u1", "comanda nu e text UTF-8 valid"));
    EXPECT_EQ(raspunsuri[1].corp, eroare("u2", "comanda nu e text UTF-8 valid"));
    EXPECT_EQ(raspunsuri[2].corp, eroare(infinit, "parametri invalizi"));
    EXPECT_EQ(raspunsuri[3].corp, eroare(exponent, "parametri invalizi"));
    EXPECT_EQ(raspunsuri[4].comanda, bun);
    for (const auto& raspuns : raspunsuri) EXPECT_TRUE(platforma::EsteUtf8Valid(raspuns.corp)) << raspuns.corp;
    EXPECT_EQ(rulate, (std::vector<std::pair<std::string, std::string>>{{"zbor", R"({"x":1.5})"}}));

    const std::string jurnal = Jurnalul();
    EXPECT_TRUE(platforma::EsteUtf8Valid(jurnal));
    EXPECT_NE(jurnal.find("] comanda zb\uFFFDor: eroare: comanda nu e text UTF-8 valid, "), std::string::npos) << jurnal;
}

}  // namespace

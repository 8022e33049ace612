#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CapLaCap/Program.hpp"
#include "Comun/Mediu.hpp"

namespace {

namespace fs = std::filesystem;

// Runs kervo-gazda with the tests' add-on and a scenario of these lines, in a folder of its own.
teste::Rulare RuleazaScenariul(const std::string& scenariu, std::vector<std::string> alte_argumente = {}) {
    const fs::path dosar = teste::DosarNou("scenariu");
    std::ofstream(dosar / "proba.scenariu") << scenariu;
    std::vector<std::string> argumente{KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA, "--scenariu",
                                       (dosar / "proba.scenariu").string()};
    argumente.insert(argumente.end(), alte_argumente.begin(), alte_argumente.end());
    return teste::RuleazaProgramul(argumente);
}

// True when the texts appear in the output in this order.
bool InOrdine(const std::string& iesire, const std::vector<std::string>& texte) {
    std::size_t pozitie = 0;
    for (const auto& text : texte) {
        pozitie = iesire.find(text, pozitie);
        if (pozitie == std::string::npos) return false;
        pozitie += text.size();
    }
    return true;
}

TEST(KervoGazda, ScenariulCuAddOnulDeProba) {
    const auto rulare = RuleazaScenariul(R"(# pornire
arata-meniul
asteapta-jurnal proba: Initialize, cod 0 2
raspuns 2
meniu 1
asteapta-jurnal proba: raspuns 2 2
meniu 2
asteapta-jurnal proba: serviciu 1 2
meniu 3
meniu 4
asteapta-jurnal proba: etaje, cod 0, curent 0: 0=Parter 2
salveaza copie.pln
deschide copie.pln
asteapta-jurnal proba: eveniment 4 2
inchide
asteapta 0.1
)");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    EXPECT_TRUE(InOrdine(rulare.iesire,
                         {
                             "[gazda] add-on: Proba - Add-on de proba al gazdei",
                             "[gazda] CheckEnvironment: tipul 1; RegisterInterface: cod 0; Initialize: cod 0",
                             "proba: eveniment 1",
                             "[meniu] \"Proba\":\n    1. Intreaba\n    2. Cheama serviciul",
                             "[alerta] \"Proba\"\n    Continui?\n    Alege un buton.\n"
                             "    butoane: 1 \"Da\" 2 \"Nu\"; apasat 2",
                             "proba: cerere, cod 0",
                             "proba: serviciu 1",
                             "[meniu] randul 3 din meniul \"Proba\" arata acum \"Rândul trei, schimbat\"",
                             "[gazda] proiect salvat in",
                             "proba: eveniment 32",
                             "proba: eveniment 4",
                             "[gazda] proiect deschis: copie",
                             "> inchide",
                             "proba: eveniment 32",
                             "[gazda] proiect inchis",
                             "[gazda] iesire",
                             "proba: eveniment 64",
                             "proba: FreeData",
                         }))
        << rulare.iesire;
}

TEST(KervoGazda, PasulEsuatDaCodulUnuSiIeseTotusi) {
    const std::pair<const char*, const char*> cazuri[] = {
        {"asteapta-jurnal nu apare niciodata 0.2", "[eroare] jurnalul nu a aratat \"nu apare niciodata\" in 0.2 s"},
        {"meniu 9", "[eroare] meniul \"Proba\" nu are randul 9"},
        {"zboara", "[eroare] comanda necunoscuta: zboara"},
        {"anuleaza", "[eroare] nu e nimic de anulat"},
        {"raspuns 3\nmeniu 1", "[eroare] raspunsul pregatit nu e un buton al alertei"},
        {"deschide lipsa.pln", "[eroare] proiectul "},
        {"asteapta zece", "[eroare] asteapta: durata e un numar de secunde"},
    };
    for (const auto& [scenariu, eroare] : cazuri) {
        const auto rulare = RuleazaScenariul(std::string(scenariu) + "\narata-meniul\n");
        EXPECT_EQ(rulare.cod, 1) << rulare.iesire;
        EXPECT_TRUE(InOrdine(rulare.iesire, {eroare, "[eroare] scenariul s-a oprit la randul", "proba: FreeData"}))
            << rulare.iesire;
        EXPECT_EQ(rulare.iesire.find("> arata-meniul"), std::string::npos) << rulare.iesire;
    }
}

TEST(KervoGazda, DinTerminal) {
    const auto rulare =
        teste::RuleazaProgramul({KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA}, "meniu 4\nzboara\niesire\n");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    EXPECT_TRUE(InOrdine(rulare.iesire, {"kervo-gazda> ", "proba: etaje, cod 0", "kervo-gazda> ",
                                         "[eroare] comanda necunoscuta", "kervo-gazda> ", "proba: FreeData"}))
        << rulare.iesire;
}

TEST(KervoGazda, NuPorneste) {
    const std::pair<std::vector<std::string>, const char*> cazuri[] = {
        {{KERVO_GAZDA, "--addon", "/nu/exista.apx"},
         "[gazda] add-on-ul nu s-a incarcat: fisierul add-on-ului nu se poate incarca"},
        {{KERVO_GAZDA}, "lipseste --addon"},
        {{KERVO_GAZDA, "--addon", KERVO_ADDON_PROBA, "--proiect", "/nu/exista.pln"},
         "[eroare] proiectul /nu/exista.pln nu s-a deschis"},
    };
    for (const auto& [argumente, eroare] : cazuri) {
        const auto rulare = teste::RuleazaProgramul(argumente);
        EXPECT_EQ(rulare.cod, 2) << rulare.iesire;
        EXPECT_NE(rulare.iesire.find(eroare), std::string::npos) << rulare.iesire;
    }
}

}  // namespace

// The parcel search as a user meets it: kervo-gazda with the real add-on and the sample house, connected to the
// fake service. The house's parcel is found, marked and zoomed to, then found again from the index; a text the
// assistant adds makes the next search build the index again; the host's window shows the parcel's box.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "CapLaCap/Program.hpp"
#include "Comun/Mediu.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Queues one command at the fake service and waits up to 60 s for the add-on's reply. The three
// outcomes come back as text, so a check that fails on a printed reply shows whether it was a
// timeout, an error or a result.
std::string CereParcela(serviciu_fals::ServiciuFals& fals, const std::string& fel, const std::string& parametri) {
    const auto raspuns = fals.AsteaptaRaspunsul(fals.PuneComanda(fel, parametri), 60s);
    if (!raspuns) return "fara raspuns";
    return raspuns->are_rezultat ? raspuns->rezultat : "eroare: " + raspuns->eroare;
}

TEST(CapLaCapParcela, CasaSiIndexulRefacutDupaUnTextNou) {
    serviciu_fals::ServiciuFals fals;
    const fs::path dosar = teste::DosarNou("parcela");
    const fs::path casa = dosar / "casa";
    fs::create_directories(casa / "tmp");
    // `raspuns 2` is queued for the consent alert of the later `modifica`. The host then stays
    // open until the last search is logged, and one second more, before it quits.
    std::ofstream(dosar / "parcela.scenariu") << "raspuns 2\n"
                                                 "asteapta-jurnal parcela 4455: 60\n"
                                                 "asteapta 1\n"
                                                 "iesire\n";
    // The run blocks until the host quits, so it needs a thread of its own. The future is declared
    // after the objects captured by reference, and its destructor waits for the thread, so they
    // outlive it even when an ASSERT returns early.
    auto program = std::async(std::launch::async, [&] {
        return teste::RuleazaProgramul(
            {KERVO_GAZDA, "--addon", KERVO_APX, "--proiect", KERVO_PROIECTE "/casa.pln", "--scenariu",
             (dosar / "parcela.scenariu").string()},
            {},
            {"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
             "XDG_CONFIG_HOME=" + (casa / ".config").string(), "TMPDIR=" + (casa / "tmp").string(),
             "KERVO_SERVER=" + fals.Adresa(), "KERVO_CHEIE_PROBA=" + fals.Cheia(), "DBUS_SESSION_BUS_ADDRESS",
             "DISPLAY", "KERVO_PALETA_AUTO", "KERVO_PORTAL"});
    });
    // A first poll shows that the add-on is connected before any command is queued.
    ASSERT_TRUE(fals.AsteaptaCererile("/archicad/asteapta", 1, 60s));

    const std::string gasit = CereParcela(fals, "parcela", R"({"numar":"Nr. cad. 112233"})");
    EXPECT_NE(gasit.find(R"("strat":"Limită proprietate","etaj":0,"uat":null,"potrivire":"token")"), std::string::npos)
        << gasit;
    // The box runs from -4 to 16 and from -6 to 20, so it is 20 by 26: area 520, perimeter 2 x (20
    // + 26) = 92, centre (6, 7).
    EXPECT_NE(gasit.find(R"("arie":520.0,"perimetru":92.0,"varfuri":4,"bbox":[-4.0,-6.0,16.0,20.0],"centru":[6.0,7.0]}])"),
              std::string::npos)
        << gasit;
    EXPECT_NE(gasit.find(R"("evidentiat":true)"), std::string::npos) << gasit;
    EXPECT_NE(CereParcela(fals, "parcela", R"({"numar":"112233"})").find(R"("din_cache":true)"), std::string::npos);
    // Once the prefix is removed nothing is left to search for, and the error quotes the text as
    // it was given.
    EXPECT_EQ(CereParcela(fals, "parcela", R"({"numar":"nr."})"),
              "eroare: lipseste numarul cadastral / topografic (`numar`), sau dupa scoaterea prefixelor (nr., cad., IE, "
              "CF...) nu mai ramine nimic: \"nr.\"");
    const std::string text = CereParcela(fals, "modifica", R"({"operatii":[{"tip":"text","text":"IE 4455","punct":[[1,1]]}]})");
    EXPECT_NE(text.find(R"("facute":1)"), std::string::npos) << text;
    // The new text changes the count the index was built from, so this search must not use the
    // stored one.
    const std::string nou = CereParcela(fals, "parcela", R"({"numar":"4455"})");
    EXPECT_NE(nou.find(R"("din_cache":false)"), std::string::npos) << nou;

    // The output is complete only after the host has quit, so the log is checked last.
    const auto rulare = program.get();
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // One text became two while the polylines stayed at one: the added text alone is enough to
    // rebuild the index.
    EXPECT_NE(rulare.iesire.find("parcela: refac indexul (texte 1 -> 2, polilinii 1 -> 1)"), std::string::npos)
        << rulare.iesire;
    EXPECT_NE(rulare.iesire.find("parcela 112233: 1 gasite, 0 fara parcela, evidentiat, din cache, "), std::string::npos);
}

}  // namespace

// By hand, `iesire` typed at an alert's button prompt presses the first button and quits the host: a consent the
// user so refuses is still answered to the service before the host quits.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "CapLaCap/Program.hpp"
#include "Comun/Mediu.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(CapLaCapIesire, RaspunsulConsimtamantuluiPleacaInainteDeIesire) {
    serviciu_fals::ServiciuFals fals;
    const fs::path casa = teste::DosarNou("iesire-la-alerta") / "casa";
    fs::create_directories(casa / "tmp");
    // The terminal clears the marks (the log's line, shown, tells the test the terminal is reading), then waits for
    // the change while its dialog asks for a button; `iesire` is the answer.
    std::atomic<bool> citeste{false};
    auto program = std::async(std::launch::async, [&] {
        return teste::RuleazaProgramul(
            {KERVO_GAZDA, "--addon", KERVO_APX, "--proiect", KERVO_PROIECTE "/casa.pln"},
            "meniu 7\nasteapta-jurnal modifica: refuzat de om 60\niesire\n",
            {"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
             "XDG_CONFIG_HOME=" + (casa / ".config").string(), "TMPDIR=" + (casa / "tmp").string(),
             "KERVO_SERVER=" + fals.Adresa(), "KERVO_CHEIE_PROBA=" + fals.Cheia(), "DBUS_SESSION_BUS_ADDRESS",
             "DISPLAY", "KERVO_PALETA_AUTO", "KERVO_PORTAL"},
            [&](const std::string& iesire) {
                if (iesire.find("marcaje sterse") != std::string::npos) citeste = true;
            });
    });
    ASSERT_TRUE(fals.AsteaptaCererile("/archicad/asteapta", 1, 60s));
    const auto inceput = std::chrono::steady_clock::now();
    while (!citeste) {
        ASSERT_LT(std::chrono::steady_clock::now() - inceput, 60s) << "the terminal did not start";
        std::this_thread::sleep_for(50ms);
    }
    const auto raspuns = fals.AsteaptaRaspunsul(
        fals.PuneComanda("modifica", R"({"operatii":[{"tip":"perete","x1":0,"y1":-3,"x2":5,"y2":-3}]})"), 60s);
    const auto rulare = program.get();
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    EXPECT_NE(rulare.iesire.find("buton (1-2)> "), std::string::npos) << rulare.iesire;
    ASSERT_TRUE(raspuns.has_value()) << rulare.iesire;
    ASSERT_TRUE(raspuns->are_rezultat) << raspuns->eroare;
    EXPECT_NE(raspuns->rezultat.find(R"("modificat":false,"motiv":"omul a refuzat in Archicad")"), std::string::npos)
        << raspuns->rezultat;
}

}  // namespace

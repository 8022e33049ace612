// The self-update as a user meets it: kervo-gazda loads a copy of the real add-on file, the fake service
// offers a signed newer file in its greeting's answer, the user agrees in the alert, and the copy is replaced,
// the running file kept as ".vechi", and the user told. Refused, nothing changes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "CapLaCap/Program.hpp"
#include "Comun/CaleLata.hpp"
#include "Comun/Mediu.hpp"
#include "ServiciuFals/OfertaSemnata.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace {

namespace fs = std::filesystem;
using teste::ContinutulFisierului;

struct Rezultat {
    teste::Rulare rulare;
    fs::path dosar;  // where the add-on file lives
};

// The host with a copy of KERVO.apx, connected to the fake service, answering the consent alert with
// `buton` and quitting once the update's outcome is in the log.
Rezultat Ruleaza(serviciu_fals::ServiciuFals& fals, int buton, const std::string& sfarsit) {
    // The answer must be queued before the offer's alert comes, and the host runs what is due once before the
    // scenario's first line: the first greeting waits at the service until the host shows the step after the
    // answer.
    fals.Abate("/archicad/salut", serviciu_fals::Abatere::Tine(), 1);
    const fs::path dosar = teste::DosarNou("KERVO");
    fs::copy_file(KERVO_APX, dosar / "KERVO.apx");
    const fs::path casa = teste::DosarNou("casa");
    fs::create_directories(casa / "tmp");
    // The outcome's alert is posted to the main thread just after the log line: the host's loop runs a second
    // more, so the alert is shown before the host quits.
    std::ofstream(dosar / "actualizare.scenariu") << "raspuns " << buton << "\nasteapta-jurnal " << sfarsit
                                                  << " 60\nasteapta 1\niesire\n";
    std::atomic<bool> raspuns_pus{false};
    auto rulare = std::async(std::launch::async, [&] {
        return teste::RuleazaProgramul(
            {KERVO_GAZDA, "--addon", (dosar / "KERVO.apx").string(), "--proiect", KERVO_PROIECTE "/casa.pln",
             "--scenariu", (dosar / "actualizare.scenariu").string()},
            {},
            {"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
             "XDG_CONFIG_HOME=" + (casa / ".config").string(), "TMPDIR=" + (casa / "tmp").string(),
             "KERVO_SERVER=" + fals.Adresa(), "KERVO_CHEIE_PROBA=" + fals.Cheia(), "DBUS_SESSION_BUS_ADDRESS",
             "DISPLAY", "KERVO_PALETA_AUTO", "KERVO_PORTAL"},
            [&](const std::string& iesire) {
                if (iesire.find("> asteapta-jurnal") != std::string::npos) raspuns_pus = true;
            });
    });
    // Both sides ready: the greeting held and the answer queued; or the host ended first.
    const auto termen = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(raspuns_pus && fals.CereriTinute() == 1) &&
           rulare.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < termen) {
    }
    fals.ElibereazaCererileTinute();
    return {rulare.get(), dosar};
}

TEST(CapLaCapActualizare, OfertaSemnataAcceptataInlocuiesteFisierul) {
    serviciu_fals::ServiciuFals fals;
    const std::string nou = "KERVO 0.9.60 (fisierul nou)";
    fals.SeteazaOferta(serviciu_fals::OfertaSemnata(KERVO_SEMNATAR_PROBA_PEM, KERVO_ETICHETA_OFERTEI, 28, "0.9.60", nou));
    fals.SeteazaFisierulActualizarii(nou);
    const auto [rulare, dosar] = Ruleaza(fals, 2, "actualizare la 0.9.60: instalata");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    EXPECT_NE(rulare.iesire.find("E disponibilă versiunea nouă KERVO 0.9.60"), std::string::npos) << rulare.iesire;
    EXPECT_NE(rulare.iesire.find("KERVO 0.9.60 e instalat. Intră în lucru la următoarea pornire a lui Archicad."),
              std::string::npos)
        << rulare.iesire;
    EXPECT_TRUE(ContinutulFisierului(dosar / "KERVO.apx") == nou);
    // The add-on file's bytes are compared without printing them.
    EXPECT_TRUE(ContinutulFisierului(dosar / "KERVO.apx.vechi") == ContinutulFisierului(KERVO_APX));
    EXPECT_FALSE(fs::exists(dosar / "KERVO.apx.nou"));
    EXPECT_TRUE(fs::exists(dosar / "KERVO.apx.folosit"));
}

TEST(CapLaCapActualizare, RefuzulNuSchimbaNimic) {
    serviciu_fals::ServiciuFals fals;
    const std::string nou = "KERVO 0.9.60 (fisierul nou)";
    fals.SeteazaOferta(serviciu_fals::OfertaSemnata(KERVO_SEMNATAR_PROBA_PEM, KERVO_ETICHETA_OFERTEI, 28, "0.9.60", nou));
    fals.SeteazaFisierulActualizarii(nou);
    const auto [rulare, dosar] = Ruleaza(fals, 1, "actualizare la 0.9.60: refuzata sau fara raspuns");
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    EXPECT_TRUE(ContinutulFisierului(dosar / "KERVO.apx") == ContinutulFisierului(KERVO_APX));
    EXPECT_FALSE(fs::exists(dosar / "KERVO.apx.vechi"));
    EXPECT_TRUE(fals.Cererile("/archicad/actualizare").empty());
}

}  // namespace

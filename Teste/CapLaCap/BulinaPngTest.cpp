// The host program's badge words: the main window as the badge sees it, and the badge's image written as a
// PNG file, at 96 DPI in the status bar and at 144 DPI free.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CapLaCap/Program.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"

namespace {

namespace fs = std::filesystem;

// A PNG file's width and height from its header; 0, 0 when it is not one.
std::pair<std::uint32_t, std::uint32_t> MarimeaPng(const fs::path& cale) {
    const std::string octeti = teste::ContinutulFisierului(cale);
    if (octeti.size() < 24 || octeti.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    const auto Numar = [&](std::size_t de_la) {
        std::uint32_t n = 0;
        for (std::size_t i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(octeti[de_la + i]);
        return n;
    };
    return {Numar(16), Numar(20)};
}

TEST(KervoGazda, BulinaScrisaCaPngLa96Si144Dpi) {
    const fs::path dosar = teste::DosarNou("bulina-png");
    const fs::path casa = dosar / "casa";
    std::ofstream(dosar / "bulina.scenariu") << "asteapta 1\nbulina-png " << (dosar / "96").string()
                                             << "\necran dpi 144\necran bara fara\nasteapta 1\nbulina-png "
                                             << (dosar / "144").string() << "\necran dpi sapte\n";
    const auto rulare = teste::RuleazaProgramul(
        {KERVO_GAZDA, "--addon", KERVO_APX, "--proiect", KERVO_PROIECTE "/casa.pln", "--scenariu",
         (dosar / "bulina.scenariu").string()},
        {},
        {"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
         "XDG_CONFIG_HOME=" + (casa / ".config").string(), "XDG_RUNTIME_DIR=" + (casa / "rulare").string(),
         "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "KERVO_SERVER", "KERVO_CHEIE_PROBA", "KERVO_PALETA_AUTO",
         "KERVO_PORTAL"});
    // The bad DPI stops the scenario with its message.
    EXPECT_EQ(rulare.cod, 1) << rulare.iesire;
    EXPECT_NE(rulare.iesire.find("[eroare] ecran dpi: un numar intre 48 si 480"), std::string::npos) << rulare.iesire;
    EXPECT_EQ(MarimeaPng(dosar / "96/bulina.png"), std::make_pair(20u, 20u)) << rulare.iesire;
    EXPECT_EQ(MarimeaPng(dosar / "144/bulina.png"), std::make_pair(102u, 102u)) << rulare.iesire;
    EXPECT_NE(rulare.iesire.find("aviz.png: nepictata inca"), std::string::npos) << rulare.iesire;
}

}  // namespace

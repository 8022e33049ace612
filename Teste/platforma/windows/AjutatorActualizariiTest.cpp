// The helper that puts an update in place with administrator rights: started as the add-on starts it (its
// arguments as a list), it moves only a copy whose fingerprint it checked itself.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "Comun/CaleLata.hpp"
#include "Comun/Mediu.hpp"
#include "platforma/Administrator.hpp"
#include "platforma/Amprenta.hpp"

namespace {

namespace fs = std::filesystem;
using teste::ContinutulFisierului;

TEST(AjutatorulActualizarii, MutaDoarCopiaCuAmprentaAsteptata) {
    const std::string nou = "versiunea noua";
    const struct {
        const char* caz;
        std::string amprenta;
        bool pus;
    } cazuri[] = {
        {"amprenta buna", platforma::CalculeazaAmprentaHex(nou), true},
        {"alta amprenta", platforma::CalculeazaAmprentaHex("altceva"), false},
        {"nu e amprenta", "\" && del *", false},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        // A name with a blank and a quote-free odd character, as a user's folder may have.
        const fs::path dosar = teste::DosarNou("Program Files (x86)");
        std::ofstream(dosar / "KERVO.apx", std::ios::binary) << "versiunea de acum";
        std::ofstream(dosar / "copie.apx", std::ios::binary) << nou;
        const auto rulare = platforma::RuleazaCaAdministrator(
            platforma::Utf16DinUtf8(KERVO_AJUTATOR),
            {teste::Lat(dosar / "copie.apx"), teste::Lat(dosar / "KERVO.apx"), platforma::Utf16DinUtf8(caz.amprenta)},
            std::chrono::seconds(60), {});
        ASSERT_EQ(rulare, platforma::Administrare::Terminata);
        EXPECT_EQ(ContinutulFisierului(dosar / "KERVO.apx"), caz.pus ? nou : "versiunea de acum");
        EXPECT_EQ(fs::exists(dosar / "KERVO.apx.vechi"), caz.pus);
        EXPECT_EQ(fs::exists(dosar / "copie.apx"), !caz.pus);
        EXPECT_FALSE(fs::exists(dosar / "KERVO.apx.nou"));
    }
}

TEST(AjutatorulActualizarii, UnProgramCareNuExistaEsteRefuzat) {
    EXPECT_EQ(platforma::RuleazaCaAdministrator(u"C:\\nu-exista\\KERVO-actualizare.exe", {}, std::chrono::seconds(5), {}),
              platforma::Administrare::Refuzata);
}

}  // namespace

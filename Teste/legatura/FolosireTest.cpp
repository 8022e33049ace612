// The usage file beside the add-on file: which host versions used it, and when.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "Comun/CaleLata.hpp"
#include "Comun/Mediu.hpp"
#include "legatura/Folosire.hpp"
#include "legatura/Instalare.hpp"

namespace {

namespace fs = std::filesystem;
using teste::ContinutulFisierului;

constexpr std::int64_t kZi = 86400;

std::int64_t Acum() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Points the add-on's path at a file in a test folder, so that the usage file is written there,
// and puts the former path back afterwards. The path is handed over by pointer, which is why it is
// kept in a member that outlives the test body.
class Folosire : public ::testing::Test {
protected:
    void SetUp() override {
        addon_ = teste::Lat(dosar_ / "KERVO.apx");
        anterioara_ = legatura::FolosesteCaleaAddOnului(&addon_);
    }
    void TearDown() override { legatura::FolosesteCaleaAddOnului(anterioara_); }

    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the tested code reads it.
    void Scrie(const std::string& text) { std::ofstream(dosar_ / "KERVO.apx.folosit", std::ios::binary) << text; }
    std::string Citeste() const { return ContinutulFisierului(dosar_ / "KERVO.apx.folosit"); }

    fs::path dosar_ = teste::DosarNou("folosire");
    platforma::TextLat addon_;
    const platforma::TextLat* anterioara_ = nullptr;
};

TEST_F(Folosire, CaleaEsteLangaAddOn) {
    EXPECT_EQ(legatura::AflaCaleaFolosit(), addon_ + u".folosit");
    EXPECT_TRUE(legatura::CitesteFolosit().empty());  // no file yet
}

// Seen from version 28, a use by 27 counts when it is 20 days old and no longer at 46 days. A time
// in the future counts too. With both 26 and 27 recent the answer is 27, and 0 means that no other
// version qualifies.
TEST_F(Folosire, AltaVersiuneInFereastraDe45DeZile) {
    const std::int64_t acum = Acum();
    const struct {
        const char* caz;
        std::string fisier;
        int versiune;
        int alta;
    } cazuri[] = {
        {"27 acum 20 de zile, 28 acum", "27 " + std::to_string(acum - 20 * kZi) + "\n28 " + std::to_string(acum) + "\n",
         28, 27},
        {"la fel, vazut de 27", "27 " + std::to_string(acum - 20 * kZi) + "\n28 " + std::to_string(acum) + "\n", 27, 28},
        {"27 acum 46 de zile", "27 " + std::to_string(acum - 46 * kZi) + "\n28 " + std::to_string(acum) + "\n", 28, 0},
        {"27 in viitor", "27 " + std::to_string(acum + 100 * kZi) + "\n", 28, 27},
        {"cea mai mare dintre celelalte", "26 " + std::to_string(acum) + "\n27 " + std::to_string(acum) + "\n", 28, 27},
        {"doar versiunea proprie", "28 " + std::to_string(acum) + "\n", 28, 0},
        {"fisier gol", "", 28, 0},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        Scrie(caz.fisier);
        EXPECT_EQ(legatura::AltaVersiuneFolosesteFisierul(caz.versiune), caz.alta);
    }
}

TEST_F(Folosire, CitireaSeOpresteLaPrimaPerecheStricataSiSareValorileNepozitive) {
    // Pairs are split by any white space, not by line. 27 first gets 100, `29 0` and `-5 7` are
    // skipped, 28 gets 200 and 27 is overwritten with 300. `xx` ends the reading, so 26 is not
    // reached.
    Scrie("27 100\n29 0\n-5 7\n28 200 27 300\nxx 5\n26 400\n");
    const std::map<std::int32_t, std::int64_t> asteptate{{27, 300}, {28, 200}};
    EXPECT_EQ(legatura::CitesteFolosit(), asteptate);
    Scrie("27 100\n28 99999999999999999999999\n26 5\n");  // a time beyond 64 bits is no integer here
    EXPECT_EQ(legatura::CitesteFolosit(), (std::map<std::int32_t, std::int64_t>{{27, 100}}));
}

TEST_F(Folosire, InregistrareaRescrieFisierulCuPerechileBuneInOrdine) {
    // Reading stops at `stricat`, so the rewrite keeps 27 and 28 and loses 26; 28 is then given
    // the present time in place of 100.
    Scrie("28 100\n27 200\nstricat\n26 300\n");
    const std::int64_t inainte = Acum();
    legatura::InregistreazaFolosirea(28);
    const auto folosiri = legatura::CitesteFolosit();
    ASSERT_EQ(folosiri.size(), 2u);
    EXPECT_EQ(folosiri.at(27), 200);
    EXPECT_GE(folosiri.at(28), inainte);
    // The time is taken from the file itself because the exact second of the write cannot be known
    // beforehand. The order is ascending by version, although 28 stood first.
    EXPECT_EQ(Citeste(), "27 200\n28 " + std::to_string(folosiri.at(28)) + "\n");

    // Versions of zero or below are ignored and leave the file byte for byte as it was.
    legatura::InregistreazaFolosirea(0);
    legatura::InregistreazaFolosirea(-3);
    EXPECT_EQ(Citeste(), "27 200\n28 " + std::to_string(folosiri.at(28)) + "\n");
}

TEST_F(Folosire, FaraFisierInregistrareaIlFace) {
    // A version that is ignored must not leave an empty file behind either.
    legatura::InregistreazaFolosirea(0);
    EXPECT_FALSE(fs::exists(dosar_ / "KERVO.apx.folosit"));
    legatura::InregistreazaFolosirea(28);
    EXPECT_EQ(legatura::CitesteFolosit().count(28), 1u);
}

}  // namespace

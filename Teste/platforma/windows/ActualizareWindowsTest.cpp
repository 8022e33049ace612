// The install on Windows: beside the add-on when its folder can be written, and through the helper started
// with administrator rights when it cannot (the helper copied beside the add-on, as it ships).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Comun/CaleLata.hpp"
#include "Comun/DosarProtejat.hpp"
#include "Comun/Mediu.hpp"
#include "legatura/Instalare.hpp"
#include "platforma/Amprenta.hpp"

namespace {

namespace fs = std::filesystem;
using teste::ContinutulFisierului;

// The two texts differ, so a file's content tells which version ended up under its name.
const std::string kVechi = "versiunea de acum";
const std::string kNou = "versiunea noua";

// Each test starts with the old version as KERVO.apx and with the install pointed at that file
// instead of the running module.
class ActualizareWindows : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(dosar_ / "KERVO.apx", std::ios::binary) << kVechi;
        addon_ = teste::Lat(dosar_ / "KERVO.apx");
        // The address of addon_ is handed over, not a copy, so the member must live until TearDown
        // puts the previous pointer back.
        anterioara_ = legatura::FolosesteCaleaAddOnului(&addon_);
    }
    void TearDown() override { legatura::FolosesteCaleaAddOnului(anterioara_); }

    fs::path dosar_ = teste::DosarNou("KERVO Add-On");
    platforma::TextLat addon_;
    const platforma::TextLat* anterioara_ = nullptr;
};

TEST_F(ActualizareWindows, InDosarulCareSeScrie) {
    // Empty text means success; otherwise the result is the reason for the failure.
    EXPECT_EQ(legatura::InstaleazaActualizarea(kNou, platforma::CalculeazaAmprentaHex(kNou)), "");
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx"), kNou);
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx.vechi"), kVechi);
    EXPECT_FALSE(fs::exists(dosar_ / "KERVO.apx.nou"));
}

TEST_F(ActualizareWindows, DosarProtejatPrinAjutator) {
    // The copy goes straight through std::filesystem, before the protected file system is put in
    // place.
    fs::copy_file(fs::path(KERVO_AJUTATOR), dosar_ / "KERVO-actualizare.exe");
    teste::SistemCuDosarProtejat protejat(teste::Lat(dosar_));
    // Declared after protejat, which it refers to, so it is destroyed first.
    const platforma::InlocuireSistemDeFisiere inlocuire(protejat);
    EXPECT_EQ(legatura::InstaleazaActualizarea(kNou, platforma::CalculeazaAmprentaHex(kNou)), "");
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx"), kNou);
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx.vechi"), kVechi);
}

// With no helper in the folder the install must fail without a trace: KERVO.apx keeps the old
// version and no .vechi copy appears.
TEST_F(ActualizareWindows, DosarProtejatFaraAjutator) {
    teste::SistemCuDosarProtejat protejat(teste::Lat(dosar_));
    const platforma::InlocuireSistemDeFisiere inlocuire(protejat);
    EXPECT_EQ(legatura::InstaleazaActualizarea(kNou, platforma::CalculeazaAmprentaHex(kNou)),
              "omul n-a dat drepturile de administrator (sau Windows le-a refuzat)");
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx"), kVechi);
    EXPECT_FALSE(fs::exists(dosar_ / "KERVO.apx.vechi"));
}

}  // namespace

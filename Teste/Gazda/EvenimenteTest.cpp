#include <gtest/gtest.h>

#include <filesystem>

#include "Proba.hpp"

namespace {

// The host's actions in order, and the events each sends when the mask lets it through:
// open [4]; save as [8, 16]; open again [32, 4]; new [32, 1]; new and reset [32, 2]; close [32]; quit [64].
std::vector<int> Ruleaza(int masca) {
    proba::Setari setari;
    setari.masca = masca;
    teste::Proba proba(setari);
    auto& gazda = proba.gazda;
    gazda.DeschideModelul(simulata::ProiectNou());
    const auto salvat = std::filesystem::temp_directory_path() / "kervo-evenimente-salvat.pln";
    std::string eroare;
    EXPECT_TRUE(gazda.SalveazaProiectul(platforma::Utf16DinUtf8(salvat.string()), eroare)) << eroare;
    std::filesystem::remove(salvat);
    gazda.DeschideModelul(simulata::ProiectNou());
    gazda.ProiectNou();
    gazda.ProiectNou(true);
    gazda.InchideProiectul();
    gazda.InchideProiectul();  // nothing open: nothing sent
    gazda.Iesire();
    return proba::ObservatiileProbei().evenimente;
}

TEST(Evenimente, AjungDoarLaCeCereMasca) {
    const std::pair<int, std::vector<int>> cazuri[] = {
        {0x67, {4, 32, 4, 32, 1, 32, 2, 32, 64}},
        {0x77, {4, 16, 32, 4, 32, 1, 32, 2, 32, 64}},
        {0x24, {4, 32, 4, 32, 32, 32}},
        {0x40, {64}},
        {0x03, {1, 2}},
        {0x18, {8, 16}},
    };
    for (const auto& [masca, evenimente] : cazuri) EXPECT_EQ(Ruleaza(masca), evenimente) << masca;
}

TEST(Evenimente, IesireaDescarcaAddOnulDupaEveniment) {
    teste::Proba proba;
    proba.gazda.Iesire();
    EXPECT_EQ(proba::ObservatiileProbei().evenimente, std::vector<int>{64});
    EXPECT_EQ(proba::ObservatiileProbei().intrari.back(), "FreeData");
    EXPECT_FALSE(proba.gazda.AddOnIncarcat());
}

}  // namespace

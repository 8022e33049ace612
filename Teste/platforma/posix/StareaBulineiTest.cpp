// The badge's stored state on Linux: the four values in $XDG_CONFIG_HOME/Kervo-ai/KERVO/Bulina, defaults for
// what cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Comun/Mediu.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "platforma/FerestreleBulinei.hpp"

namespace {

using platforma::StareaBulinei;
namespace fs = std::filesystem;

TEST(StareaBulinei, DusSiIntorsSiValoriStricate) {
    teste::VariabileDeMediu mediu;
    const fs::path dosar = teste::DosarNou("starea-bulinei");
    mediu.Pune("XDG_CONFIG_HOME", dosar.string());
    EXPECT_EQ(platforma::CitesteStareaBulinei(), StareaBulinei{});  // nothing stored yet

    const StareaBulinei scrisa{-500, 2147483647, true, true};
    ASSERT_TRUE(platforma::ScrieStareaBulinei(scrisa));
    EXPECT_TRUE(fs::is_regular_file(dosar / "Kervo-ai/KERVO/Bulina"));
    EXPECT_EQ(platforma::CitesteStareaBulinei(), scrisa);

    // A value out of range or not a number keeps the one before; a flag not read is false.
    std::ofstream(dosar / "Kervo-ai/KERVO/Bulina") << "dx=2147483648\ndy=12x\nascunsa=2\nnecunoscut=1\n";
    EXPECT_EQ(platforma::CitesteStareaBulinei({5, 6, true, true}), (StareaBulinei{5, 6, true, false}));

    // A relative XDG_CONFIG_HOME is not used: ~/.config stands in for it.
    mediu.Pune("XDG_CONFIG_HOME", "relativ");
    mediu.Pune("HOME", dosar.string());
    ASSERT_TRUE(platforma::ScrieStareaBulinei(scrisa));
    EXPECT_TRUE(fs::is_regular_file(dosar / ".config/Kervo-ai/KERVO/Bulina"));
}

// A state that cannot be read at all gives the flags' defaults, as a key that cannot be opened does on Windows;
// the distances keep the ones given.
TEST(StareaBulinei, NecititaDaSteguleteleImplicite) {
    teste::VariabileDeMediu mediu;
    const fs::path dosar = teste::DosarNou("starea-bulinei-necitita");
    fs::create_directories(dosar / "director/Kervo-ai/KERVO/Bulina");  // a folder where the file should be
    const struct {
        const char* cazul;
        std::string xdg, home;
    } cazuri[] = {
        {"no file", dosar.string() + "/gol", ""},
        {"a folder in its place", (dosar / "director").string(), ""},
        {"no folder to look in", "relativ", "relativ"},
    };
    for (const auto& caz : cazuri) {
        mediu.Pune("XDG_CONFIG_HOME", caz.xdg);
        mediu.Pune("HOME", caz.home);
        EXPECT_EQ(platforma::CitesteStareaBulinei({5, 6, true, true}), (StareaBulinei{5, 6, false, false}))
            << caz.cazul;
    }
}

}  // namespace

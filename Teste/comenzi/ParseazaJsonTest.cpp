#include <gtest/gtest.h>

#include "baza/ParseazaJson.hpp"

namespace {

TEST(ParseazaJson, LimiteDeAdancimeSiFormaIntreaga) {
    rapidjson::Document document;
    EXPECT_TRUE(comenzi::ParseazaJson(" {\"a\":[1,{\"b\":\"ș\"}]} \n", document));
    ASSERT_TRUE(document.IsObject());
    EXPECT_STREQ(document["a"][1]["b"].GetString(), "ș");

    const std::string adanc_permis = std::string(256, '[') + std::string(256, ']');
    const std::string prea_adanc = std::string(257, '[') + std::string(257, ']');
    const std::string foarte_adanc = std::string(1000000, '[');
    const std::pair<std::string, bool> cazuri[] = {
        {adanc_permis, true},
        {prea_adanc, false},
        {foarte_adanc, false},  // no recursion: a million brackets neither crash nor pass
        {"{} {}", false},
        {std::string("{}\0x", 4), false},
        {"", false},
        {"{\"a\":1,}", false},
        {"nul", false},
    };
    for (const auto& [text, reusit] : cazuri) {
        EXPECT_EQ(comenzi::ParseazaJson(text, document), reusit) << text.substr(0, 20);
        if (!reusit) {
            EXPECT_TRUE(document.IsNull());
        }
    }
}

}  // namespace

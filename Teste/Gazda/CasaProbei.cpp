/*
 * Turns GUID texts, sample project paths and model lookups into values the host tests can use,
 * reporting a bad one as a test failure.
 */
#include "CasaProbei.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "text/Text.hpp"

namespace teste {

GS::Guid G(std::string_view text) {
    GS::Guid guid;
    EXPECT_TRUE(guid.DinText(text)) << text;
    return guid;
}

std::filesystem::path Proiecte() {
    // Three parents up from this source: Teste/Gazda, then Teste, then the folder that holds both
    // Teste and Gazda.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Gazda" / "Proiecte";
}

void Scrie(const std::filesystem::path& cale, const std::string& text) { std::ofstream(cale, std::ios::binary) << text; }

void DeschideCasa(simulata::Gazda& gazda) {
    std::string eroare;
    ASSERT_TRUE(gazda.DeschideProiectul(Lat(Proiecte() / "casa.pln"), eroare)) << eroare;
}

const simulata::Element& InModel(const simulata::Gazda& gazda, const GS::Guid& guid) {
    // Static, so the reference returned after a failed lookup stays valid.
    static const simulata::Element kNiciunul{};
    const simulata::Element* element = gazda.Modelul().elemente.Gaseste(guid);
    EXPECT_NE(element, nullptr);
    return element != nullptr ? *element : kNiciunul;
}

}  // namespace teste

// The command list's stand-ins for what the add-on answered: "$propunere" and "$plan" become the identifiers
// of the last replies that carried them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiciuFals/Program/Pas.hpp"

namespace {

TEST(ServiciuFalsIdentificatori, PropunereaSiPlanulDinUltimeleRaspunsuri) {
    const std::vector<std::string> rezultate{
        R"({"propunere":"a1","mesaj":"..."})", R"({"plan":"pabc123def456","aprobat":true})",
        R"({"propunere":"b2"})", "eroare: comanda necunoscuta", R"({"plan":"P-GRESIT"})"};
    const struct {
        const char* parametri;
        const char* asteptat;
    } cazuri[] = {
        {R"({"propunere":"$propunere"})", R"({"propunere":"b2"})"},
        {R"({"plan":"$plan","operatii":[]})", R"({"plan":"pabc123def456","operatii":[]})"},
        {R"({"propunere":"$propunere","plan":"$plan"})", R"({"propunere":"b2","plan":"pabc123def456"})"},
        {R"({"plan":"$planul"})", R"({"plan":"$planul"})"},  // only the whole quoted word
        {R"({"operatii":[]})", R"({"operatii":[]})"},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(serviciu_fals::CuUltimeleIdentificatoare(caz.parametri, rezultate), caz.asteptat) << caz.parametri;
    }
    // No reply carried a plan: the stand-in stays, and the add-on names what is wrong.
    EXPECT_EQ(serviciu_fals::CuUltimeleIdentificatoare(R"({"plan":"$plan"})", {R"({"propunere":"a1"})"}),
              R"({"plan":"$plan"})");
}

}  // namespace

/*
 * Turns a model into its project text, so that states can be compared as strings, and builds one
 * operation's JSON, adding a comma only before non-empty extra members.
 */
#include "Editari.hpp"

#include <gtest/gtest.h>

#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace teste {

std::string TextulProiectului(const simulata::Model& model) {
    std::string text, eroare;
    EXPECT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    return text;
}

std::string Pe(const std::string& tip, const std::string& guid, const std::string& altele) {
    return R"({"tip":")" + tip + R"(","guid":")" + guid + "\"" + (altele.empty() ? "" : "," + altele) + "}";
}

}  // namespace teste

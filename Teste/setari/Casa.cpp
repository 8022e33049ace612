/*
 * Ties a test's life to one host session: the add-on starts before the project opens, and the
 * closing checks read the host's records.
 */
#include "Casa.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "ApelPasi.hpp"
#include "text/Text.hpp"

namespace teste {

namespace {

// `date` must point at a live std::function, as InPas passes it.
GSErrCode CorpulPasului(void* date) { return (*static_cast<std::function<GSErrCode()>*>(date))(); }

}  // namespace

Casa::Casa() {
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        ADD_FAILURE() << "add-on-ul nu a pornit";
        // The test body still runs after this, with no project opened.
        return;
    }
    const auto cale = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Gazda" /
                      "Proiecte" / "casa.pln";
    std::string eroare;
    if (!gazda.DeschideProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) ADD_FAILURE() << eroare;
}

Casa::~Casa() {
    EXPECT_EQ(gazda.IncalcarileDeFir(), std::vector<std::string>{});
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
}

GSErrCode Casa::InPas(std::function<GSErrCode()> corp, const char* nume) {
    const GS::UniString numele = GS::UniString::DinUtf8(nume);
    // Passing the address of `corp` relies on the step finishing before this returns.
    return api::RuleazaPasAnulabil(&numele, CorpulPasului, &corp);
}

}  // namespace teste

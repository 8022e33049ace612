// The house with a point cloud is the sample house and its one cloud, as the generator makes it from the house:
// whatever the house gains (override rules, reference levels, ...) the cloud's house must carry too, or the
// cloud's tests run on an older house than every other test.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "Generator/NorCasa.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "text/Text.hpp"

namespace {

std::string Fisierul(const std::string& nume) {
    std::ifstream fisier(std::string(KERVO_PROIECTE) + "/" + nume, std::ios::binary);
    return {std::istreambuf_iterator<char>(fisier), std::istreambuf_iterator<char>()};
}

TEST(CasaCuNor, EsteCasaDeProbaCuNorulEi) {
    simulata::Model casa;
    std::string eroare;
    ASSERT_TRUE(simulata::IncarcaProiectul(platforma::Utf16DinUtf8(std::string(KERVO_PROIECTE) + "/casa.pln"), casa,
                                           eroare))
        << eroare;
    std::string asteptat;
    ASSERT_TRUE(simulata::ScrieProiectul(generator::CasaCuNor(std::move(casa)), asteptat, eroare)) << eroare;
    const char* refa = "made again with: kervo-genereaza-proiect --nor Gazda/Proiecte/casa.pln Gazda/Proiecte/casa-nor.pln";
    EXPECT_TRUE(Fisierul("casa-nor.pln") == asteptat) << refa;
    EXPECT_TRUE(Fisierul(generator::kFisierulNorului) == generator::PuncteleNoruluiCasei()) << refa;
}

}  // namespace

// Whether an object's library part lies in a library container: the path, the host's refusals, and the part's
// file location given back on every path (the fixture counts the host's blocks).
#include <gtest/gtest.h>

#include "Comun/Gazda/Casa.hpp"
#include "Api/Operatii.hpp"
#include "modelare/ajutoare/gazda/EsteDinContainerLcf.hpp"

namespace {

// The host index of the part named `nume` in the sample house's library, 0 when it has none.
std::int32_t IndexulPiesei(const teste::Casa& casa, const char* nume) {
    const simulata::Biblioteca& biblioteca = casa.gazda.Modelul().biblioteca;
    for (std::size_t i = 1; i <= biblioteca.Numar(); ++i)
        if (biblioteca.Piesa(static_cast<std::int64_t>(i))->nume.InUtf8() == nume) return static_cast<std::int32_t>(i);
    return 0;
}

API_Element Obiectul(std::int32_t index) {
    API_Element e{};
    e.header.typeID = API_ObjectID;
    e.object.libInd = index;
    return e;
}

TEST(EsteDinContainerLcf, CaleaPieseiSiRefuzurile) {
    teste::Casa casa;
    const std::int32_t nor = IndexulPiesei(casa, "Nor de puncte casa");
    ASSERT_GT(nor, 0);
    struct Caz {
        const char* ce;
        std::int32_t index;
        bool asteptat;
    } cazuri[] = {
        {"a folder named Nor.LCF, lower-cased first", nor, true},
        {"a plain file in an ordinary folder", IndexulPiesei(casa, "Masă dreptunghiulară"), false},
        {"a part the project keeps itself, no file", IndexulPiesei(casa, "Ușă Glisantă"), false},
        {"no part", 0, false},
        {"a negative index", -3, false},
        {"beyond the host's list", 100000, false},
    };
    for (const Caz& caz : cazuri) EXPECT_EQ(modelare::EsteDinContainerLcf(Obiectul(caz.index)), caz.asteptat) << caz.ce;

    // The part refused, then its location's path refused: not known to be in a container; the next call finds it.
    for (const api::IdOperatie refuzata : {api::IdOperatie::CitesteObiectulBibliotecii, api::IdOperatie::CaleaLocatiei}) {
        casa.gazda.ImpuneCodul(refuzata, 1, api::kRefuzat);
        EXPECT_FALSE(modelare::EsteDinContainerLcf(Obiectul(nor)));
        EXPECT_TRUE(modelare::EsteDinContainerLcf(Obiectul(nor)));
    }
}

}  // namespace

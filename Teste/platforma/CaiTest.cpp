#include <gtest/gtest.h>

#include "platforma/Cai.hpp"

namespace {

using namespace platforma;

struct CazUnire {
    std::u16string prima, a_doua, rezultat;
};

TEST(Cai, UnesteCaiAdaugaUnSingurSeparator) {
    const CazUnire cazuri[] = {
        {u"", u"x", u"x"},
        {u"C:\\a", u"b", u"C:\\a\\b"},
        {u"C:\\a\\", u"b", u"C:\\a\\b"},
        {u"C:\\a/", u"b", u"C:\\a/b"},
        {u"C:\\a", u"\\b", u"C:\\a\\\\b"},  // the second part is never inspected
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(UnesteCai(caz.prima, caz.a_doua), caz.rezultat);
        EXPECT_EQ(UnesteCaiUtf8(Utf8DinUtf16(caz.prima), Utf8DinUtf16(caz.a_doua)), Utf8DinUtf16(caz.rezultat));
    }
}

struct CazCale {
    std::u16string cale, asteptat;
};

TEST(Cai, AflaDosarulParinte) {
    const CazCale cazuri[] = {
        {u"C:\\dosar\\plan.pln", u"C:\\dosar"},
        {u"C:\\plan.pln", u"C:"},
        {u"\\plan.pln", u"\\"},
        {u"plan.pln", u""},
        {u"C:\\dosar\\", u"C:\\dosar"},
        {u"/acasa/ana/plan.pln", u"/acasa/ana"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(AflaDosarulParinte(caz.cale), caz.asteptat) << Utf8DinUtf16(caz.cale);
}

TEST(Cai, AflaNumeleFisierului) {
    const CazCale cazuri[] = {
        {u"C:\\dosar\\", u""},
        {u"plan.pln", u"plan.pln"},
        {u"C:\\dosar/plan.pln", u"plan.pln"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(AflaNumeleFisierului(caz.cale), caz.asteptat) << Utf8DinUtf16(caz.cale);
}

TEST(Cai, AflaExtensia) {
    const CazCale cazuri[] = {
        {u"Plan.PLN", u"pln"},
        {u".git", u""},
        {u"a.b.c", u"c"},
        {u"C:\\proiecte.vechi\\fisier", u"vechi\\fisier"},
        {u"fara", u""},
        {u"Schiță.ȘABLON", u"șablon"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(AflaExtensia(caz.cale), caz.asteptat) << Utf8DinUtf16(caz.cale);
}

TEST(Cai, TaieSeparatoriiFinali) {
    const CazCale cazuri[] = {
        {u"C:\\", u"C:\\"},
        {u"C:\\\\\\", u"C:\\"},
        {u"D:\\dosar\\\\", u"D:\\dosar"},
        {u"\\\\", u"\\"},
        {u"/", u"/"},
        {u"/tmp/", u"/tmp"},
        {u"", u""},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(TaieSeparatoriiFinali(caz.cale), caz.asteptat) << Utf8DinUtf16(caz.cale);
}

// "." steps go, a ".." takes the step before it and never the root, and the separators kept are the path's own.
TEST(Cai, FaraPasiRelativi) {
    const CazCale cazuri[] = {
        {u"/tmp/./a/../b/", u"/tmp/b"},
        {u"/tmp//x/.", u"/tmp/x"},
        {u"/../..", u"/"},
        {u"/a/b/c/../../d", u"/a/d"},
        {u"C:\\Users\\ana\\..\\.\\Temp", u"C:\\Users\\Temp"},
        {u"C:\\..\\Temp", u"C:\\Temp"},
        {u"C:/Windows\\..\\Temp/.", u"C:/Temp"},
        {u"a/../b", u"b"},
        {u"/tmp/..ascuns/.a", u"/tmp/..ascuns/.a"},
        {u"/tmp", u"/tmp"},
        {u"", u""},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(FaraPasiRelativi(caz.cale), caz.asteptat) << Utf8DinUtf16(caz.cale);
}

TEST(Cai, EsteCaleAbsolutaLocala) {
    struct Caz {
        std::u16string cale;
        bool absoluta;
    };
    const Caz cazuri[] = {
#ifdef _WIN32
        {u"C:\\Users\\ana", true},
        {u"d:/proiecte", true},
        {u"C:", false},
        {u"C:proiecte", false},
        {u"\\proiecte", false},
        {u"/proiecte", false},
#else
        {u"/home/ana", true},
        {u"/", true},
#endif
        {u"\\\\server\\share", false},
        {u"\\\\?\\C:\\x", false},
        {u"\\\\.\\pipe", false},
        {u"//host/share", false},
        {u"proiecte/casa", false},
        {u"", false},
    };
    for (const Caz& caz : cazuri) EXPECT_EQ(EsteCaleAbsolutaLocala(caz.cale), caz.absoluta) << Utf8DinUtf16(caz.cale);
}

}  // namespace

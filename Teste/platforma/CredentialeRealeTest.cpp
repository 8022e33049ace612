// The system's own credential store. The round trip runs only inside Unelte/cu-portofel-de-test.sh, which
// gives the program a private session bus and a throw-away keyring; anywhere else it is skipped, so that no
// test ever touches the user's own keyring.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "Comun/InFolosinta.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "platforma/Credentiale.hpp"
#include "platforma/Sistem.hpp"

namespace {

using namespace std::string_literals;
using namespace platforma;

bool InPortofelulDeTest() { return !CitesteVariabilaDeMediu("KERVO_PORTOFEL_DE_TEST").empty(); }

TEST(CredentialeReale, ScrieCitesteInlocuiesteSterge) {
    if (!InPortofelulDeTest()) GTEST_SKIP() << "runs only under Unelte/cu-portofel-de-test.sh";
    const TextLat tinta = u"KERVO/proba.kervo.ai";
    const TextLat vecina = u"KERVO/vecina.kervo.ai";
    std::string date = "ramas";
    EXPECT_FALSE(CitesteCredentialul(tinta, date));
    EXPECT_EQ(date, "");

    ASSERT_TRUE(ScrieCredentialul(tinta, "kervo", "krv1234abcd.EFGH-_~+9"))
        << "no Secret Service answers in the test session";
    ASSERT_TRUE(CitesteCredentialul(tinta, date));
    EXPECT_EQ(date, "krv1234abcd.EFGH-_~+9");

    // Each write replaces the one before, and the bytes come back exactly: NULs (a UTF-16 key), bytes that
    // are not UTF-8, nothing at all.
    for (const std::string& octeti : {"k\0r\0v\0"s, "\xFF\xFE\x80 cheie\r\n"s, ""s, "krv7654321_zyxwvutsrq"s}) {
        ASSERT_TRUE(ScrieCredentialul(tinta, "kervo", octeti)) << testing::PrintToString(octeti);
        ASSERT_TRUE(CitesteCredentialul(tinta, date));
        EXPECT_EQ(date, octeti);
    }

    // Targets are kept apart.
    ASSERT_TRUE(ScrieCredentialul(vecina, "kervo", "vecina"));
    ASSERT_TRUE(StergeCredentialul(tinta));
    EXPECT_FALSE(CitesteCredentialul(tinta, date));
    EXPECT_EQ(date, "");
    EXPECT_FALSE(StergeCredentialul(tinta)) << "nothing left to delete";
    ASSERT_TRUE(CitesteCredentialul(vecina, date));
    EXPECT_EQ(date, "vecina");
    EXPECT_TRUE(StergeCredentialul(vecina));
}

#ifndef _WIN32
// No session bus at all: reads find nothing and writes fail; nothing falls back to a file.
TEST(CredentialeFaraServiciu, CitireGoalaScriereRefuzata) {
    // Inside the test keyring's session this process may already be connected to it.
    if (InPortofelulDeTest()) GTEST_SKIP() << "runs outside Unelte/cu-portofel-de-test.sh";
    teste::VariabileDeMediu mediu;
    mediu.Pune("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kervo-teste/bus");
    // The system's own store, not the in-memory one the test programs put in its place.
    const teste::InFolosinta<FolosesteMagazinul> magazinul_sistemului(nullptr);
    std::string date = "ramas";
    EXPECT_FALSE(CitesteCredentialul(u"KERVO/proba.kervo.ai", date));
    EXPECT_EQ(date, "");
    EXPECT_FALSE(ScrieCredentialul(u"KERVO/proba.kervo.ai", "kervo", "krv1234abcd.EFGH-_~+9"));
    EXPECT_FALSE(StergeCredentialul(u"KERVO/proba.kervo.ai"));
}

#endif

}  // namespace

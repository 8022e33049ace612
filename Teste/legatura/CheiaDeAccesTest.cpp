/*
 * Checks how the access key is saved, read back, cleaned and deleted, and when a trial key from
 * the environment takes its place. The tests fill a fake credential store and then call functions
 * of `legatura` that take no store argument, so the fake has to exist before the first call.
 * CitesteCheiaSalvata is tested on the stored credential alone, AflaCheiaDeAcces on the
 * environment as well. An empty string is the answer for a missing key, an unusable key and a
 * refusing store alike.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Comun/MagazinCredentialeFals.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "serviciu/CheiaDeAcces.hpp"

namespace {

using namespace std::string_literals;
using teste::MagazinCredentialeFals;

const platforma::TextLat kTinta = u"KERVO/kervo.ai";
const std::string kCheie = "krv1234abcd.EFGH-_~+9";

// The same text with a 0 byte after each character, as a tool storing UTF-16 text writes it.
std::string CaUtf16(const std::string& text) {
    // Right for ASCII text alone, since a character of two UTF-8 bytes would become two wrong
    // units. kCheie has 21 ASCII characters, so its result has 42 bytes.
    std::string octeti;
    for (const char c : text) {
        octeti.push_back(c);
        octeti.push_back('\0');
    }
    return octeti;
}

TEST(CheiaDeAcces, CheiaSalvataSeCitesteCurata) {
    struct Caz {
        std::string stocat;
        std::string asteptat;
    };
    // The `s` suffix keeps the 0 bytes at which a plain literal would end. Blanks, CR, LF and 0
    // bytes are dropped from the end, but CR, LF or 0 inside the key empties the result. The third
    // row stores 48 bytes, which narrow to 24 and then trim to 21.
    const Caz cazuri[] = {
        {kCheie, kCheie},
        {CaUtf16(kCheie), kCheie},
        {CaUtf16(kCheie + " \r\n"), kCheie},
        {"a\0"s, "a"},
        {"a", "a"},
        {kCheie + "\r\n", kCheie},
        {kCheie + " \0\r\0\n  \0"s, kCheie},
        {kCheie + "\0"s, kCheie},  // odd count: taken as it is, then trimmed
        {"cheie-\xC8\x99", "cheie-\xC8\x99"},  // bytes above 127 are no control characters
        {"", ""},
        {" \r\n", ""},
        {"\0\0"s, ""},
        // A control character anywhere, a tab at the end included, makes the key count as missing.
        {kCheie + "\t", ""},
        {"krv12\t34567.abcdefghij", ""},
        {"krv12\n34567.abcdefghij", ""},
        {"krv12\r34567.abcdefghij", ""},
        {"krv\0abcdefg"s, ""},
        {"krv1234567.abcdefghi\x7F", ""},
        {"krv1234567.abcdefghij\x1B", ""},
    };
    MagazinCredentialeFals magazin;
    for (const auto& caz : cazuri) {
        // The same target is filled again for each row, so an answer kept from an earlier row
        // would fail the next one.
        magazin.Pune(kTinta, {"kervo", caz.stocat});
        EXPECT_EQ(legatura::CitesteCheiaSalvata(), caz.asteptat) << testing::PrintToString(caz.stocat);
    }
}

TEST(CheiaDeAcces, FaraCheieSauCuMagazinulRefuzatCitesteGol) {
    MagazinCredentialeFals magazin;
    EXPECT_EQ(legatura::CitesteCheiaSalvata(), "");
    magazin.Pune(u"KERVO/alt.domeniu", {"kervo", kCheie});
    EXPECT_EQ(legatura::CitesteCheiaSalvata(), "") << "only the service's own target is read";
    magazin.Pune(kTinta, {"kervo", kCheie});
    // The right key is already under the right target here, so the empty answer can come from the
    // refusal alone.
    magazin.Refuza(true);
    EXPECT_EQ(legatura::CitesteCheiaSalvata(), "");
}

TEST(CheiaDeAcces, SalveazaSiStergeCredentialulServiciului) {
    MagazinCredentialeFals magazin;
    ASSERT_TRUE(legatura::SalveazaCheia(kCheie));
    auto stocat = magazin.Ia(kTinta);
    ASSERT_TRUE(stocat.has_value());
    EXPECT_EQ(stocat->utilizator, "kervo");
    EXPECT_EQ(stocat->date, kCheie) << "the key's bytes, not widened, no terminator";
    // Relies on the environment offering no trial key at this point, as that one would be returned
    // instead.
    EXPECT_EQ(legatura::AflaCheiaDeAcces(), kCheie);

    // Nothing is cached: a new key is read at the next use.
    ASSERT_TRUE(legatura::SalveazaCheia("krv7654321_zyxwvutsrq"));
    EXPECT_EQ(legatura::AflaCheiaDeAcces(), "krv7654321_zyxwvutsrq");

    legatura::StergeCheiaSalvata();
    EXPECT_FALSE(magazin.Ia(kTinta).has_value());
    EXPECT_EQ(legatura::AflaCheiaDeAcces(), "");
    legatura::StergeCheiaSalvata();  // nothing stored: no error

    magazin.Refuza(true);
    EXPECT_FALSE(legatura::SalveazaCheia(kCheie));
    // The refusal is lifted before looking, so that an empty answer means nothing was stored and
    // not that the read was refused.
    magazin.Refuza(false);
    EXPECT_FALSE(magazin.Ia(kTinta).has_value()) << "a refused write leaves nothing";
}

TEST(CheiaDeAcces, CheiaDeProbaDoarCuServerDeProba) {
    struct Caz {
        const char* server;  // null: not set
        std::optional<std::string> proba;
        bool salvata;
        std::string asteptat;
    };
    const std::string salvata = "krvSALVATA1.abcdefghij";
    const std::string proba = "krvPROBA123_abcdefghij";
    const std::string proba_254(254, 'p');
    // The trial key wins when the server is set and not empty and the key has 1 to 254 bytes
    // without control characters. Otherwise the saved key is used, or "" if there is none. Unlike
    // the saved key, a trial key ending in CR LF is not trimmed but passed over.
    const Caz cazuri[] = {
        {"http://127.0.0.1:8080", proba, true, proba},
        {"http://127.0.0.1:8080", proba, false, proba},
        {"http://127.0.0.1:8080", "p", true, "p"},
        {"http://127.0.0.1:8080", proba_254, true, proba_254},
        {"http://127.0.0.1:8080", proba_254 + "p", true, salvata},
        {"http://127.0.0.1:8080", "", true, salvata},
        {"http://127.0.0.1:8080", std::nullopt, true, salvata},
        {"http://127.0.0.1:8080", std::nullopt, false, ""},
        {"http://127.0.0.1:8080", "krvPROBA\t123", true, salvata},
        {"http://127.0.0.1:8080", proba + "\r\n", true, salvata},
        {"", proba, true, salvata},
        {nullptr, proba, true, salvata},
        {nullptr, proba, false, ""},
    };
    for (const auto& caz : cazuri) {
        MagazinCredentialeFals magazin;
        if (caz.salvata) magazin.Pune(kTinta, {"kervo", salvata});
        teste::VariabileDeMediu mediu;
        // A std::string cannot be built from a null pointer, so null becomes nullopt; the row with
        // "" sets the variable to an empty text instead.
        mediu.Pune("KERVO_SERVER", caz.server != nullptr ? std::optional<std::string>(caz.server) : std::nullopt);
        mediu.Pune("KERVO_CHEIE_PROBA", caz.proba);
        EXPECT_EQ(legatura::AflaCheiaDeAcces(), caz.asteptat)
            << (caz.server ? caz.server : "(nesetat)") << " / " << caz.proba.value_or("(nesetat)").size()
            << " / salvata " << caz.salvata;
    }
}

}  // namespace

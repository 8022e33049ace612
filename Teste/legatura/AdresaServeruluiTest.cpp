#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "serviciu/AdresaServerului.hpp"

namespace {

TEST(AdresaServerului, CheiaMergePeHttpDoarLaCalculatorulPropriu) {
    const std::pair<std::u16string, bool> cazuri[] = {
        {u"https://api.kervo.ai", true},
        {u"HTTPS://api.kervo.ai:8443/api/", true},
        {u"http://localhost:8080", true},
        {u"http://127.0.0.1:8080/api", true},
        {u"http://127.5.6.7", true},
        {u"http://[::1]:9000", true},
        {u"http://user:pw@127.0.0.1:8080", true},
        {u"http://api.kervo.ai", false},
        {u"http://127.0.0.1.evil.example", false},
        {u"http://localhost.evil.example", false},
        {u"http://evil.example/127.0.0.1", false},
        {u"http://127.0.0.1@evil.example", false},
        // Where the HTTP client's own parser splits these: the host is what follows the last "@".
        {u"http://127.0.0.1\\@evil.example", false},
        {u"http://evil.example\\@127.0.0.1:8080", true},
        {u"http://[::1]x@evil.example", false},
        {u"http://evil.example#@127.0.0.1", false},
        {u"http://10.0.0.1", false},
        // A leading zero: octal or a name to the HTTP client, never the decimal part it looks like.
        {u"http://127.0.0.09:8080/api", false},
        {u"http://127.0.0.010", false},
        {u"http://0127.0.0.1", false},
        {u"ftp://127.0.0.1", false},
        {u"nu e o adresa", false},
        {u"", false},
    };
    for (const auto& [adresa, permisa] : cazuri) {
        EXPECT_EQ(legatura::AdresaEPermisa(adresa), permisa) << platforma::Utf8DinUtf16(adresa);
    }
}

// A control character ends the address early for the HTTP client (a NUL above all) while the check reads on
// to the last "@": whatever follows one, the address is refused.
TEST(AdresaServerului, CaractereDeControlFacAdresaNepermisa) {
    using namespace std::string_literals;
    const std::u16string cazuri[] = {
        u"http://evil.example\0@127.0.0.1:8080"s,
        u"https://api.kervo.ai\0"s,
        u"http://evil.example\n@127.0.0.1",
        u"http://evil.example\t@localhost",
        u"http://127.0.0.1\r",
        u"http://evil.example\x7f@127.0.0.1",
        u"http://evil.example\x85@127.0.0.1",
    };
    for (const auto& adresa : cazuri) EXPECT_FALSE(legatura::AdresaEPermisa(adresa)) << platforma::Utf8DinUtf16(adresa);
}

// Whatever the shape, nothing of a password stays; in doubt more goes than needed.
TEST(AdresaServerului, CredentialeleNuSeArataInNicioForma) {
    const std::pair<const char*, const char*> cazuri[] = {
        {"http:/ana:parola@127.0.0.1:8080/api", "http:/127.0.0.1:8080/api"},
        {"http:ana:parola@127.0.0.1", "http:127.0.0.1"},
        {"http:///ana:parola@127.0.0.1", "http:///127.0.0.1"},
        {"http:\\\\ana:parola@127.0.0.1\\api", "http:\\\\127.0.0.1\\api"},
        {"http://ana\\:parola@127.0.0.1/api", "http://127.0.0.1/api"},
        {"//ana:parola@127.0.0.1", "//127.0.0.1"},
        {"ana:parola@127.0.0.1:8080", "ana:127.0.0.1:8080"},
        {"parola@127.0.0.1", "127.0.0.1"},
        {"http://ana@x:parola@127.0.0.1/a", "http://127.0.0.1/a"},
        {"http://ana:pa@ro@la@127.0.0.1?q=a@b", "http://127.0.0.1?q=a@b"},
        {"http://ana:pa/rola@127.0.0.1/api", "http://127.0.0.1/api"},
        {"http://ana:pa?rola@127.0.0.1", "http://127.0.0.1"},
        {"http://ana:pa#rola@127.0.0.1", "http://127.0.0.1"},
        {"http://ana:parola@[::1]:9000/a@b", "http://[::1]:9000/a@b"},
        {"http://ana:parola@", "http://"},
        {"http://u@/x:parola@127.0.0.1/", "http://127.0.0.1/"},
        {"http://u@:80/x:parola@127.0.0.1/", "http://127.0.0.1/"},
        {"http://[::1]:9000/a@b", "http://[::1]:9000/a@b"},
        {"http://127.0.0.1:8080/a@b", "http://127.0.0.1:8080/a@b"},
        {"", ""},
    };
    for (const auto& [adresa, curata] : cazuri) {
        EXPECT_EQ(legatura::AdresaFaraCredentiale(adresa), curata) << adresa;
        EXPECT_EQ(legatura::AdresaFaraCredentiale(adresa).find("parola"), std::string::npos) << adresa;
    }
}

TEST(AdresaServerului, CredentialeleNuSeArata) {
    const std::pair<const char*, const char*> cazuri[] = {
        {"https://ana:secret@api.kervo.ai/api", "https://api.kervo.ai/api"},
        {"http://u@127.0.0.1:8080?x=a@b", "http://127.0.0.1:8080?x=a@b"},
        {"https://api.kervo.ai/a@b", "https://api.kervo.ai/a@b"},
        {"fara schema", "fara schema"},
    };
    for (const auto& [adresa, curata] : cazuri) EXPECT_EQ(legatura::AdresaFaraCredentiale(adresa), curata);
}

}  // namespace

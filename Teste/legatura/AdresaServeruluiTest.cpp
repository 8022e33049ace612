#include <gtest/gtest.h>

#include "baza/AdresaServerului.hpp"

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
        {u"ftp://127.0.0.1", false},
        {u"nu e o adresa", false},
        {u"", false},
    };
    for (const auto& [adresa, permisa] : cazuri) {
        EXPECT_EQ(legatura::AdresaEPermisa(adresa), permisa) << platforma::Utf8DinUtf16(adresa);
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

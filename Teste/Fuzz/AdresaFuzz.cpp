// The checks on the service's base address, held against libcurl's own reading of it: the HTTP client
// connects to the host libcurl finds (curl_url with no flags, as the client parses the base). A plain-HTTP
// base the check lets the key go to must lead to this computer; the address as logged carries no credentials
// that libcurl would read.
#include <arpa/inet.h>
#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Verifica.hpp"
#include "serviciu/AdresaServerului.hpp"

namespace {

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// The address as libcurl reads it; nothing when libcurl refuses it.
Url Citeste(const std::string& adresa) {
    Url url(curl_url(), curl_url_cleanup);
    if (url == nullptr || curl_url_set(url.get(), CURLUPART_URL, adresa.c_str(), 0) != CURLUE_OK)
        return Url(nullptr, curl_url_cleanup);
    return url;
}

std::optional<std::string> Parte(CURLU* url, CURLUPart parte) {
    char* valoare = nullptr;
    if (curl_url_get(url, parte, &valoare, 0) != CURLUE_OK || valoare == nullptr) return std::nullopt;
    std::string text(valoare);
    curl_free(valoare);
    return text;
}

bool LitereEgale(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto mica = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (mica(a[i]) != mica(b[i])) return false;
    }
    return true;
}

// A host libcurl names that is this computer: "localhost", an IPv4 address in 127.0.0.0/8, or [::1].
bool EsteBuclaLocala(const std::string& gazda) {
    if (LitereEgale(gazda, "localhost")) return true;
    if (gazda.size() > 2 && gazda.front() == '[' && gazda.back() == ']') {
        in6_addr adresa6{};
        return inet_pton(AF_INET6, gazda.substr(1, gazda.size() - 2).c_str(), &adresa6) == 1 &&
               IN6_IS_ADDR_LOOPBACK(&adresa6);
    }
    in_addr adresa4{};
    return inet_pton(AF_INET, gazda.c_str(), &adresa4) == 1 && (ntohl(adresa4.s_addr) >> 24) == 127;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    // The base comes as the environment's UTF-8 text turned into the platform's UTF-16, as the add-on reads it.
    const platforma::TextLat adresa = platforma::Utf16DinUtf8({reinterpret_cast<const char*>(date), marime});
    const std::string utf8 = platforma::Utf8DinUtf16(adresa);
    // The base comes from an environment variable, which holds no NUL; libcurl would read only up to one.
    if (utf8.find('\0') != std::string::npos) return 0;

    if (legatura::AdresaEPermisa(adresa)) {
        if (const Url url = Citeste(utf8)) {
            const auto schema = Parte(url.get(), CURLUPART_SCHEME);
            const auto gazda = Parte(url.get(), CURLUPART_HOST);
            const bool http = schema && LitereEgale(*schema, "http");
            if (http) {
                if (!gazda || !EsteBuclaLocala(*gazda))
                    std::fprintf(stderr, "gazda dupa libcurl: %s\n", gazda ? gazda->c_str() : "(niciuna)");
                VERIFICA(gazda && EsteBuclaLocala(*gazda));
            }
        }
    }

    const std::string afisata = legatura::AdresaFaraCredentiale(utf8);
    if (const Url url = Citeste(afisata)) {
        VERIFICA(!Parte(url.get(), CURLUPART_USER));
        VERIFICA(!Parte(url.get(), CURLUPART_PASSWORD));
    }
    return 0;
}

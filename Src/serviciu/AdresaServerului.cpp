#include "serviciu/AdresaServerului.hpp"

#include "Resources/Identitate.hpp"
#include "platforma/Sistem.hpp"

#include <algorithm>
#include <cctype>

namespace legatura {

namespace {

std::string LitereMici(std::string_view text) {
    std::string mici(text);
    for (char& c : mici) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return mici;
}

// The authority of an address: what stands between "scheme://" and the path, query or fragment.
struct Parti {
    std::string_view schema;
    std::string_view autoritate;
};

bool Desparte(std::string_view adresa, Parti& parti) {
    const auto separator = adresa.find("://");
    if (separator == std::string_view::npos) return false;
    parti.schema = adresa.substr(0, separator);
    const auto rest = adresa.substr(separator + 3);
    parti.autoritate = rest.substr(0, rest.find_first_of("/?#"));
    return true;
}

bool EsteBuclaLocala(std::string_view gazda) {
    if (gazda == "localhost" || gazda == "[::1]") return true;
    // 127.0.0.0/8 written as four decimal parts. A part with a leading zero is not decimal to the HTTP client:
    // it reads "010" as octal, and "09" makes the whole host a name for the resolver; such hosts are refused.
    int parti = 0;
    std::size_t i = 0;
    while (i <= gazda.size()) {
        const auto capat = gazda.find('.', i);
        const auto parte = gazda.substr(i, capat == std::string_view::npos ? std::string_view::npos : capat - i);
        if (parte.empty() || parte.size() > 3 || (parte.size() > 1 && parte.front() == '0')) return false;
        int valoare = 0;
        for (const char c : parte) {
            if (c < '0' || c > '9') return false;
            valoare = valoare * 10 + (c - '0');
        }
        if (valoare > 255 || (parti == 0 && valoare != 127)) return false;
        ++parti;
        if (capat == std::string_view::npos) break;
        i = capat + 1;
    }
    return parti == 4;
}

// A host with an optional decimal port ("host", "host:8080", "[::1]:9000"): nothing of a password hides in it.
// An empty host is not one: after "u@" the HTTP client looks for the host further on, past the slash.
bool EsteGazdaCuPort(std::string_view autoritate) {
    if (autoritate.empty() || autoritate.front() == ':') return false;
    std::string_view port;
    if (!autoritate.empty() && autoritate.front() == '[') {
        const auto inchis = autoritate.find(']');
        if (inchis == std::string_view::npos) return false;
        port = autoritate.substr(inchis + 1);
        if (port.empty()) return true;
        if (port.front() != ':') return false;
        port.remove_prefix(1);
    } else {
        const auto doua_puncte = autoritate.find(':');
        if (doua_puncte == std::string_view::npos) return true;
        port = autoritate.substr(doua_puncte + 1);
    }
    return std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::string_view kLitereleSchemei =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-.";

}  // namespace

bool AdresaEPermisa(std::u16string_view adresa) {
    // A control character (a NUL above all) could make this check and the HTTP client read different hosts.
    const auto control = [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); };
    if (std::any_of(adresa.begin(), adresa.end(), control)) return false;
    const std::string utf8 = platforma::Utf8DinUtf16(adresa);
    Parti parti;
    if (!Desparte(utf8, parti)) return false;
    const std::string schema = LitereMici(parti.schema);
    if (schema == "https") return true;
    if (schema != "http") return false;
    std::string_view gazda = parti.autoritate.substr(parti.autoritate.rfind('@') + 1);
    if (!gazda.empty() && gazda.front() == '[') {
        gazda = gazda.substr(0, gazda.find(']') + 1);
    } else {
        gazda = gazda.substr(0, gazda.find(':'));
    }
    return EsteBuclaLocala(LitereMici(gazda));
}

std::string AdresaFaraCredentiale(std::string_view adresa) {
    // The scheme with its colon, when the text begins with one; then every slash or backslash, however many.
    std::size_t schema = 0;
    if (!adresa.empty() && std::isalpha(static_cast<unsigned char>(adresa[0]))) {
        const auto capat = adresa.find_first_not_of(kLitereleSchemei);
        if (capat != std::string_view::npos && adresa[capat] == ':') schema = capat + 1;
    }
    const std::size_t inceput = std::min(adresa.find_first_not_of("/\\", schema), adresa.size());
    const std::string_view rest = adresa.substr(inceput);

    // Only "scheme://" gives the authority a known end (the first "/", "?" or "#"), and only when what stays
    // after its last "@" is a plain host and port: a password holding one of those characters ends the
    // authority early and leaves a "port" that is no number. In every other shape the credentials may
    // reach as far as the last "@" of the text.
    std::string_view autoritate = rest;
    if (schema > 0 && adresa.substr(schema, inceput - schema) == "//") {
        const std::string_view scurta = rest.substr(0, rest.find_first_of("/?#"));
        if (EsteGazdaCuPort(scurta.substr(scurta.rfind('@') + 1))) autoritate = scurta;
    }
    const auto arond = autoritate.rfind('@');
    if (arond == std::string_view::npos) return std::string(adresa);
    std::string curata(adresa.substr(0, inceput));
    curata += rest.substr(arond + 1);
    return curata;
}

platforma::TextLat CitesteAdresaServerului() {
    const std::string server = platforma::CitesteVariabilaDeMediu("KERVO_SERVER");
    const platforma::TextLat lata = platforma::Utf16DinUtf8(server);
    if (!lata.empty() && lata.size() <= 510) return lata;
    return platforma::Utf16DinUtf8(std::string("https://") + kGazdaComenzilor);
}

platforma::TextLat AflaAdresaServerului() { return CitesteAdresaServerului(); }

}  // namespace legatura

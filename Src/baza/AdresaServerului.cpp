/*
 * Chooses the server address and judges whether an address may be used. The address comes from
 * KERVO_SERVER or, failing that, from the built-in https host. AdresaEPermisa accepts https for
 * any host, but plain http only for this machine; AdresaFaraCredentiale shares its splitting step,
 * Desparte, to drop the user part. Reading and judging are separate calls.
 */
#include "baza/AdresaServerului.hpp"

#include "Resources/Identitate.hpp"
#include "platforma/Sistem.hpp"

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
    // Both views point into the address given to Desparte, so that text must outlive them.
    std::string_view schema;
    std::string_view autoritate;
    std::size_t inceput_autoritate = 0;
};

bool Desparte(std::string_view adresa, Parti& parti) {
    const auto separator = adresa.find("://");
    if (separator == std::string_view::npos) return false;
    parti.schema = adresa.substr(0, separator);
    parti.inceput_autoritate = separator + 3;
    const auto rest = adresa.substr(parti.inceput_autoritate);
    parti.autoritate = rest.substr(0, rest.find_first_of("/?#"));
    return true;
}

bool EsteBuclaLocala(std::string_view gazda) {
    if (gazda == "localhost" || gazda == "[::1]") return true;
    // 127.0.0.0/8 written as four decimal parts.
    int parti = 0;
    std::size_t i = 0;
    // `<=` lets a trailing dot produce one last empty part, so "127.0.0." is refused.
    while (i <= gazda.size()) {
        const auto capat = gazda.find('.', i);
        const auto parte = gazda.substr(i, capat == std::string_view::npos ? std::string_view::npos : capat - i);
        // At most three digits per part keeps `valoare` at 999 or less, so it cannot overflow.
        if (parte.empty() || parte.size() > 3) return false;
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
    // Short forms such as "127.1" end with two parts and are refused.
    return parti == 4;
}

}  // namespace

bool AdresaEPermisa(std::u16string_view adresa) {
    const std::string utf8 = platforma::Utf8DinUtf16(adresa);
    Parti parti;
    if (!Desparte(utf8, parti)) return false;
    const std::string schema = LitereMici(parti.schema);
    if (schema == "https") return true;
    if (schema != "http") return false;
    // Without '@', rfind gives npos and npos + 1 wraps to 0, which keeps the whole authority.
    std::string_view gazda = parti.autoritate.substr(parti.autoritate.rfind('@') + 1);
    if (!gazda.empty() && gazda.front() == '[') {
        // "[::1]:8080" becomes "[::1]"; without a closing bracket the host becomes empty, which
        // EsteBuclaLocala refuses.
        gazda = gazda.substr(0, gazda.find(']') + 1);
    } else {
        gazda = gazda.substr(0, gazda.find(':'));
    }
    return EsteBuclaLocala(LitereMici(gazda));
}

std::string AdresaFaraCredentiale(std::string_view adresa) {
    Parti parti;
    if (!Desparte(adresa, parti)) return std::string(adresa);
    const auto arond = parti.autoritate.rfind('@');
    if (arond == std::string_view::npos) return std::string(adresa);
    std::string curata(adresa.substr(0, parti.inceput_autoritate));
    curata += adresa.substr(parti.inceput_autoritate + arond + 1);
    return curata;
}

platforma::TextLat CitesteAdresaServerului() {
    const std::string server = platforma::CitesteVariabilaDeMediu("KERVO_SERVER");
    const platforma::TextLat lata = platforma::Utf16DinUtf8(server);
    // An unset, empty or over-long variable (more than 510 UTF-16 units) falls through to the
    // default.
    if (!lata.empty() && lata.size() <= 510) return lata;
    return platforma::Utf16DinUtf8(std::string("https://") + kGazdaComenzilor);
}

platforma::TextLat AflaAdresaServerului() { return CitesteAdresaServerului(); }

}  // namespace legatura

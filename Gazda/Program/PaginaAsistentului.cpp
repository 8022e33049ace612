/*
 * Picks the portal address and serves a local file as that portal's palette page. The choice is
 * read from the environment, replaced by a fixed address when unusable, and written back, so
 * whoever reads the variable later in this process finds the same portal. The file is read first:
 * when that fails, neither the environment nor the host is touched. The two platform branches
 * supply the same pair of helpers for reading and setting the variable.
 */
#include "PaginaAsistentului.hpp"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#else
#include <cstdlib>
#endif

#include "Simulata/Fisiere.hpp"
#include "text/Text.hpp"

namespace program {

namespace {

constexpr char kVariabila[] = "KERVO_PORTAL";
constexpr char kPortalulContului[] = "https://cont.kervo.ai";
constexpr std::size_t kPortalMaxim = 510;  // bytes
constexpr char kPaginaPaletei[] = "/asistent?mod=paleta";

#ifdef _WIN32
std::string CitesteVariabila() {
    const platforma::TextLat nume = platforma::Utf16DinUtf8(kVariabila);
    const auto* nume_lat = reinterpret_cast<const wchar_t*>(nume.c_str());
    // With no buffer the call returns the size including the terminator; the second call returns
    // the length without it. A value of 5 characters gives 6, then 5. A length not below the size
    // means the value grew between the calls, and it is treated as unset.
    const DWORD necesar = ::GetEnvironmentVariableW(nume_lat, nullptr, 0);
    if (necesar == 0) return {};
    std::vector<wchar_t> valoare(necesar);
    const DWORD lungime = ::GetEnvironmentVariableW(nume_lat, valoare.data(), necesar);
    if (lungime == 0 || lungime >= necesar) return {};
    return platforma::Utf8DinUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(valoare.data()), lungime));
}

void PuneVariabila(const std::string& valoare) {
    const platforma::TextLat nume = platforma::Utf16DinUtf8(kVariabila);
    const platforma::TextLat lata = platforma::Utf16DinUtf8(valoare);
    ::SetEnvironmentVariableW(reinterpret_cast<const wchar_t*>(nume.c_str()),
                              reinterpret_cast<const wchar_t*>(lata.c_str()));
}
#else
std::string CitesteVariabila() {
    const char* valoare = std::getenv(kVariabila);
    return valoare == nullptr ? "" : valoare;
}

void PuneVariabila(const std::string& valoare) { ::setenv(kVariabila, valoare.c_str(), 1); }
#endif

}  // namespace

std::string AlegePortalul() {
    // Through UTF-16 and back, as the add-on reads it: a byte that is not UTF-8 becomes U+FFFD on both sides.
    std::string portal = platforma::Utf8DinUtf16(platforma::Utf16DinUtf8(CitesteVariabila()));
    // The limit counts UTF-8 bytes after the round trip, which can lengthen the text: a replaced
    // byte takes three. 510 bytes are kept; at 511 the whole value gives way to the default, since
    // a cut address would point elsewhere.
    if (portal.empty() || portal.size() > kPortalMaxim) portal = kPortalulContului;
    PuneVariabila(portal);
    return portal;
}

bool ServestePagina(simulata::Gazda& gazda, const std::string& cale, std::ostream& iesire) {
    std::string html;
    if (!simulata::CitesteFisierul(simulata::CaleNativa(platforma::Utf16DinUtf8(cale)), html)) {
        iesire << "[eroare] pagina nu se poate citi: " << cale << "\n";
        return false;
    }
    const std::string adresa = AlegePortalul() + kPaginaPaletei;
    gazda.PunePagina(adresa, std::move(html));
    iesire << "[gazda] pagina asistentului: " << cale << " la " << adresa << "\n";
    return true;
}

}  // namespace program

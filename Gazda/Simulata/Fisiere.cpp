#include "Simulata/Fisiere.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "Simulata/GuidNou.hpp"

namespace simulata {

namespace fs = std::filesystem;

namespace {

bool EsteSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

#ifndef _WIN32
// ASCII letters compared without their case: the drive letter and the two folders of the installations.
bool EgaleAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto mic = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return mic(x) == mic(y);
           });
}

// A path on the drive C: lies under the folder KERVO_DISC_C names (a full path), where the tests and the main
// job keep a computer's installations; without it the path stays as it is. The host's program folder is spelt
// two ways (Graphisoft, GRAPHISOFT), one folder on Windows: both are the one folder spelt GRAPHISOFT here.
std::string PeDisculC(std::string nativa) {
    if (nativa.size() < 3 || !EgaleAscii(nativa.substr(0, 2), "c:") || nativa[2] != '/') return nativa;
    const char* radacina = std::getenv("KERVO_DISC_C");
    if (radacina == nullptr || radacina[0] != '/') return nativa;
    std::string rest = nativa.substr(3);
    constexpr std::string_view kProgram = "program files/graphisoft";
    if (EgaleAscii(std::string_view(rest).substr(0, kProgram.size()), kProgram) &&
        (rest.size() == kProgram.size() || rest[kProgram.size()] == '/'))
        rest = "Program Files/GRAPHISOFT" + rest.substr(kProgram.size());
    std::string baza = radacina;
    while (baza.size() > 1 && baza.back() == '/') baza.pop_back();
    return baza + "/" + rest;
}

// The system's separators in the path text: the host's '\' is '/' here.
std::string Utf8Nativ(std::u16string_view cale) {
    std::string nativa = platforma::Utf8DinUtf16(cale);
    std::replace(nativa.begin(), nativa.end(), '\\', '/');
    return PeDisculC(std::move(nativa));
}
#endif

}  // namespace

fs::path CaleNativa(std::u16string_view cale) {
#ifdef _WIN32
    return fs::path(std::wstring(cale.begin(), cale.end()));
#else
    return fs::path(Utf8Nativ(cale));
#endif
}

bool CitesteFisierul(const fs::path& cale, std::string& octeti) {
    octeti.clear();
    // A folder opens as a stream that reads nothing: it is not a file that can be read.
    if (!EsteFisier(cale)) return false;
    std::ifstream fisier(cale, std::ios::binary);
    if (!fisier) return false;
    std::vector<char> bucata(64 * 1024);
    while (fisier.read(bucata.data(), static_cast<std::streamsize>(bucata.size())) || fisier.gcount() > 0) {
        octeti.append(bucata.data(), static_cast<std::size_t>(fisier.gcount()));
    }
    if (fisier.bad() || !fisier.eof()) {
        octeti.clear();
        return false;
    }
    return true;
}

bool ScrieFisierul(const fs::path& cale, std::string_view octeti) {
    if (cale.empty()) return false;
    fs::path temporar = cale;
    temporar += ".kervo-gazda-" + GuidNou().InText() + ".tmp";
    std::error_code eroare;
    bool scris = false;
    {
        std::ofstream fisier(temporar, std::ios::binary | std::ios::trunc);
        scris = fisier && fisier.write(octeti.data(), static_cast<std::streamsize>(octeti.size())) && fisier.flush();
    }
    // A rewrite keeps the permissions the file had.
    if (scris && fs::is_regular_file(cale, eroare)) {
        const fs::perms drepturi = fs::status(cale, eroare).permissions();
        if (!eroare) fs::permissions(temporar, drepturi, eroare);
    }
#ifdef _WIN32
    // The rename replaces the old file only once the new content is whole.
    scris = scris && ::MoveFileExW(temporar.c_str(), cale.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    if (scris) fs::rename(temporar, cale, eroare);
    scris = scris && !eroare;
#endif
    if (!scris) fs::remove(temporar, eroare);
    return scris;
}

bool EsteFisier(const fs::path& cale) {
    std::error_code eroare;
    return fs::is_regular_file(cale, eroare);
}

std::uintmax_t MarimeaFisierului(const fs::path& cale) {
    std::error_code eroare;
    const std::uintmax_t marime = fs::file_size(cale, eroare);
    return eroare ? 0 : marime;
}

platforma::TextLat CaleaCompleta(const platforma::TextLat& cale) {
    constexpr std::size_t kMaxim = 1022;
    if (cale.empty()) return {};
#ifdef _WIN32
    std::vector<wchar_t> completa(kMaxim + 1);
    const std::wstring lata(cale.begin(), cale.end());
    // A result that does not fit gives the size it needs, terminator included.
    const DWORD lungime = ::GetFullPathNameW(lata.c_str(), static_cast<DWORD>(completa.size()), completa.data(), nullptr);
    if (lungime == 0 || lungime > kMaxim) return {};
    return platforma::TextLat(completa.begin(), completa.begin() + lungime);
#else
    std::string nativa = Utf8Nativ(cale);
    if (nativa.front() != '/') {
        std::error_code eroare;
        const fs::path curent = fs::current_path(eroare);
        if (eroare) return {};
        nativa = curent.string() + "/" + nativa;
    }
    // "." and ".." are resolved as text, as the system does for a full path name: links are not followed.
    std::vector<std::string_view> bucati;
    std::string_view rest(nativa);
    while (!rest.empty()) {
        const auto separator = rest.find('/');
        const std::string_view bucata = rest.substr(0, separator);
        rest = separator == std::string_view::npos ? std::string_view{} : rest.substr(separator + 1);
        if (bucata.empty() || bucata == ".") continue;
        if (bucata == "..") {
            if (!bucati.empty()) bucati.pop_back();
            continue;
        }
        bucati.push_back(bucata);
    }
    std::string completa;
    for (const auto bucata : bucati) completa.append("/").append(bucata);
    if (completa.empty()) completa = "/";
    if (nativa.back() == '/' && completa.size() > 1) completa.push_back('/');
    platforma::TextLat rezultat = platforma::Utf16DinUtf8(completa);
    return rezultat.size() > kMaxim ? platforma::TextLat() : rezultat;
#endif
}

platforma::TextLat NumeleFisierului(std::u16string_view cale) {
    const auto separator = std::find_if(cale.rbegin(), cale.rend(), EsteSeparator);
    return platforma::TextLat(separator.base(), cale.end());
}

}  // namespace simulata

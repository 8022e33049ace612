/*
 * Finds the user's folders and returns their paths as UTF-16 text, empty when none can be given.
 * On Windows the paths start from the shell's known folders. Elsewhere they start from the home
 * folder, taken from HOME or else from the account database, and the XDG settings can then put the
 * documents or the local data somewhere else.
 */
#include "Simulata/Proiect/DosareleUtilizatorului.hpp"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#else
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#endif

namespace simulata {

namespace {

#ifdef _WIN32
// KF_FLAG_CREATE has the system make the folder if it is missing; on failure the text stays empty.
platforma::TextLat DosarCunoscut(REFKNOWNFOLDERID id) {
    PWSTR cale = nullptr;
    const HRESULT rezultat = ::SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &cale);
    platforma::TextLat dosar;
    if (SUCCEEDED(rezultat) && cale != nullptr)
        for (const wchar_t* c = cale; *c != L'\0'; ++c) dosar.push_back(static_cast<char16_t>(*c));
    ::CoTaskMemFree(cale);  // the system's buffer is freed on failure too
    return dosar;
}

platforma::TextLat Acasa() { return DosarCunoscut(FOLDERID_Profile); }
#else
// An unset variable and a relative path both give "", so callers need a single test before using
// their fallback.
std::string VariabilaAbsoluta(const char* nume) {
    const char* valoare = std::getenv(nume);
    return valoare != nullptr && valoare[0] == '/' ? valoare : "";
}

std::string AcasaNativ() {
    if (std::string casa = VariabilaAbsoluta("HOME"); !casa.empty()) return casa;
    struct passwd intrare {};
    struct passwd* gasita = nullptr;
    std::array<char, 4096> tampon{};
    // getpwuid_r also returns 0 when the account has no entry, and then `gasita` is null. The path
    // lies in the local buffer, so it is copied into the returned string.
    if (::getpwuid_r(::getuid(), &intrare, tampon.data(), tampon.size(), &gasita) == 0 && gasita != nullptr &&
        gasita->pw_dir != nullptr)
        return gasita->pw_dir;
    return {};
}

platforma::TextLat Acasa() { return platforma::Utf16DinUtf8(AcasaNativ()); }
#endif

}  // namespace

platforma::TextLat DosarulDocumentelor() {
#ifdef _WIN32
    return DosarCunoscut(FOLDERID_Documents);
#else
    const std::string casa = AcasaNativ();
    if (casa.empty()) return {};
    std::string configurare = VariabilaAbsoluta("XDG_CONFIG_HOME");
    if (configurare.empty()) configurare = casa + "/.config";
    // Lines such as XDG_DOCUMENTS_DIR="$HOME/Documente"; the last one that names an absolute folder counts.
    std::ifstream fisier(configurare + "/user-dirs.dirs");
    const std::string cheie = "XDG_DOCUMENTS_DIR=\"";
    std::string gasit;
    for (std::string rand; std::getline(fisier, rand);) {
        // The key ends with the opening quote, so a line no longer than the key has no closing
        // quote of its own, even though it ends in one.
        if (rand.rfind(cheie, 0) != 0 || rand.size() <= cheie.size() || rand.back() != '"') continue;
        std::string valoare = rand.substr(cheie.size(), rand.size() - cheie.size() - 1);
        // With a home of /home/u, "$HOME/Documente" becomes "/home/u/Documente"; 5 is the length
        // of "$HOME".
        if (valoare.rfind("$HOME", 0) == 0) valoare = casa + valoare.substr(5);
        if (!valoare.empty() && valoare.front() == '/') gasit = valoare;
    }
    // A user's account has its documents folder: a fresh home here is given one, as the system would.
    const std::string dosar = gasit.empty() ? casa + "/Documents" : gasit;
    std::error_code eroare;
    // The error code keeps a failure from throwing; the path is returned either way.
    std::filesystem::create_directories(dosar, eroare);
    return platforma::Utf16DinUtf8(dosar);
#endif
}

platforma::TextLat DosarulDatelorLocale() {
#ifdef _WIN32
    return DosarCunoscut(FOLDERID_LocalAppData);
#else
    const std::string casa = AcasaNativ();
    // A home is required even when XDG_DATA_HOME is set. Unlike the documents folder, this one is
    // not created here.
    if (casa.empty()) return {};
    const std::string date = VariabilaAbsoluta("XDG_DATA_HOME");
    return platforma::Utf16DinUtf8(date.empty() ? casa + "/.local/share" : date);
#endif
}

platforma::TextLat DosarulSabloanelorGazdei() {
    const platforma::TextLat casa = Acasa();
    if (casa.empty()) return {};
#ifdef _WIN32
    const platforma::TextLat dosar = casa + u"\\Archicad 28\\Templates";
    const std::filesystem::path nativ(std::wstring(dosar.begin(), dosar.end()));
#else
    const platforma::TextLat dosar = casa + u"/Archicad 28/Templates";
    const std::filesystem::path nativ(platforma::Utf8DinUtf16(dosar));
#endif
    std::error_code eroare;
    std::filesystem::create_directories(nativ, eroare);
    // create_directories also returns false for a folder that already exists, so is_directory
    // decides the result.
    return std::filesystem::is_directory(nativ, eroare) ? dosar : platforma::TextLat();
}

}  // namespace simulata

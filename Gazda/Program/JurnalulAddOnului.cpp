#include "JurnalulAddOnului.hpp"

#ifdef _WIN32
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#else
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#endif

namespace program {

namespace {

#ifdef _WIN32
std::filesystem::path DateleLocale() {
    PWSTR cale = nullptr;
    const HRESULT rezultat = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &cale);
    // The system's buffer is freed on failure too.
    std::filesystem::path dosar = SUCCEEDED(rezultat) ? std::filesystem::path(cale) : std::filesystem::path();
    ::CoTaskMemFree(cale);
    return dosar;
}
#else
// A variable that names an absolute path; "" otherwise.
std::string VariabilaAbsoluta(const char* nume) {
    const char* valoare = std::getenv(nume);
    return valoare != nullptr && valoare[0] == '/' ? valoare : "";
}

std::string DosarulCasei() {
    if (std::string casa = VariabilaAbsoluta("HOME"); !casa.empty()) return casa;
    struct passwd intrare {};
    struct passwd* gasita = nullptr;
    std::array<char, 4096> tampon{};
    if (::getpwuid_r(::getuid(), &intrare, tampon.data(), tampon.size(), &gasita) == 0 && gasita != nullptr &&
        gasita->pw_dir != nullptr)
        return gasita->pw_dir;
    return {};
}

// As the add-on finds it: no home, no folder.
std::filesystem::path DateleLocale() {
    const std::string casa = DosarulCasei();
    if (casa.empty()) return {};
    const std::string date = VariabilaAbsoluta("XDG_DATA_HOME");
    return date.empty() ? casa + "/.local/share" : date;
}
#endif

}  // namespace

std::filesystem::path CaleaJurnaluluiAddOnului() {
    const std::filesystem::path date_locale = DateleLocale();
    if (date_locale.empty()) return {};
    return date_locale / "KERVO" / "kervo-addon.log";
}

}  // namespace program

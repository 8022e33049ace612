// The badge's stored state on Windows: four REG_DWORD values under the current user's key
// "Software\Kervo-ai\KERVO\Bulina".
#include <windows.h>

#include "platforma/FerestreleBulinei.hpp"

namespace platforma {

namespace {

constexpr const wchar_t* kCheie = L"Software\\Kervo-ai\\KERVO\\Bulina";

// Reads into `citita` first, so `valoare` changes only after a successful four-byte read.
bool Citeste(HKEY cheie, const wchar_t* nume, DWORD& valoare) {
    DWORD tip = 0, marime = sizeof(valoare), citita = 0;
    if (RegQueryValueExW(cheie, nume, nullptr, &tip, reinterpret_cast<BYTE*>(&citita), &marime) != ERROR_SUCCESS ||
        marime != sizeof(citita))
        return false;
    valoare = citita;
    return true;
}

}  // namespace

// The caller passes its defaults in `stare`: dx and dy keep them when the key or their own value
// cannot be read.
StareaBulinei CitesteStareaBulinei(StareaBulinei stare) {
    stare.ascunsa = stare.libera = false;  // true only when read and not 0
    HKEY cheie = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kCheie, 0, KEY_READ, &cheie) != ERROR_SUCCESS) return stare;
    DWORD valoare = 0;
    // A negative number is stored as its 32-bit pattern: -5 is written as 4294967291, and this
    // cast turns it back into -5.
    if (Citeste(cheie, L"dx", valoare)) stare.dx = static_cast<std::int32_t>(valoare);
    if (Citeste(cheie, L"dy", valoare)) stare.dy = static_cast<std::int32_t>(valoare);
    if (Citeste(cheie, L"ascunsa", valoare)) stare.ascunsa = valoare != 0;
    if (Citeste(cheie, L"libera", valoare)) stare.libera = valoare != 0;
    RegCloseKey(cheie);
    return stare;
}

// The values are written one after another, so a false result can leave some new beside some old.
bool ScrieStareaBulinei(const StareaBulinei& stare) {
    HKEY cheie = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kCheie, 0, nullptr, 0, KEY_WRITE, nullptr, &cheie, nullptr) != ERROR_SUCCESS)
        return false;
    bool bine = true;
    const auto Scrie = [&](const wchar_t* nume, DWORD valoare) {
        // The write stands before `&& bine` so that it runs even after an earlier one failed; one
        // failure still makes the final result false.
        bine = RegSetValueExW(cheie, nume, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&valoare), sizeof(valoare)) ==
                   ERROR_SUCCESS &&
               bine;
    };
    Scrie(L"dx", static_cast<DWORD>(stare.dx));
    Scrie(L"dy", static_cast<DWORD>(stare.dy));
    Scrie(L"ascunsa", stare.ascunsa ? 1 : 0);
    Scrie(L"libera", stare.libera ? 1 : 0);
    RegCloseKey(cheie);
    return bine;
}

}  // namespace platforma

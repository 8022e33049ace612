/*
 * Asks Windows for facts about the process and the machine, makes identifiers and random bytes,
 * and converts text to the ANSI code page. Environment values and the computer name are fetched as
 * UTF-16 and handed out as UTF-8. A failed lookup gives an empty string, so an unset variable
 * looks the same as an empty or overlong one; random bytes report failure through a bool.
 */
#include "platforma/Sistem.hpp"

#include <windows.h>
#include <bcrypt.h>
#include <objbase.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>

#include "text/Text.hpp"
#include "platforma/Timp.hpp"
#include "platforma/windows/Lat.hpp"

namespace platforma {

namespace {
// The value is read into 2,047 wide characters with the terminating zero, so values must be shorter.
constexpr DWORD kTamponVariabila = 2047;
}  // namespace

std::string CitesteVariabilaDeMediu(const std::string& nume) {
    const TextLat nume_lat = Utf16DinUtf8(nume);
    if (nume_lat.empty()) return {};
    std::array<wchar_t, kTamponVariabila> valoare{};
    // A value too long for the buffer gives the size it needs, more than the buffer holds.
    const DWORD lungime = ::GetEnvironmentVariableW(windows::Lat(nume_lat), valoare.data(), kTamponVariabila);
    // 2046 units fit and return 2046; 2047 units return 2048, the terminator included, and are
    // refused.
    if (lungime == 0 || lungime >= kTamponVariabila) return {};
    return Utf8DinUtf16(windows::DinLat(valoare.data(), lungime));
}

std::string AflaNumeleCalculatorului() {
    std::array<wchar_t, MAX_COMPUTERNAME_LENGTH + 1> nume{};
    // Goes in as the buffer's size with the terminator and comes back as the length without it.
    DWORD lungime = static_cast<DWORD>(nume.size());
    if (!::GetComputerNameW(nume.data(), &lungime)) return {};
    return Utf8DinUtf16(windows::DinLat(nume.data(), lungime));
}

std::uint32_t AflaIdulFirului() { return ::GetCurrentThreadId(); }

std::string GenereazaIdInstanta() {
    GUID guid{};
    char text[64];
    if (::CoCreateGuid(&guid) != S_OK) {
        // Without a GUID, two calls in one process within the same clock tick give the same text.
        std::snprintf(text, sizeof text, "%lu-%llu", static_cast<unsigned long>(::GetCurrentProcessId()),
                      static_cast<unsigned long long>(NumaraMilisecundele()));
        return text;
    }
    // Keeps the first 64 bits of the GUID as 8 + 4 + 4 zero-padded hex digits, so the length is
    // always 16.
    std::snprintf(text, sizeof text, "%08lx%04x%04x", static_cast<unsigned long>(guid.Data1),
                  static_cast<unsigned>(guid.Data2), static_cast<unsigned>(guid.Data3));
    return text;
}

bool CitesteOctetiAleatori(void* tinta, std::size_t marime) {
    auto* octeti = static_cast<unsigned char*>(tinta);
    while (marime > 0) {
        // The system call takes a 32-bit count, so a larger request goes in pieces.
        const ULONG bucata = static_cast<ULONG>(std::min<std::size_t>(marime, ULONG_MAX));
        if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, octeti, bucata, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) return false;
        octeti += bucata;
        marime -= bucata;
    }
    return true;
}

std::string InPaginaDeCod8Biti(std::u16string_view text) {
    if (text.empty()) return {};
    const auto* lat = reinterpret_cast<const wchar_t*>(text.data());
    const int unitati = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    // This call only measures, since one unit may need several bytes; a character the code page
    // cannot represent becomes "?".
    const int marime = WideCharToMultiByte(CP_ACP, 0, lat, unitati, nullptr, 0, "?", nullptr);
    if (marime <= 0) return {};
    std::string rezultat(static_cast<std::size_t>(marime), '\0');
    WideCharToMultiByte(CP_ACP, 0, lat, unitati, rezultat.data(), marime, "?", nullptr);
    return rezultat;
}

}  // namespace platforma

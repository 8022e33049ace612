#include "platforma/Dosare.hpp"

#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <array>

#include "platforma/Cai.hpp"
#include "platforma/Sistem.hpp"
#include "platforma/SistemDeFisiereReal.hpp"
#include "platforma/windows/Lat.hpp"

namespace platforma {

using windows::DinLat;
using windows::Lat;

namespace {

// 100-nanosecond ticks from 1601-01-01 to 1970-01-01.
constexpr std::uint64_t kTicuriLa1970 = 116444736000000000ULL;
constexpr DWORD kMaximCaleAddOn = 519;
constexpr DWORD kMaximTemporar = 259;

std::int64_t SecundeUnix(const FILETIME& timp) {
    const std::uint64_t ticuri = (static_cast<std::uint64_t>(timp.dwHighDateTime) << 32) | timp.dwLowDateTime;
    if (ticuri <= kTicuriLa1970) return 0;
    return static_cast<std::int64_t>((ticuri - kTicuriLa1970) / 10000000ULL);
}

}  // namespace

TextLat AflaDosarulTemporar() {
    std::array<wchar_t, MAX_PATH + 1> cale{};
    const DWORD lungime = ::GetTempPathW(static_cast<DWORD>(cale.size()), cale.data());
    // The user's own temporary folder is private to the user already.
    if (lungime == 0 || lungime > kMaximTemporar) return TaieSeparatoriiFinali(u"C:\\Windows\\Temp");
    // Every path built on it keeps its "." and ".." steps, and a path with such a step is refused where it must
    // stay inside a folder (the exports' uploads): they go here, once.
    return TaieSeparatoriiFinali(FaraPasiRelativi(DinLat(cale.data(), lungime)));
}

bool SistemDeFisiereReal::EnumeraDosarul(const TextLat& dosar, const VizitatorIntrare& vizitator) {
    const TextLat model = UnesteCai(dosar, u"*");
    WIN32_FIND_DATAW date{};
    // Basic information only (no short names) and large fetches: whole drives are walked this way.
    const HANDLE cautare = ::FindFirstFileExW(Lat(model), FindExInfoBasic, &date, FindExSearchNameMatch, nullptr,
                                              FIND_FIRST_EX_LARGE_FETCH);
    if (cautare == INVALID_HANDLE_VALUE) return false;
    do {
        const TextLat nume = DinLat(date.cFileName);
        if (nume == u"." || nume == u"..") continue;
        Intrare intrare;
        intrare.nume = nume;
        intrare.dosar = (date.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        intrare.ascuns_sau_sistem = (date.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        intrare.reparse = (date.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        // With the reparse flag the listing gives the tag: cloud placeholders are the user's own files.
        intrare.legatura = intrare.reparse && (date.dwReserved0 == IO_REPARSE_TAG_SYMLINK ||
                                               date.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
        intrare.marime = (static_cast<std::uint64_t>(date.nFileSizeHigh) << 32) | date.nFileSizeLow;
        intrare.modificat_unix = SecundeUnix(date.ftLastWriteTime);
        if (!vizitator(intrare)) break;
    } while (::FindNextFileW(cautare, &date));
    ::FindClose(cautare);
    return true;
}

TextLat AflaDosarCunoscut(DosarCunoscut dosar) {
    const KNOWNFOLDERID* id = nullptr;
    switch (dosar) {
        case DosarCunoscut::Birou: id = &FOLDERID_Desktop; break;
        case DosarCunoscut::Documente: id = &FOLDERID_Documents; break;
        case DosarCunoscut::Descarcari: id = &FOLDERID_Downloads; break;
        case DosarCunoscut::DateLocale: id = &FOLDERID_LocalAppData; break;
    }
    PWSTR cale = nullptr;
    const HRESULT rezultat = ::SHGetKnownFolderPath(*id, 0, nullptr, &cale);
    // The system's buffer is freed on failure too.
    TextLat text = SUCCEEDED(rezultat) ? DinLat(cale) : TextLat();
    ::CoTaskMemFree(cale);
    return text;
}

TextLat AflaCaleaAddOnului() {
    HMODULE modul = nullptr;
    // Found from an address inside the module, without taking a reference on it.
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(&AflaCaleaAddOnului), &modul)) {
        return {};
    }
    std::array<wchar_t, kMaximCaleAddOn + 1> cale{};
    // A path that does not fit is cut to the buffer and reported as its full size.
    const DWORD lungime = ::GetModuleFileNameW(modul, cale.data(), static_cast<DWORD>(cale.size()));
    if (lungime == 0 || lungime > kMaximCaleAddOn) return {};
    return DinLat(cale.data(), lungime);
}

TextLat AflaDosarulArchicad() {
    std::array<wchar_t, 32768> cale{};
    const DWORD lungime = ::GetModuleFileNameW(nullptr, cale.data(), static_cast<DWORD>(cale.size()));
    if (lungime == 0 || lungime >= cale.size()) return {};
    return AflaDosarulParinte(DinLat(cale.data(), lungime));
}

std::vector<TextLat> ListeazaDosareleArchicad() {
    return {u"C:\\Program Files\\Graphisoft", u"C:\\Program Files\\GRAPHISOFT"};
}

}  // namespace platforma

#include "platforma/Fisiere.hpp"

#include <windows.h>
#include <share.h>
#include <shellapi.h>

#include <array>
#include <climits>
#include <vector>

#include "platforma/Cai.hpp"
#include "platforma/Sistem.hpp"
#include "platforma/SistemDeFisiereReal.hpp"
#include "platforma/windows/Lat.hpp"

namespace platforma {

using windows::DinLat;
using windows::Lat;

namespace {

constexpr DWORD kBucata = 65536;
constexpr DWORD kMaximCaleCompleta = 1022;

// Closes a handle without disturbing the last error a failed call before it set.
void InchideManerul(HANDLE maner) {
    const DWORD eroare = ::GetLastError();
    ::CloseHandle(maner);
    ::SetLastError(eroare);
}

TextLat SufixTemporar() {
    std::array<unsigned char, 6> aleator{};
    CitesteOctetiAleatori(aleator.data(), aleator.size());
    static constexpr char16_t kCifre[] = u"0123456789abcdef";
    TextLat sufix = u".kervo-";
    for (const auto octet : aleator) {
        sufix.push_back(kCifre[octet >> 4]);
        sufix.push_back(kCifre[octet & 0x0F]);
    }
    return sufix + u".tmp";
}

bool Atributele(const TextLat& cale, DWORD& atribute) {
    atribute = ::GetFileAttributesW(Lat(cale));
    return atribute != INVALID_FILE_ATTRIBUTES;
}

// Reads the open file to its end into `octeti`, at most `maxim` bytes: what is read is bounded, not the size the
// file told before. Closes the handle on every path; nothing is kept of a read that fails.
FisierObisnuit CitesteTot(HANDLE fisier, std::uint64_t maxim, std::string& octeti) {
    std::vector<char> bucata(kBucata);
    for (;;) {
        DWORD citite = 0;
        const bool citit = ::ReadFile(fisier, bucata.data(), kBucata, &citite, nullptr) != FALSE;
        if (citit && citite == 0) break;
        if (!citit || octeti.size() + static_cast<std::uint64_t>(citite) > maxim) {
            InchideManerul(fisier);
            octeti.clear();
            octeti.shrink_to_fit();
            return citit ? FisierObisnuit::PreaMare : FisierObisnuit::Esuat;
        }
        octeti.append(bucata.data(), citite);
    }
    ::CloseHandle(fisier);
    return FisierObisnuit::Bun;
}

}  // namespace

bool SistemDeFisiereReal::CitesteFisier(const TextLat& cale, std::string& octeti) {
    octeti.clear();
    // Others may read the file meanwhile, not write it.
    const HANDLE fisier = ::CreateFileW(Lat(cale), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fisier == INVALID_HANDLE_VALUE) return false;
    return CitesteTot(fisier, UINT64_MAX, octeti) == FisierObisnuit::Bun;
}

FisierObisnuit SistemDeFisiereReal::CitesteFisierObisnuit(const TextLat& cale, std::uint64_t maxim,
                                                           std::string& octeti) {
    octeti.clear();
    // The reparse point itself is opened, never what it leads to; others may read the file meanwhile, not write it.
    const HANDLE fisier = ::CreateFileW(Lat(cale), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (fisier == INVALID_HANDLE_VALUE) {
        const DWORD eroare = ::GetLastError();
        return eroare == ERROR_FILE_NOT_FOUND || eroare == ERROR_PATH_NOT_FOUND ? FisierObisnuit::Lipseste
                                                                                 : FisierObisnuit::Esuat;
    }
    // A device or a pipe is no file on a disk; a folder or a reparse point is no regular file.
    if (::GetFileType(fisier) != FILE_TYPE_DISK) {
        ::CloseHandle(fisier);
        return FisierObisnuit::NuEObisnuit;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(fisier, &info)) {
        InchideManerul(fisier);
        return FisierObisnuit::Esuat;
    }
    if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        ::CloseHandle(fisier);
        return FisierObisnuit::NuEObisnuit;
    }
    if (((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow) > maxim) {
        ::CloseHandle(fisier);
        return FisierObisnuit::PreaMare;
    }
    // The file may grow while it is read: the bound holds for what is read, not for the size told above.
    return CitesteTot(fisier, maxim, octeti);
}

FisierObisnuit SistemDeFisiereReal::VerificaFisierObisnuit(const TextLat& cale, std::uint64_t maxim) {
    // A device or a pipe has no path of a disk; the attributes are those of a reparse point itself.
    if (!EsteCaleAbsolutaLocala(cale)) return FisierObisnuit::NuEObisnuit;
    WIN32_FILE_ATTRIBUTE_DATA date{};
    if (!::GetFileAttributesExW(Lat(cale), GetFileExInfoStandard, &date)) {
        const DWORD eroare = ::GetLastError();
        return eroare == ERROR_FILE_NOT_FOUND || eroare == ERROR_PATH_NOT_FOUND ? FisierObisnuit::Lipseste
                                                                                 : FisierObisnuit::Esuat;
    }
    if ((date.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0)
        return FisierObisnuit::NuEObisnuit;
    const std::uint64_t marime = (static_cast<std::uint64_t>(date.nFileSizeHigh) << 32) | date.nFileSizeLow;
    return marime > maxim ? FisierObisnuit::PreaMare : FisierObisnuit::Bun;
}

bool SistemDeFisiereReal::ScrieFisier(const TextLat& cale, std::string_view octeti) {
    // One write call carries a 32-bit count.
    if (octeti.size() > MAXDWORD || cale.empty()) return false;
    const TextLat temporar = cale + SufixTemporar();
    const HANDLE fisier =
        ::CreateFileW(Lat(temporar), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fisier == INVALID_HANDLE_VALUE) return false;
    DWORD scrise = 0;
    const DWORD de_scris = static_cast<DWORD>(octeti.size());
    const bool scris = (de_scris == 0 || (::WriteFile(fisier, octeti.data(), de_scris, &scrise, nullptr) &&
                                          scrise == de_scris)) &&
                       ::FlushFileBuffers(fisier);
    if (!scris) InchideManerul(fisier);
    const bool inchis = scris && ::CloseHandle(fisier);
    // The rename replaces the old file only once the new content is whole on disk.
    if (!inchis || !::MoveFileExW(Lat(temporar), Lat(cale), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD eroare = ::GetLastError();
        ::DeleteFileW(Lat(temporar));
        ::SetLastError(eroare);
        return false;
    }
    return true;
}

bool SistemDeFisiereReal::StergeFisier(const TextLat& cale) { return ::DeleteFileW(Lat(cale)) != FALSE; }

bool SistemDeFisiereReal::MutaFisier(const TextLat& sursa, const TextLat& tinta, bool inlocuieste) {
    // Files only, as on every system: a folder is not moved.
    DWORD atribute = 0;
    if (Atributele(sursa, atribute) && (atribute & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return ::MoveFileExW(Lat(sursa), Lat(tinta), inlocuieste ? MOVEFILE_REPLACE_EXISTING : 0) != FALSE;
}

bool SistemDeFisiereReal::CreeazaDosar(const TextLat& cale) {
    return ::CreateDirectoryW(Lat(cale), nullptr) != FALSE || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

bool SistemDeFisiereReal::Exista(const TextLat& cale) {
    DWORD atribute = 0;
    return Atributele(cale, atribute);
}

bool SistemDeFisiereReal::EsteDosar(const TextLat& cale) {
    DWORD atribute = 0;
    return Atributele(cale, atribute) && (atribute & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool SistemDeFisiereReal::EsteFisier(const TextLat& cale) {
    DWORD atribute = 0;
    return Atributele(cale, atribute) && (atribute & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::uint64_t SistemDeFisiereReal::AflaMarimeaFisierului(const TextLat& cale) {
    WIN32_FILE_ATTRIBUTE_DATA date{};
    if (!::GetFileAttributesExW(Lat(cale), GetFileExInfoStandard, &date)) return 0;
    return (static_cast<std::uint64_t>(date.nFileSizeHigh) << 32) | date.nFileSizeLow;
}

TextLat AflaCaleaCompleta(const TextLat& cale) {
    if (cale.empty()) return {};
    std::array<wchar_t, kMaximCaleCompleta + 1> completa{};
    // A result that does not fit gives the size it needs, terminator included.
    const DWORD lungime = ::GetFullPathNameW(Lat(cale), static_cast<DWORD>(completa.size()), completa.data(), nullptr);
    if (lungime == 0 || lungime > kMaximCaleCompleta) return {};
    return DinLat(completa.data(), lungime);
}

TextLat AflaCaleaReala(const TextLat& cale) {
    if (cale.empty()) return {};
    // Opened for no access, as a folder may be: the handle names the object the path leads to, links followed.
    const HANDLE h = ::CreateFileW(Lat(cale), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {};
    std::array<wchar_t, kMaximCaleCompleta + 8> reala{};
    const DWORD lungime = ::GetFinalPathNameByHandleW(h, reala.data(), static_cast<DWORD>(reala.size()),
                                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    ::CloseHandle(h);
    if (lungime == 0 || lungime >= reala.size()) return {};
    TextLat rezultat = DinLat(reala.data(), lungime);
    // The system writes it in the device namespace: "\\?\C:\..." or "\\?\UNC\server\...".
    if (rezultat.starts_with(u"\\\\?\\UNC\\")) return u"\\\\" + rezultat.substr(8);
    if (rezultat.starts_with(u"\\\\?\\")) return rezultat.substr(4);
    return rezultat;
}

bool DeschideCuSistemul(const TextLat& cale_sau_adresa) {
    if (cale_sau_adresa.empty()) return false;
    const HINSTANCE rezultat = ::ShellExecuteW(nullptr, L"open", Lat(cale_sau_adresa), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(rezultat) > 32;
}

std::FILE* SistemDeFisiereReal::DeschideJurnalul(const TextLat& cale) {
    if (cale.empty()) return nullptr;
    return ::_wfsopen(Lat(cale), L"ab", _SH_DENYNO);
}

}  // namespace platforma

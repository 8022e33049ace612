/*
 * Runs a program elevated through the shell's runas verb, with its arguments joined into one
 * quoted command line. It then waits in short slices, until the process ends, the limit passes or
 * the caller gives up. The thread's last error code is offered separately.
 */
#include "platforma/Administrator.hpp"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "platforma/windows/Lat.hpp"

namespace platforma {

namespace {

constexpr DWORD kFelieMs = 100;

// One argument as the program's C runtime splits its command line back: in quotes, with the backslashes
// before a quote (and at the end) doubled and each quote escaped.
void AdaugaArgumentul(TextLat& linie, const TextLat& argument) {
    if (!linie.empty()) linie.push_back(u' ');
    linie.push_back(u'"');
    std::size_t backslashuri = 0;
    for (const char16_t c : argument) {
        if (c == u'\\') {
            ++backslashuri;
            continue;
        }
        if (c == u'"') {
            // Two backslashes before a quote become five: four read back as two, and the fifth
            // escapes the quote.
            linie.append(backslashuri * 2 + 1, u'\\');
        } else {
            linie.append(backslashuri, u'\\');
        }
        backslashuri = 0;
        linie.push_back(c);
    }
    linie.append(backslashuri * 2, u'\\');
    linie.push_back(u'"');
}

}  // namespace

Administrare RuleazaCaAdministrator(const TextLat& program, const std::vector<TextLat>& argumente,
                                    std::chrono::milliseconds limita, const std::function<bool()>& renunta) {
    TextLat linie;
    for (const auto& argument : argumente) AdaugaArgumentul(linie, argument);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"runas";
    info.lpFile = windows::Lat(program);
    info.lpParameters = windows::Lat(linie);
    info.nShow = SW_HIDE;
    if (!::ShellExecuteExW(&info) || info.hProcess == nullptr) return Administrare::Refuzata;

    // The limit counts from here, after the launch call returned. 250 ms is waited as 100, 100 and
    // 50, with renunta asked before each slice; a limit of 0 waits not at all.
    auto ramas = std::max<long long>(0, limita.count());
    DWORD stare = WAIT_TIMEOUT;
    while (ramas > 0 && !(renunta && renunta())) {
        const DWORD felie = static_cast<DWORD>(std::min<long long>(ramas, kFelieMs));
        stare = ::WaitForSingleObject(info.hProcess, felie);
        if (stare != WAIT_TIMEOUT) break;
        ramas -= felie;
    }
    ::CloseHandle(info.hProcess);
    // Terminata means only that the process ended, as its exit code is not read; after Neterminata
    // it may still be running.
    return stare == WAIT_OBJECT_0 ? Administrare::Terminata : Administrare::Neterminata;
}

std::uint32_t CodulUltimeiErori() { return static_cast<std::uint32_t>(::GetLastError()); }

}  // namespace platforma

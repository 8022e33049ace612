/*
 * Formats the local time as text, splits Unix seconds into local calendar fields, and counts
 * milliseconds since the system started.
 */
#include "platforma/Timp.hpp"

#include <windows.h>

#include <cstdio>
#include <ctime>

#include "platforma/OraLocala.hpp"

namespace platforma {

std::string FormateazaOraLocala() {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.wYear, local.wMonth, local.wDay,
                  local.wHour, local.wMinute, local.wSecond, local.wMilliseconds);
    return text;
}

namespace detaliu {

bool OraLocala(std::int64_t secunde_unix, std::tm& local) {
    const __time64_t clipa = secunde_unix;
    return ::_localtime64_s(&local, &clipa) == 0;
}

}  // namespace detaliu

// Unaffected by changes to the wall clock, so differences measure elapsed time; it carries no
// calendar date.
std::uint64_t NumaraMilisecundele() { return ::GetTickCount64(); }

}  // namespace platforma

#include "platforma/Timp.hpp"

#include <windows.h>

#include <cstdio>
#include <ctime>

namespace platforma {

namespace {
// The last second that the C runtime converts to local time: 3000-12-31 23:59:59 UTC.
constexpr std::int64_t kUltimaSecunda = 32535215999;
}  // namespace

std::string FormateazaOraLocala() {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.wYear, local.wMonth, local.wDay,
                  local.wHour, local.wMinute, local.wSecond, local.wMilliseconds);
    return text;
}

std::string FormateazaTimpul(std::int64_t secunde_unix, bool cu_secunde) {
    if (secunde_unix < 0 || secunde_unix > kUltimaSecunda) return {};
    const __time64_t clipa = secunde_unix;
    tm local{};
    if (::_localtime64_s(&local, &clipa) != 0) return {};
    char text[64];
    if (cu_secunde) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min);
    }
    return text;
}

std::uint64_t NumaraMilisecundele() { return ::GetTickCount64(); }

}  // namespace platforma

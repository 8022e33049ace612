#include "platforma/Timp.hpp"

#include <time.h>

#include <cstdio>

namespace platforma {

namespace {
// The last second that the Windows C runtime converts to local time: 3000-12-31 23:59:59 UTC.
constexpr std::int64_t kUltimaSecunda = 32535215999;
}  // namespace

std::string FormateazaOraLocala() {
    timespec acum{};
    ::clock_gettime(CLOCK_REALTIME, &acum);
    tm local{};
    ::localtime_r(&acum.tv_sec, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(acum.tv_nsec / 1000000));
    return text;
}

std::string FormateazaTimpul(std::int64_t secunde_unix, bool cu_secunde) {
    if (secunde_unix < 0 || secunde_unix > kUltimaSecunda) return {};
    const time_t clipa = static_cast<time_t>(secunde_unix);
    tm local{};
    if (::localtime_r(&clipa, &local) == nullptr) return {};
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

std::uint64_t NumaraMilisecundele() {
    timespec acum{};
    ::clock_gettime(CLOCK_BOOTTIME, &acum);
    return static_cast<std::uint64_t>(acum.tv_sec) * 1000u + static_cast<std::uint64_t>(acum.tv_nsec / 1000000);
}

}  // namespace platforma

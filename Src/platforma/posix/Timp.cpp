/*
 * Reads the Linux clocks: wall time as local text, a Unix second as local calendar fields, and a
 * millisecond count for measuring spans.
 */
#include "platforma/Timp.hpp"

#include <time.h>

#include <cstdio>

#include "platforma/OraLocala.hpp"

namespace platforma {

std::string FormateazaOraLocala() {
    timespec acum{};
    ::clock_gettime(CLOCK_REALTIME, &acum);
    tm local{};
    ::localtime_r(&acum.tv_sec, &local);
    char text[64];
    // Nanoseconds are cut, not rounded: 999999999 prints as .999.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(acum.tv_nsec / 1000000));
    return text;
}

namespace detaliu {

bool OraLocala(std::int64_t secunde_unix, std::tm& local) {
    const time_t clipa = static_cast<time_t>(secunde_unix);
    return ::localtime_r(&clipa, &local) != nullptr;
}

}  // namespace detaliu

// CLOCK_BOOTTIME keeps counting through suspend and ignores wall-clock changes; 5 s and 250000000
// ns give 5250.
std::uint64_t NumaraMilisecundele() {
    timespec acum{};
    ::clock_gettime(CLOCK_BOOTTIME, &acum);
    return static_cast<std::uint64_t>(acum.tv_sec) * 1000u + static_cast<std::uint64_t>(acum.tv_nsec / 1000000);
}

}  // namespace platforma

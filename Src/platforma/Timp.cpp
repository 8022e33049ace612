#include "platforma/Timp.hpp"

#include <cstdio>

#include "platforma/OraLocala.hpp"

namespace platforma {

namespace {
// The last second that the Windows C runtime converts to local time: 3000-12-31 23:59:59 UTC. Both
// systems keep to its range, so the texts are the same on both.
constexpr std::int64_t kUltimaSecunda = 32535215999;
}  // namespace

std::string FormateazaTimpul(std::int64_t secunde_unix, bool cu_secunde) {
    if (secunde_unix < 0 || secunde_unix > kUltimaSecunda) return {};
    std::tm local{};
    if (!detaliu::OraLocala(secunde_unix, local)) return {};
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

}  // namespace platforma

#include "platforma/Administrator.hpp"

#include <cerrno>
#include <cstdint>

namespace platforma {

// The stand-in system has no administrator's step: a protected folder stays protected.
Administrare RuleazaCaAdministrator(const TextLat&, const std::vector<TextLat>&, std::chrono::milliseconds,
                                    const std::function<bool()>&) {
    return Administrare::Refuzata;
}

std::uint32_t CodulUltimeiErori() {
    switch (errno) {
        case 0: return 0;
        case ENOENT:
        case ENOTDIR: return 2;      // ERROR_FILE_NOT_FOUND
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return 5;       // ERROR_ACCESS_DENIED
        case EBUSY:
        case ETXTBSY: return 32;     // ERROR_SHARING_VIOLATION
        case EXDEV: return 17;       // ERROR_NOT_SAME_DEVICE
        case ENOSPC: return 112;     // ERROR_DISK_FULL
        case EEXIST: return 183;     // ERROR_ALREADY_EXISTS
        case ENAMETOOLONG: return 206;
        default: return 31;          // ERROR_GEN_FAILURE
    }
}

}  // namespace platforma

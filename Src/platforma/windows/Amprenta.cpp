#include "platforma/Amprenta.hpp"

#include <windows.h>
#include <bcrypt.h>

#include <cstdint>

// The ready-made provider handle of SHA-256 (Windows 10 and later); mingw-w64's headers do not name it yet.
#ifndef BCRYPT_SHA256_ALG_HANDLE
#define BCRYPT_SHA256_ALG_HANDLE (reinterpret_cast<BCRYPT_ALG_HANDLE>(0x00000041))
#endif

namespace platforma {

bool CalculeazaSha256(std::string_view octeti, Sha256& iesire) {
    if (octeti.size() > UINT32_MAX) return false;
    auto* intrare = reinterpret_cast<PUCHAR>(const_cast<char*>(octeti.data()));
    return BCRYPT_SUCCESS(::BCryptHash(BCRYPT_SHA256_ALG_HANDLE, nullptr, 0, intrare,
                                       static_cast<ULONG>(octeti.size()), iesire.data(),
                                       static_cast<ULONG>(iesire.size())));
}

}  // namespace platforma

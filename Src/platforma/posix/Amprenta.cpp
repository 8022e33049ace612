/*
 * Hashes the bytes in one OpenSSL call, succeeding only when the digest length equals the size of
 * `iesire`; inputs above UINT32_MAX bytes are refused.
 */
#include "platforma/Amprenta.hpp"

#include <openssl/evp.h>

#include <cstdint>

namespace platforma {

bool CalculeazaSha256(std::string_view octeti, Sha256& iesire) {
    if (octeti.size() > UINT32_MAX) return false;
    unsigned int lungime = 0;
    return EVP_Digest(octeti.data(), octeti.size(), iesire.data(), &lungime, EVP_sha256(), nullptr) == 1 &&
           lungime == iesire.size();
}

}  // namespace platforma

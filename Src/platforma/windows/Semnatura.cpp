/*
 * Checks an ECDSA P-256 signature against a SHA-256 digest the caller has already computed,
 * through one CNG provider and one imported key that live only for the call; a failure at any step
 * gives false, just like a signature that does not match.
 */
#include "platforma/Semnatura.hpp"

#include <windows.h>
#include <bcrypt.h>

#include <cstring>

namespace platforma {

bool VerificaSemnaturaEcdsa(const CheiePublicaP256& cheie, const Sha256& rezumat, const SemnaturaP256& semnatura) {
    BCRYPT_ALG_HANDLE algoritm = nullptr;
    if (!BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(&algoritm, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0))) return false;
    // The public key blob: the magic "ECS1", the length of one coordinate, then X and Y.
    unsigned char blob[sizeof(BCRYPT_ECCKEY_BLOB) + 64];
    const BCRYPT_ECCKEY_BLOB antet{BCRYPT_ECDSA_PUBLIC_P256_MAGIC, 32};
    std::memcpy(blob, &antet, sizeof antet);
    // The key must be exactly X then Y, 32 bytes each, to fill the 64 bytes left after the header.
    std::memcpy(blob + sizeof antet, cheie.data(), cheie.size());
    BCRYPT_KEY_HANDLE maner = nullptr;
    bool valida = false;
    if (BCRYPT_SUCCESS(::BCryptImportKeyPair(algoritm, nullptr, BCRYPT_ECCPUBLIC_BLOB, &maner, blob, sizeof blob, 0))) {
        // CNG expects the signature as raw r then s, not DER.
        valida = BCRYPT_SUCCESS(::BCryptVerifySignature(
            maner, nullptr, const_cast<PUCHAR>(rezumat.data()), static_cast<ULONG>(rezumat.size()),
            const_cast<PUCHAR>(semnatura.data()), static_cast<ULONG>(semnatura.size()), 0));
        ::BCryptDestroyKey(maner);
    }
    ::BCryptCloseAlgorithmProvider(algoritm, 0);
    return valida;
}

}  // namespace platforma

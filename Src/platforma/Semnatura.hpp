#pragma once
// ECDSA signatures over the curve P-256 with SHA-256 digests, checked against a public key: how the add-on
// knows that an update offer comes from the service's signer. Each backend checks with the system's own
// cryptography (OpenSSL, CNG).
#include <array>
#include <cstdint>

#include "platforma/Amprenta.hpp"

namespace platforma {

// A P-256 public key: X then Y, 32 bytes each, big-endian.
using CheiePublicaP256 = std::array<std::uint8_t, 64>;

// A signature: r then s, 32 bytes each, big-endian (the fixed-length form, not DER).
using SemnaturaP256 = std::array<std::uint8_t, 64>;

// True only when `semnatura` is a valid signature of the digest by the owner of `cheie`. A key that is no
// point of the curve, an r or s of 0 or not below the curve's order fail; nothing throws.
bool VerificaSemnaturaEcdsa(const CheiePublicaP256& cheie, const Sha256& rezumat, const SemnaturaP256& semnatura);

}  // namespace platforma

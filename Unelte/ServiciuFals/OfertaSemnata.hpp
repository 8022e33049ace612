#pragma once
// An update offer as the service makes it: the version, the file's SHA-256 fingerprint, and an ECDSA P-256
// signature (r then s, in hexadecimal) of the SHA-256 digest of "label|host major|version|fingerprint", made
// with a private key the tests' build made (never a key of the real service).
#include <string>

namespace serviciu_fals {

// The SHA-256 of the bytes as 64 lower-case hexadecimal digits.
std::string Sha256Hex(const std::string& date);

// The signature in hexadecimal of `text`, with the private key of the PEM file; throws std::runtime_error
// when the key cannot be read or used.
std::string SemneazaCuCheia(const std::string& cheie_pem, const std::string& text);

// The `actualizare` member's JSON text offering `continut` as `versiune` for host major version `ac`.
std::string OfertaSemnata(const std::string& cheie_pem, const std::string& eticheta, int ac,
                          const std::string& versiune, const std::string& continut);

}  // namespace serviciu_fals

#pragma once
// An ECDSA P-256 key pair made when the test runs, which signs SHA-256 digests of texts in the fixed r then
// s form the add-on checks: the tests' own signer, with the system's cryptography (OpenSSL, CNG).
#include <memory>
#include <string>
#include <string_view>

#include "platforma/Semnatura.hpp"

namespace teste {

class SemnatarDeProba {
public:
    SemnatarDeProba();  // a new pair; a failure fails the test that made it
    ~SemnatarDeProba();
    SemnatarDeProba(const SemnatarDeProba&) = delete;
    SemnatarDeProba& operator=(const SemnatarDeProba&) = delete;

    const platforma::CheiePublicaP256& CheiaPublica() const { return cheie_publica_; }

    // The signature of the text's SHA-256 digest, as 128 lower-case hexadecimal digits.
    std::string Semneaza(std::string_view text) const;

    struct Stare;  // the backend's own

private:
    std::unique_ptr<Stare> stare_;
    platforma::CheiePublicaP256 cheie_publica_{};
};

// 128 lower-case hexadecimal digits of the 64 bytes.
std::string InHex(const platforma::SemnaturaP256& octeti);

}  // namespace teste

/*
 * Makes a P-256 key with OpenSSL, keeps its public point as bare coordinates, and signs a text by
 * hashing it, signing the digest and unpacking the resulting DER structure into two fixed halves.
 * Failed steps are recorded as test expectations rather than thrown, so each later step guards
 * itself.
 */
#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>

#include "Comun/SemnatarDeProba.hpp"
#include "platforma/Amprenta.hpp"

namespace teste {

struct SemnatarDeProba::Stare {
    EVP_PKEY* cheie = nullptr;
};

SemnatarDeProba::SemnatarDeProba() : stare_(std::make_unique<Stare>()) {
    stare_->cheie = EVP_EC_gen("P-256");
    EXPECT_NE(stare_->cheie, nullptr);
    if (stare_->cheie == nullptr) return;
    unsigned char punct[65];
    std::size_t lungime = 0;
    EXPECT_EQ(EVP_PKEY_get_octet_string_param(stare_->cheie, OSSL_PKEY_PARAM_PUB_KEY, punct, sizeof punct, &lungime), 1);
    EXPECT_EQ(lungime, 65u);
    // The uncompressed point is one format byte, then 32 bytes of x and 32 of y; only the
    // coordinates are kept.
    std::copy(punct + 1, punct + 65, cheie_publica_.begin());
}

SemnatarDeProba::~SemnatarDeProba() { EVP_PKEY_free(stare_->cheie); }

std::string SemnatarDeProba::Semneaza(std::string_view text) const {
    platforma::Sha256 rezumat{};
    EXPECT_TRUE(platforma::CalculeazaSha256(text, rezumat));
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_pkey(nullptr, stare_->cheie, nullptr);
    unsigned char der[80];
    std::size_t lungime = sizeof der;
    const bool semnat = context != nullptr && EVP_PKEY_sign_init(context) == 1 &&
                        EVP_PKEY_sign(context, der, &lungime, rezumat.data(), rezumat.size()) == 1;
    EVP_PKEY_CTX_free(context);
    EXPECT_TRUE(semnat);
    const unsigned char* citire = der;
    ECDSA_SIG* semnatura = semnat ? d2i_ECDSA_SIG(nullptr, &citire, static_cast<long>(lungime)) : nullptr;
    platforma::SemnaturaP256 octeti{};
    if (semnatura != nullptr) {
        // DER integers carry no padding, so a number that fits in 31 bytes gets one zero in front
        // to keep s at offset 32.
        BN_bn2binpad(ECDSA_SIG_get0_r(semnatura), octeti.data(), 32);
        BN_bn2binpad(ECDSA_SIG_get0_s(semnatura), octeti.data() + 32, 32);
        ECDSA_SIG_free(semnatura);
    }
    return InHex(octeti);
}

}  // namespace teste

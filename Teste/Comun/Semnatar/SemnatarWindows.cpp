/*
 * Makes a P-256 key pair with CNG, keeps its public coordinates and signs the SHA-256 digest of a
 * text. The algorithm and key handles live in the state object from construction to destruction,
 * and signing uses the key made there.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <bcrypt.h>

#include <vector>

#include "Comun/SemnatarDeProba.hpp"
#include "platforma/Amprenta.hpp"

namespace teste {

struct SemnatarDeProba::Stare {
    BCRYPT_ALG_HANDLE algoritm = nullptr;
    BCRYPT_KEY_HANDLE cheie = nullptr;
};

namespace {

// Makes the pair and exports its public half; a failure fails the test that asked.
void FaPerechea(SemnatarDeProba::Stare& stare, platforma::CheiePublicaP256& cheie_publica) {
    // The ASSERT macros leave the function at the first failure, which a constructor cannot do
    // with them; hence this separate void function, whose later steps rely on the earlier handles.
    ASSERT_TRUE(BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(&stare.algoritm, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0)));
    ASSERT_TRUE(BCRYPT_SUCCESS(::BCryptGenerateKeyPair(stare.algoritm, &stare.cheie, 256, 0)));
    ASSERT_TRUE(BCRYPT_SUCCESS(::BCryptFinalizeKeyPair(stare.cheie, 0)));
    // The exported blob is a header followed by 32 bytes of x and 32 of y.
    std::vector<unsigned char> blob(sizeof(BCRYPT_ECCKEY_BLOB) + 64);
    ULONG lungime = 0;
    ASSERT_TRUE(BCRYPT_SUCCESS(::BCryptExportKey(stare.cheie, nullptr, BCRYPT_ECCPUBLIC_BLOB, blob.data(),
                                                 static_cast<ULONG>(blob.size()), &lungime, 0)));
    ASSERT_EQ(lungime, blob.size());
    std::copy(blob.begin() + sizeof(BCRYPT_ECCKEY_BLOB), blob.end(), cheie_publica.begin());
}

}  // namespace

SemnatarDeProba::SemnatarDeProba() : stare_(std::make_unique<Stare>()) { FaPerechea(*stare_, cheie_publica_); }

SemnatarDeProba::~SemnatarDeProba() {
    // Either handle may still be null if making the pair stopped early. The key goes before the
    // provider it came from.
    if (stare_->cheie != nullptr) ::BCryptDestroyKey(stare_->cheie);
    if (stare_->algoritm != nullptr) ::BCryptCloseAlgorithmProvider(stare_->algoritm, 0);
}

std::string SemnatarDeProba::Semneaza(std::string_view text) const {
    platforma::Sha256 rezumat{};
    EXPECT_TRUE(platforma::CalculeazaSha256(text, rezumat));
    platforma::SemnaturaP256 octeti{};
    ULONG lungime = 0;
    // CNG already returns r then s at fixed width, so no DER has to be unpacked.
    EXPECT_TRUE(BCRYPT_SUCCESS(::BCryptSignHash(stare_->cheie, nullptr, rezumat.data(), static_cast<ULONG>(rezumat.size()),
                                                octeti.data(), static_cast<ULONG>(octeti.size()), &lungime, 0)));
    EXPECT_EQ(lungime, octeti.size());
    return InHex(octeti);
}

}  // namespace teste

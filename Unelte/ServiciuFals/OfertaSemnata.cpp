/*
 * Turns a file's bytes into a signed JSON offer. The content is hashed, its fingerprint is joined
 * with the label and both versions into one text, and that text is hashed again and signed. The
 * key file is read anew at each signing, so no key is kept between calls.
 */
#include "ServiciuFals/OfertaSemnata.hpp"

#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "ServiciuFals/CitireJson.hpp"

namespace serviciu_fals {

namespace {

std::string Hex(const unsigned char* octeti, std::size_t lungime) {
    std::string hex;
    for (std::size_t i = 0; i < lungime; ++i) {
        // Two digits and the terminating zero: byte 10 gives "0a".
        char cifre[3];
        std::snprintf(cifre, sizeof cifre, "%02x", octeti[i]);
        hex += cifre;
    }
    return hex;
}

}  // namespace

std::string Sha256Hex(const std::string& date) {
    unsigned char rezumat[EVP_MAX_MD_SIZE];
    unsigned int lungime = 0;
    if (EVP_Digest(date.data(), date.size(), rezumat, &lungime, EVP_sha256(), nullptr) != 1) return {};
    return Hex(rezumat, lungime);
}

std::string SemneazaCuCheia(const std::string& cheie_pem, const std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fisier(std::fopen(cheie_pem.c_str(), "rb"), std::fclose);
    if (!fisier) throw std::runtime_error("nu pot citi cheia de semnare " + cheie_pem);
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> cheie(
        PEM_read_PrivateKey(fisier.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!cheie) throw std::runtime_error("cheia de semnare nu e o cheie privata PEM: " + cheie_pem);

    // EVP_PKEY_sign signs a ready digest and does not hash the text itself.
    unsigned char rezumat[EVP_MAX_MD_SIZE];
    unsigned int lungime_rezumat = 0;
    if (EVP_Digest(text.data(), text.size(), rezumat, &lungime_rezumat, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 a esuat");
    std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> context(
        EVP_PKEY_CTX_new_from_pkey(nullptr, cheie.get(), nullptr), EVP_PKEY_CTX_free);
    // A P-256 signature in DER takes at most 72 bytes. The length goes in as the room available
    // and comes back as the bytes written.
    unsigned char der[128];
    std::size_t lungime_der = sizeof der;
    if (!context || EVP_PKEY_sign_init(context.get()) != 1 ||
        EVP_PKEY_sign(context.get(), der, &lungime_der, rezumat, lungime_rezumat) != 1)
        throw std::runtime_error("semnarea a esuat (cheia trebuie sa fie P-256)");
    // d2i_ECDSA_SIG moves the pointer it is given, so it gets a copy.
    const unsigned char* citire = der;
    std::unique_ptr<ECDSA_SIG, void (*)(ECDSA_SIG*)> semnatura(
        d2i_ECDSA_SIG(nullptr, &citire, static_cast<long>(lungime_der)), ECDSA_SIG_free);
    // DER drops leading zeros, so r and s vary in length. Padding each to 32 bytes keeps s at
    // offset 32 and the result at 128 digits; a number that needs more than 32 bytes makes the
    // call fail.
    unsigned char rs[64];
    if (!semnatura || BN_bn2binpad(ECDSA_SIG_get0_r(semnatura.get()), rs, 32) != 32 ||
        BN_bn2binpad(ECDSA_SIG_get0_s(semnatura.get()), rs + 32, 32) != 32)
        throw std::runtime_error("semnatura nu are forma asteptata");
    return Hex(rs, sizeof rs);
}

std::string OfertaSemnata(const std::string& cheie_pem, const std::string& eticheta, int ac,
                          const std::string& versiune, const std::string& continut) {
    const std::string amprenta = Sha256Hex(continut);
    // With label "x", ac 28 and version "0.9.60" the signed text is "x|28|0.9.60|" followed by the
    // 64 digits.
    const std::string semnatura =
        SemneazaCuCheia(cheie_pem, eticheta + "|" + std::to_string(ac) + "|" + versiune + "|" + amprenta);
    return "{\"versiune\":" + InGhilimele(versiune) + ",\"sha256\":" + InGhilimele(amprenta) +
           ",\"semnatura\":" + InGhilimele(semnatura) + "}";
}

}  // namespace serviciu_fals

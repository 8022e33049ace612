#include "platforma/Semnatura.hpp"

#include <openssl/core_names.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platforma/posix/Eliberare.hpp"

namespace platforma {

namespace {

using Cheie = std::unique_ptr<EVP_PKEY, Eliberare<EVP_PKEY_free>>;
using Context = std::unique_ptr<EVP_PKEY_CTX, Eliberare<EVP_PKEY_CTX_free>>;
using Parametri = std::unique_ptr<OSSL_PARAM, Eliberare<OSSL_PARAM_free>>;
using ConstructorParametri = std::unique_ptr<OSSL_PARAM_BLD, Eliberare<OSSL_PARAM_BLD_free>>;
using Semnatura = std::unique_ptr<ECDSA_SIG, Eliberare<ECDSA_SIG_free>>;

// The key as OpenSSL holds it; the import refuses a point that is not on the curve.
Cheie ImportaCheia(const CheiePublicaP256& cheie) {
    std::array<unsigned char, 65> punct{};
    punct[0] = 0x04;  // uncompressed: X then Y
    std::copy(cheie.begin(), cheie.end(), punct.begin() + 1);
    ConstructorParametri constructor(OSSL_PARAM_BLD_new());
    if (!constructor ||
        OSSL_PARAM_BLD_push_utf8_string(constructor.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0) != 1 ||
        OSSL_PARAM_BLD_push_octet_string(constructor.get(), OSSL_PKEY_PARAM_PUB_KEY, punct.data(), punct.size()) != 1)
        return nullptr;
    Parametri parametri(OSSL_PARAM_BLD_to_param(constructor.get()));
    Context context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    if (!parametri || !context || EVP_PKEY_fromdata_init(context.get()) != 1) return nullptr;
    EVP_PKEY* importata = nullptr;
    if (EVP_PKEY_fromdata(context.get(), &importata, EVP_PKEY_PUBLIC_KEY, parametri.get()) != 1) return nullptr;
    Cheie rezultat(importata);
    // The import takes the point's bytes as they are; the check proves it lies on the curve.
    Context verificare(EVP_PKEY_CTX_new_from_pkey(nullptr, rezultat.get(), nullptr));
    if (!verificare || EVP_PKEY_public_check(verificare.get()) != 1) return nullptr;
    return rezultat;
}

// r and s as the DER sequence OpenSSL verifies.
bool SemnaturaDer(const SemnaturaP256& semnatura, std::vector<unsigned char>& der) {
    Semnatura sig(ECDSA_SIG_new());
    if (!sig) return false;
    BIGNUM* r = BN_bin2bn(semnatura.data(), 32, nullptr);
    BIGNUM* s = BN_bin2bn(semnatura.data() + 32, 32, nullptr);
    if (r == nullptr || s == nullptr || ECDSA_SIG_set0(sig.get(), r, s) != 1) {
        BN_free(r);
        BN_free(s);
        return false;
    }
    unsigned char* iesire = nullptr;
    const int lungime = i2d_ECDSA_SIG(sig.get(), &iesire);
    if (lungime <= 0) return false;
    der.assign(iesire, iesire + lungime);
    OPENSSL_free(iesire);
    return true;
}

}  // namespace

bool VerificaSemnaturaEcdsa(const CheiePublicaP256& cheie, const Sha256& rezumat, const SemnaturaP256& semnatura) {
    const Cheie importata = ImportaCheia(cheie);
    std::vector<unsigned char> der;
    if (!importata || !SemnaturaDer(semnatura, der)) return false;
    Context context(EVP_PKEY_CTX_new_from_pkey(nullptr, importata.get(), nullptr));
    // The digest is given: plain ECDSA over its 32 bytes. OpenSSL refuses an r or s of 0 or not below the order.
    return context && EVP_PKEY_verify_init(context.get()) == 1 &&
           EVP_PKEY_verify(context.get(), der.data(), der.size(), rezumat.data(), rezumat.size()) == 1;
}

}  // namespace platforma

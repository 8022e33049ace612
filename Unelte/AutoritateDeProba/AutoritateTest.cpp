/*
 * Makes a throwaway certificate authority and a server certificate in memory with OpenSSL and
 * returns them as PEM texts. Two P-256 keys are made first, then the authority, which signs
 * itself, then the server certificate, which takes its issuer name and signature from the
 * authority and so must come second. A failed step throws through Verifica, so the caller gets
 * either the whole set or an exception.
 */
#include "AutoritateDeProba/AutoritateTest.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace teste {

namespace {

using Cheie = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificat = std::unique_ptr<X509, decltype(&X509_free)>;

void Verifica(bool bine) {
    if (!bine) throw std::runtime_error("certificatul de test nu s-a putut face");
}

Cheie CheieNoua() {
    Cheie cheie(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Verifica(cheie != nullptr);
    return cheie;
}

void AdaugaExtensie(X509* certificat, X509* emitent, int nid, const char* valoare) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, emitent, certificat, nullptr, nullptr, 0);
    X509_EXTENSION* extensie = X509V3_EXT_conf_nid(nullptr, &context, nid, valoare);
    Verifica(extensie != nullptr);
    // X509_add_ext stores a copy, so the extension is freed here either way; the result is kept
    // aside so that the check, which may throw, comes after the free.
    const bool adaugata = X509_add_ext(certificat, extensie, -1) == 1;
    X509_EXTENSION_free(extensie);
    Verifica(adaugata);
}

// A certificate for `cheie` named `nume`; without an issuer it signs itself.
Certificat FaCertificat(const char* nume, EVP_PKEY* cheie, X509* emitent, EVP_PKEY* cheie_emitent) {
    Certificat certificat(X509_new(), X509_free);
    Verifica(certificat != nullptr);
    X509* c = certificat.get();
    unsigned char serie[8];
    Verifica(RAND_bytes(serie, sizeof serie) == 1);
    serie[0] &= 0x7F;  // a positive serial number
    BIGNUM* numar = BN_bin2bn(serie, sizeof serie, nullptr);
    Verifica(numar != nullptr && BN_to_ASN1_INTEGER(numar, X509_get_serialNumber(c)) != nullptr);
    BN_free(numar);

    // Extensions are allowed only in version 3 certificates.
    Verifica(X509_set_version(c, X509_VERSION_3) == 1);
    // The start in the past leaves room for a clock that runs a little behind.
    Verifica(X509_gmtime_adj(X509_getm_notBefore(c), -3600) != nullptr);
    Verifica(X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600) != nullptr);
    Verifica(X509_set_pubkey(c, cheie) == 1);
    // This name belongs to the certificate: the entry added below changes it in place, and it must
    // not be freed.
    X509_NAME* subiect = X509_get_subject_name(c);
    Verifica(X509_NAME_add_entry_by_txt(subiect, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(nume), -1,
                                        -1, 0) == 1);
    // For a self-signed certificate the issuer is its own subject, so the subject must be filled
    // in before this.
    X509* semnatar = emitent != nullptr ? emitent : c;
    Verifica(X509_set_issuer_name(c, X509_get_subject_name(semnatar)) == 1);

    // The key identifiers come first: the authority identifier is read from the issuer's own.
    AdaugaExtensie(c, semnatar, NID_subject_key_identifier, "hash");
    AdaugaExtensie(c, semnatar, NID_authority_key_identifier, "keyid:always");
    // Only the authority may sign other certificates. The server's is limited to TLS servers, and
    // clients match the host against its alternative names; "IP:::1" is the prefix "IP:" followed
    // by the address ::1.
    if (emitent == nullptr) {
        AdaugaExtensie(c, semnatar, NID_basic_constraints, "critical,CA:TRUE");
        AdaugaExtensie(c, semnatar, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AdaugaExtensie(c, semnatar, NID_basic_constraints, "critical,CA:FALSE");
        AdaugaExtensie(c, semnatar, NID_key_usage, "critical,digitalSignature");
        AdaugaExtensie(c, semnatar, NID_ext_key_usage, "serverAuth");
        AdaugaExtensie(c, semnatar, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    }
    // Signing comes last because the signature covers all the fields and extensions above.
    // X509_sign returns the signature's length, hence `> 0` where the other calls are compared
    // with 1.
    Verifica(X509_sign(c, emitent != nullptr ? cheie_emitent : cheie, EVP_sha256()) > 0);
    return certificat;
}

template <typename Scrie>
std::string CaPem(Scrie scrie) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    Verifica(bio != nullptr && scrie(bio.get()) == 1);
    char* date = nullptr;
    // `date` points into the BIO's own memory and has no ending zero, so the text is copied by
    // length before the BIO is freed.
    const long marime = BIO_get_mem_data(bio.get(), &date);
    return std::string(date, static_cast<std::size_t>(marime));
}

}  // namespace

AutoritateTest FaAutoritateDeTest() {
    const Cheie cheie_ca = CheieNoua();
    const Cheie cheie_server = CheieNoua();
    const Certificat ca = FaCertificat("Kervo test CA", cheie_ca.get(), nullptr, nullptr);
    const Certificat server = FaCertificat("localhost", cheie_server.get(), ca.get(), cheie_ca.get());
    // The null cipher and password leave the private key's PEM unencrypted, so it loads without a
    // passphrase.
    return {
        CaPem([&](BIO* bio) { return PEM_write_bio_X509(bio, ca.get()); }),
        CaPem([&](BIO* bio) { return PEM_write_bio_X509(bio, server.get()); }),
        CaPem([&](BIO* bio) {
            return PEM_write_bio_PrivateKey(bio, cheie_server.get(), nullptr, nullptr, 0, nullptr, nullptr);
        }),
    };
}

}  // namespace teste

#pragma once
// A plain HTTP(S) client of the fake service, as the tests use it in place of the add-on.
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

#include "ServiciuFals/ServiciuFals.hpp"

namespace teste {

// A store that trusts the authority given as PEM (nothing when the text is empty).
inline X509_STORE* DepozitCu(const std::string& autoritate) {
    X509_STORE* depozit = X509_STORE_new();
    BIO* bio = BIO_new_mem_buf(autoritate.data(), static_cast<int>(autoritate.size()));
    X509* certificat = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    if (certificat != nullptr) X509_STORE_add_cert(depozit, certificat);
    X509_free(certificat);
    BIO_free(bio);
    return depozit;
}

inline std::unique_ptr<httplib::Client> ClientPentru(const serviciu_fals::ServiciuFals& serviciu,
                                                     const std::string& cheie) {
    auto client = std::make_unique<httplib::Client>(serviciu.Adresa());
    if (!cheie.empty()) client->set_bearer_token_auth(cheie);
    client->set_connection_timeout(5);
    client->set_read_timeout(10);
    const std::string autoritate = serviciu.Autoritatea();
    if (!autoritate.empty()) {
        // The store passes to the client's TLS context, which frees it.
        client->set_ca_cert_store(DepozitCu(autoritate));
        client->enable_server_certificate_verification(true);
    }
    return client;
}

inline std::unique_ptr<httplib::Client> ClientPentru(const serviciu_fals::ServiciuFals& serviciu) {
    return ClientPentru(serviciu, serviciu.Cheia());
}

// Greets the service and returns the session it handed out ("" when it did not).
inline std::string Saluta(httplib::Client& client, const std::string& corp = R"({"instanta":"i1","proiect":"Casa"})") {
    const auto raspuns = client.Post("/archicad/salut", corp, "application/json");
    if (!raspuns || raspuns->status != 200) return {};
    const auto inceput = raspuns->body.find("\"sesiune\":\"");
    if (inceput == std::string::npos) return {};
    const auto valoare = inceput + 11;
    return raspuns->body.substr(valoare, raspuns->body.find('"', valoare) - valoare);
}

}  // namespace teste

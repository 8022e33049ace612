// HTTPS with a certificate authority made at test time: a client that trusts it talks to the service,
// one that does not is refused by its own verification.
#include <gtest/gtest.h>

#include "ClientDeTest.hpp"

using serviciu_fals::OptiuniServiciu;
using serviciu_fals::ServiciuFals;

namespace {

TEST(ServiciuFalsHttps, ClientulCareCredeAutoritateaDeProbaSeConecteaza) {
    OptiuniServiciu optiuni;
    optiuni.https = true;
    ServiciuFals serviciu(optiuni);
    ASSERT_EQ(serviciu.Adresa().rfind("https://127.0.0.1:", 0), 0u);
    ASSERT_NE(serviciu.Autoritatea().find("-----BEGIN CERTIFICATE-----"), std::string::npos);

    auto client = teste::ClientPentru(serviciu);
    const std::string sesiune = teste::Saluta(*client);
    ASSERT_FALSE(sesiune.empty());
    const std::string id = serviciu.PuneComanda("rezumat");
    const auto poll = client->Get(("/archicad/asteapta?sesiune=" + sesiune).c_str());
    ASSERT_TRUE(poll);
    EXPECT_EQ(poll->status, 200);
    // Dropping the connection works under TLS too.
    serviciu.Abate("/archicad/asteapta", serviciu_fals::Abatere::Inchide());
    EXPECT_FALSE(client->Get(("/archicad/asteapta?sesiune=" + sesiune).c_str()));

    // localhost is named in the certificate as well as 127.0.0.1.
    httplib::Client pe_nume("https://localhost:" + std::to_string(serviciu.Port()));
    pe_nume.set_bearer_token_auth(serviciu.Cheia());
    pe_nume.enable_server_certificate_verification(true);
    pe_nume.set_ca_cert_store(teste::DepozitCu(serviciu.Autoritatea()));
    const auto jeton = pe_nume.Post("/archicad/jeton-asistent", "{}", "application/json");
    ASSERT_TRUE(jeton) << httplib::to_string(jeton.error());
    EXPECT_EQ(jeton->status, 200);

    // Without the authority the certificate does not verify (an empty store trusts nothing).
    httplib::Client strain(serviciu.Adresa());
    strain.enable_server_certificate_verification(true);
    strain.set_ca_cert_store(teste::DepozitCu(""));
    const auto refuzat = strain.Post("/archicad/salut", "{}", "application/json");
    ASSERT_FALSE(refuzat);
    EXPECT_EQ(refuzat.error(), httplib::Error::SSLServerVerification);
    EXPECT_EQ(serviciu.Saluturile().size(), 1u);
}

}  // namespace

/*
 * Runs an HTTP client against a TLS server on the local machine and checks that a request gets its
 * answer only when the client was given the authority behind the server's certificate. Each row of
 * a table pairs an address and an authority, or none, with the status and error expected; the row
 * builds its own client, connects and sends the same POST twice. At the end the server's own list
 * of requests proves that the refused ones never arrived.
 */
#include <gtest/gtest.h>

#include "AutoritateDeProba/AutoritateTest.hpp"
#include "Comun/ServerLocal.hpp"
#include "platforma/ClientHttp.hpp"

namespace {

using namespace platforma;
using teste::CerereLocala;
using teste::ConexiuneLocala;
using teste::RaspunsText;
using teste::ServerLocal;

TEST(ClientHttpTls, CertificatulSeVerificaMereu) {
    const teste::AutoritateTest autoritate = teste::FaAutoritateDeTest();
    // This authority has no part in the server's certificate, so its row shows that adding some
    // authority is not enough.
    const teste::AutoritateTest alta = teste::FaAutoritateDeTest();
    // One answer per connection, so that every request of a client makes a new handshake.
    ServerLocal server(
        [](ConexiuneLocala& conexiune) {
            CerereLocala cerere;
            if (conexiune.Citeste(cerere)) conexiune.Scrie(RaspunsText(200, "{\"sesiune\":\"s1\"}"));
        },
        autoritate.certificat_pem, autoritate.cheie_pem);
    const std::string port = std::to_string(server.Port());

    const struct {
        std::string adresa;
        const std::string* ca;
        int status;
        std::uint32_t eroare;
    } cazuri[] = {
        {"https://127.0.0.1:" + port + "/api/", &autoritate.ca_pem, 200, 0},
        {"https://localhost:" + port, &autoritate.ca_pem, 200, 0},
        {"https://127.0.0.1:" + port + "/api/", nullptr, 0, kEroareSecuritate},
        {"https://127.0.0.1:" + port + "/api/", &alta.ca_pem, 0, kEroareSecuritate},
    };
    for (const auto& caz : cazuri) {
        ClientHttp client;
        if (caz.ca != nullptr) client.AdaugaAutoritateDeTest(*caz.ca);
        // Succeeds for the refused rows too: the verdict on the certificate comes only with the
        // response of TrimiteCererea.
        ASSERT_TRUE(client.Conecteaza(Utf16DinUtf8(caz.adresa), u"KERVO-Archicad-AddOn"));
        for (int i = 0; i < 2; ++i) {
            const RaspunsHttp raspuns = client.TrimiteCererea(u"POST", u"/archicad/salut", "{}", "kervo_cheie", 5000);
            EXPECT_EQ(raspuns.status, caz.status) << caz.adresa;
            EXPECT_EQ(raspuns.eroare, caz.eroare) << caz.adresa;
            EXPECT_EQ(raspuns.corp, caz.status == 200 ? "{\"sesiune\":\"s1\"}" : "");
        }
    }
    // Only the trusted requests reached the service, each on the base address's path.
    const auto cereri = server.Cereri();
    // Two accepted rows of two requests each make 4, so index 0 belongs to the first row and index
    // 3 to the second.
    ASSERT_EQ(cereri.size(), 4u);
    EXPECT_EQ(cereri[0].tinta, "/api/archicad/salut");
    EXPECT_EQ(cereri[0].Antet("Authorization"), "Bearer kervo_cheie");
    EXPECT_EQ(cereri[3].tinta, "/archicad/salut");
}

}  // namespace

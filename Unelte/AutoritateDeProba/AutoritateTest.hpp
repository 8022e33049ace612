#pragma once
// A certificate authority made at test time, with a server certificate it signed for the loopback
// (localhost, 127.0.0.1 and ::1), so HTTPS tests run against a local server with verification on.
#include <string>

namespace teste {

struct AutoritateTest {
    std::string ca_pem;          // the authority's certificate: what the client is told to trust
    std::string certificat_pem;  // the server's certificate, signed by the authority
    std::string cheie_pem;       // the server's private key
};

// A new authority and server certificate, valid from an hour ago for a day.
AutoritateTest FaAutoritateDeTest();

}  // namespace teste

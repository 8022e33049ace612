#pragma once
// A loopback HTTP server for tests that need a real socket. It listens on 127.0.0.1 on a port the system
// picks and hands every connection to the test's own handling on a thread of its own, so a test can answer
// properly or misbehave: stay silent, stop mid-body, reset the connection. With a certificate it speaks TLS.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef _WIN32
// No TLS on Windows (the tests' certificate authority is OpenSSL's): only the names of its types.
using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;
#else
#include <openssl/ssl.h>
#endif

namespace teste {

struct CerereLocala {
    std::string verb;   // "GET"
    std::string tinta;  // "/api/archicad/salut?sesiune=1"
    std::vector<std::pair<std::string, std::string>> antete;
    std::string corp;

    // The value of the header `nume` (any letter case); "" when absent.
    std::string Antet(std::string_view nume) const;
    bool AreAntet(std::string_view nume) const;
};

class ServerLocal;

class ConexiuneLocala {
public:
    // Reads one request, its body by Content-Length; false when the client closed or the read failed.
    bool Citeste(CerereLocala& cerere);
    bool Scrie(std::string_view date);
    // Waits until the client closes the connection (or the server stops).
    void AsteaptaInchiderea();
    // The connection ends with a TCP reset instead of an orderly close when the handling returns.
    void Reseteaza();

private:
    friend class ServerLocal;
    ConexiuneLocala(ServerLocal& server, int fd, SSL* ssl) : server_(server), fd_(fd), ssl_(ssl) {}
    long Primeste(char* tinta, std::size_t marime);

    ServerLocal& server_;
    int fd_;
    SSL* ssl_;
    std::string citit_;  // bytes read past the last request
};

class ServerLocal {
public:
    using Tratare = std::function<void(ConexiuneLocala&)>;

    // TLS when `certificat_pem` and `cheie_pem` are given.
    explicit ServerLocal(Tratare tratare, const std::string& certificat_pem = {}, const std::string& cheie_pem = {});
    ~ServerLocal();
    ServerLocal(const ServerLocal&) = delete;
    ServerLocal& operator=(const ServerLocal&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https).
    std::string Adresa() const;

    // Every request the handlings read so far, and how many connections were accepted.
    std::vector<CerereLocala> Cereri() const;
    int Conexiuni() const;
    // Waits until `cate` requests were read; false when the time ran out first.
    bool AsteaptaCereri(std::size_t cate, std::chrono::milliseconds cat_timp);

private:
    friend class ConexiuneLocala;
    void Accepta();
    void Trateaza(int fd);
    void Inregistreaza(CerereLocala cerere);

    Tratare tratare_;
    SSL_CTX* tls_ = nullptr;
    int asculta_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable semnal_;
    bool oprit_ = false;
    std::vector<CerereLocala> cereri_;
    std::vector<int> deschise_;
    int conexiuni_ = 0;
    std::vector<std::thread> fire_;
    std::thread acceptare_;
};

// A loopback port that was free a moment ago: nothing listens on it.
int PortFaraServer();

// A whole answer: status line, Content-Length, the extra header lines given ("Location: /x\r\n"), the body.
std::string RaspunsText(int status, std::string_view corp, std::string_view antete = {});

}  // namespace teste

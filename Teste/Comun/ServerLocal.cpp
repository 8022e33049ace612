/*
 * Runs a small HTTP server on loopback: one thread accepts connections and starts another for
 * each, which does the TLS handshake if there is one, calls the test's handling and closes the
 * socket. Requests are parsed from a per-connection buffer and copied into a shared list on which
 * tests can wait. One mutex guards that list, the open descriptors, the connection count and the
 * stop flag. Stopping sets the flag, shuts the sockets down to wake blocked threads, then joins
 * the accepting thread before the handling threads.
 */
#include "Comun/ServerLocal.hpp"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace teste {

namespace {

bool LitereEgale(std::string_view a, std::string_view b) {
    // With both ends given, texts of different lengths compare unequal instead of being read past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast keeps bytes above 127 from reaching tolower as negative numbers, for which its
        // behaviour is undefined.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void Verifica(bool bine, const char* ce) {
    if (!bine) throw std::runtime_error(std::string("serverul local: ") + ce);
}

// The few socket calls that differ between Winsock and POSIX. Descriptors are kept as int on both systems:
// Winsock's handles are small numbers too.
#ifdef _WIN32
using socklen_t = int;
// Windows raises no SIGPIPE, so the flag that suppresses it on POSIX becomes no flag at all.
constexpr int MSG_NOSIGNAL = 0;
constexpr int SHUT_RDWR = SD_BOTH;

void PregatesteSocluri() {
    static std::once_flag o_data;
    std::call_once(o_data, [] {
        WSADATA date{};
        Verifica(::WSAStartup(MAKEWORD(2, 2), &date) == 0, "WSAStartup");
    });
}

int SoclulNou() { return static_cast<int>(::socket(AF_INET, SOCK_STREAM, 0)); }
void Inchide(int fd) { ::closesocket(static_cast<SOCKET>(fd)); }
bool Intrerupt() { return false; }
int AcceptaSoclul(int asculta) { return static_cast<int>(::accept(static_cast<SOCKET>(asculta), nullptr, nullptr)); }
#else
void PregatesteSocluri() {
    // A client that goes away mid-answer must not end the test program.
    static std::once_flag o_data;
    std::call_once(o_data, [] { ::signal(SIGPIPE, SIG_IGN); });
}

int SoclulNou() { return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }
void Inchide(int fd) { ::close(fd); }
bool Intrerupt() { return errno == EINTR; }
int AcceptaSoclul(int asculta) {
    for (;;) {
        const int fd = ::accept4(asculta, nullptr, nullptr, SOCK_CLOEXEC);
        // A signal, or a client that gave up before it was accepted, must not end the accepting
        // loop; other errors do.
        if (fd < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
        return fd;
    }
}
#endif

// A loopback listening socket on a port the system picks; its port in `port`.
int AscultaPeLoopback(int& port, bool asculta) {
    PregatesteSocluri();
    const int fd = SoclulNou();
    Verifica(fd >= 0, "socket");
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lungime = sizeof adresa;
    // The address leaves the port at 0, so bind picks a free one and getsockname has to read it
    // back. Without listen the port is held but connections to it are refused.
    Verifica(::bind(fd, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) == 0 &&
                 (!asculta || ::listen(fd, 16) == 0) &&
                 ::getsockname(fd, reinterpret_cast<sockaddr*>(&adresa), &lungime) == 0,
             "bind");
    port = ntohs(adresa.sin_port);
    return fd;
}

#ifndef _WIN32
SSL_CTX* FaContextTls(const std::string& certificat_pem, const std::string& cheie_pem) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    Verifica(context != nullptr, "SSL_CTX_new");
    BIO* bio = BIO_new_mem_buf(certificat_pem.data(), static_cast<int>(certificat_pem.size()));
    X509* certificat = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    bio = BIO_new_mem_buf(cheie_pem.data(), static_cast<int>(cheie_pem.size()));
    EVP_PKEY* cheie = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    const bool bine = certificat != nullptr && cheie != nullptr && SSL_CTX_use_certificate(context, certificat) == 1 &&
                      SSL_CTX_use_PrivateKey(context, cheie) == 1;
    // The context holds its own references to both, so these are released whether or not loading
    // them worked.
    X509_free(certificat);
    EVP_PKEY_free(cheie);
    Verifica(bine, "certificatul");
    return context;
}
#endif

}  // namespace

std::string CerereLocala::Antet(std::string_view nume) const {
    for (const auto& [cheie, valoare] : antete) {
        if (LitereEgale(cheie, nume)) return valoare;
    }
    return {};
}

bool CerereLocala::AreAntet(std::string_view nume) const {
    return std::any_of(antete.begin(), antete.end(), [&](const auto& antet) { return LitereEgale(antet.first, nume); });
}

// Returns the number of bytes received, 0 when the peer closed or the server is stopping, and a
// negative number on failure; callers treat 0 and below as the end.
long ConexiuneLocala::Primeste(char* tinta, std::size_t marime) {
#ifdef _WIN32
    // wine does not wake a blocked receive when the socket is shut down: wait in short steps instead, and
    // end as the stopped server's connections end.
    for (;;) {
        {
            std::lock_guard blocare(server_.mutex_);
            if (server_.oprit_) return 0;
        }
        fd_set citire;
        FD_ZERO(&citire);
        FD_SET(static_cast<SOCKET>(fd_), &citire);
        timeval pas{0, 50000};
        const int gata = ::select(0, &citire, nullptr, nullptr, &pas);
        if (gata < 0) return -1;
        if (gata > 0) break;
    }
#else
    if (ssl_ != nullptr) return SSL_read(ssl_, tinta, static_cast<int>(marime));
#endif
    for (;;) {
        const long primite = static_cast<long>(::recv(fd_, tinta, static_cast<int>(marime), 0));
        if (primite < 0 && Intrerupt()) continue;
        return primite;
    }
}

// Bytes may arrive in any split, so they gather in the buffer until the blank line that ends the
// headers is there. Whatever follows this request stays buffered for the next call.
bool ConexiuneLocala::Citeste(CerereLocala& cerere) {
    char bucata[16384];
    std::size_t sfarsit;
    while ((sfarsit = citit_.find("\r\n\r\n")) == std::string::npos) {
        const long primite = Primeste(bucata, sizeof bucata);
        if (primite <= 0) return false;
        citit_.append(bucata, static_cast<std::size_t>(primite));
    }
    cerere = {};
    // The last header line keeps its line end, so the loop below finds one after every line; the
    // erase then drops the blank line too.
    const std::string antete = citit_.substr(0, sfarsit + 2);
    citit_.erase(0, sfarsit + 4);
    std::size_t rand = antete.find("\r\n");
    const std::string prima = antete.substr(0, rand);
    cerere.verb = prima.substr(0, prima.find(' '));
    // For "GET /a HTTP/1.1" the verb has 3 characters and the last space is at 6, so the target
    // starts at 4 and is 6 - 3 - 1 = 2 long.
    cerere.tinta = prima.substr(cerere.verb.size() + 1, prima.rfind(' ') - cerere.verb.size() - 1);
    for (std::size_t inceput = rand + 2; inceput < antete.size(); inceput = rand + 2) {
        rand = antete.find("\r\n", inceput);
        const std::string linie = antete.substr(inceput, rand - inceput);
        const std::size_t doua_puncte = linie.find(':');
        std::size_t valoare = doua_puncte + 1;
        while (valoare < linie.size() && linie[valoare] == ' ') ++valoare;
        cerere.antete.emplace_back(linie.substr(0, doua_puncte), linie.substr(valoare));
    }
    const std::string lungime = cerere.Antet("Content-Length");
    // Without a Content-Length the body counts as empty, and any bytes already read belong to the
    // next request.
    const std::size_t marime = lungime.empty() ? 0 : std::stoul(lungime);
    while (citit_.size() < marime) {
        const long primite = Primeste(bucata, sizeof bucata);
        if (primite <= 0) return false;
        citit_.append(bucata, static_cast<std::size_t>(primite));
    }
    cerere.corp = citit_.substr(0, marime);
    citit_.erase(0, marime);
    // Recorded once the body is complete but before the handling answers, so a waiting test can
    // wake while the client still has no reply.
    server_.Inregistreaza(cerere);
    return true;
}

bool ConexiuneLocala::Scrie(std::string_view date) {
    while (!date.empty()) {
        long scrise;
#ifndef _WIN32
        if (ssl_ != nullptr) {
            scrise = SSL_write(ssl_, date.data(), static_cast<int>(date.size()));
        } else
#endif
        {
            scrise = static_cast<long>(::send(fd_, date.data(), static_cast<int>(date.size()), MSG_NOSIGNAL));
            if (scrise < 0 && Intrerupt()) continue;
        }
        // A send may take only part of the text; the loop goes on with the rest and gives up at
        // the first failure.
        if (scrise <= 0) return false;
        date.remove_prefix(static_cast<std::size_t>(scrise));
    }
    return true;
}

void ConexiuneLocala::AsteaptaInchiderea() {
    char bucata[4096];
    // Anything the client still sends is read and thrown away.
    while (Primeste(bucata, sizeof bucata) > 0) {
    }
}

void ConexiuneLocala::Reseteaza() {
    // Lingering switched on with a zero timeout makes the later close discard unsent data and
    // reset the connection; nothing happens on the wire yet.
    const linger fara_asteptare{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&fara_asteptare), sizeof fara_asteptare);
#ifndef _WIN32
    // Keeps the TLS shutdown after the handling from sending a closing alert ahead of the reset.
    if (ssl_ != nullptr) SSL_set_quiet_shutdown(ssl_, 1);
#endif
}

ServerLocal::ServerLocal(Tratare tratare, const std::string& certificat_pem, const std::string& cheie_pem)
    : tratare_(std::move(tratare)) {
#ifdef _WIN32
    (void)cheie_pem;
    Verifica(certificat_pem.empty(), "TLS nu exista pe Windows");
#else
    if (!certificat_pem.empty()) tls_ = FaContextTls(certificat_pem, cheie_pem);
#endif
    // The socket, port and TLS context must be ready before the accepting thread starts, since it
    // and the handling threads read them without the lock.
    asculta_ = AscultaPeLoopback(port_, true);
    acceptare_ = std::thread(&ServerLocal::Accepta, this);
}

ServerLocal::~ServerLocal() {
    {
        std::lock_guard blocare(mutex_);
        oprit_ = true;
        // Shutting down wakes handling threads blocked in a receive, but leaves closing the
        // descriptors to them.
        for (const int fd : deschise_) ::shutdown(fd, SHUT_RDWR);
    }
    ::shutdown(asculta_, SHUT_RDWR);
#ifdef _WIN32
    // Winsock does not wake a blocked accept on shutdown; closing the socket does.
    Inchide(asculta_);
    acceptare_.join();
#else
    // Joined before the close, so the thread cannot call accept on a number already given to
    // something else.
    acceptare_.join();
    Inchide(asculta_);
#endif
    // The accepting thread has ended, so this list no longer grows. The mutex is not held here,
    // because each handling thread needs it to finish.
    for (auto& fir : fire_) fir.join();
#ifndef _WIN32
    if (tls_ != nullptr) SSL_CTX_free(tls_);
#endif
}

std::string ServerLocal::Adresa() const {
    return std::string(tls_ != nullptr ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

std::vector<CerereLocala> ServerLocal::Cereri() const {
    std::lock_guard blocare(mutex_);
    return cereri_;
}

int ServerLocal::Conexiuni() const {
    std::lock_guard blocare(mutex_);
    return conexiuni_;
}

bool ServerLocal::AsteaptaCereri(std::size_t cate, std::chrono::milliseconds cat_timp) {
    std::unique_lock blocare(mutex_);
    // The count is tested before waiting as well, so requests read earlier are not missed.
    return semnal_.wait_for(blocare, cat_timp, [&] { return cereri_.size() >= cate; });
}

void ServerLocal::Inregistreaza(CerereLocala cerere) {
    {
        std::lock_guard blocare(mutex_);
        cereri_.push_back(std::move(cerere));
    }
    semnal_.notify_all();
}

void ServerLocal::Accepta() {
    for (;;) {
        const int fd = AcceptaSoclul(asculta_);
        if (fd < 0) return;  // the listening socket was shut down
        // The flag check and the registration share one lock: a late connection is either closed
        // here or already listed when the destructor shuts the open ones down.
        std::lock_guard blocare(mutex_);
        if (oprit_) {
            Inchide(fd);
            return;
        }
        ++conexiuni_;
        deschise_.push_back(fd);
        fire_.emplace_back(&ServerLocal::Trateaza, this, fd);
    }
}

void ServerLocal::Trateaza(int fd) {
    SSL* ssl = nullptr;
    bool gata = true;
#ifndef _WIN32
    if (tls_ != nullptr) {
        ssl = SSL_new(tls_);
        // The handshake runs on the connection's own thread, so a slow client does not hold up
        // accepting. If it fails, the handling is skipped but the socket is still closed, and the
        // connection was already counted.
        gata = ssl != nullptr && SSL_set_fd(ssl, fd) == 1 && SSL_accept(ssl) == 1;
    }
#endif
    if (gata) {
        ConexiuneLocala conexiune(*this, fd, ssl);
        tratare_(conexiune);
#ifndef _WIN32
        if (ssl != nullptr) SSL_shutdown(ssl);
#endif
    }
#ifndef _WIN32
    if (ssl != nullptr) SSL_free(ssl);
#endif
    // Closed under the lock, so the destructor never shuts down a number the system gave to another socket.
    std::lock_guard blocare(mutex_);
    deschise_.erase(std::find(deschise_.begin(), deschise_.end(), fd));
    Inchide(fd);
}

int PortFaraServer() {
    int port = 0;
    // Bound without listening and closed at once, just to learn a free port number.
    Inchide(AscultaPeLoopback(port, false));
    return port;
}

std::string RaspunsText(int status, std::string_view corp, std::string_view antete) {
    // A 200 with the body "ok" announces length 2. Extra header lines must each bring their own
    // line end, since only the blank line is added after them.
    std::string text = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(corp.size()) +
                       "\r\n";
    text += antete;
    text += "\r\n";
    text += corp;
    return text;
}

}  // namespace teste

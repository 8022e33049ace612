#include "Comun/ServerLocal.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace teste {

namespace {

bool LitereEgale(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void Verifica(bool bine, const char* ce) {
    if (!bine) throw std::runtime_error(std::string("serverul local: ") + ce);
}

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
    X509_free(certificat);
    EVP_PKEY_free(cheie);
    Verifica(bine, "certificatul");
    return context;
}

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

long ConexiuneLocala::Primeste(char* tinta, std::size_t marime) {
    if (ssl_ != nullptr) return SSL_read(ssl_, tinta, static_cast<int>(marime));
    for (;;) {
        const ssize_t primite = ::recv(fd_, tinta, marime, 0);
        if (primite < 0 && errno == EINTR) continue;
        return static_cast<long>(primite);
    }
}

bool ConexiuneLocala::Citeste(CerereLocala& cerere) {
    char bucata[16384];
    std::size_t sfarsit;
    while ((sfarsit = citit_.find("\r\n\r\n")) == std::string::npos) {
        const long primite = Primeste(bucata, sizeof bucata);
        if (primite <= 0) return false;
        citit_.append(bucata, static_cast<std::size_t>(primite));
    }
    cerere = {};
    const std::string antete = citit_.substr(0, sfarsit + 2);
    citit_.erase(0, sfarsit + 4);
    std::size_t rand = antete.find("\r\n");
    const std::string prima = antete.substr(0, rand);
    cerere.verb = prima.substr(0, prima.find(' '));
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
    const std::size_t marime = lungime.empty() ? 0 : std::stoul(lungime);
    while (citit_.size() < marime) {
        const long primite = Primeste(bucata, sizeof bucata);
        if (primite <= 0) return false;
        citit_.append(bucata, static_cast<std::size_t>(primite));
    }
    cerere.corp = citit_.substr(0, marime);
    citit_.erase(0, marime);
    server_.Inregistreaza(cerere);
    return true;
}

bool ConexiuneLocala::Scrie(std::string_view date) {
    while (!date.empty()) {
        long scrise;
        if (ssl_ != nullptr) {
            scrise = SSL_write(ssl_, date.data(), static_cast<int>(date.size()));
        } else {
            scrise = static_cast<long>(::send(fd_, date.data(), date.size(), MSG_NOSIGNAL));
            if (scrise < 0 && errno == EINTR) continue;
        }
        if (scrise <= 0) return false;
        date.remove_prefix(static_cast<std::size_t>(scrise));
    }
    return true;
}

void ConexiuneLocala::AsteaptaInchiderea() {
    char bucata[4096];
    while (Primeste(bucata, sizeof bucata) > 0) {
    }
}

void ConexiuneLocala::Reseteaza() {
    const linger fara_asteptare{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &fara_asteptare, sizeof fara_asteptare);
    if (ssl_ != nullptr) SSL_set_quiet_shutdown(ssl_, 1);
}

ServerLocal::ServerLocal(Tratare tratare, const std::string& certificat_pem, const std::string& cheie_pem)
    : tratare_(std::move(tratare)) {
    // A client that goes away mid-answer must not end the test program.
    static std::once_flag o_data;
    std::call_once(o_data, [] { ::signal(SIGPIPE, SIG_IGN); });
    if (!certificat_pem.empty()) tls_ = FaContextTls(certificat_pem, cheie_pem);

    asculta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Verifica(asculta_ >= 0, "socket");
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lungime = sizeof adresa;
    Verifica(::bind(asculta_, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) == 0 &&
                 ::listen(asculta_, 16) == 0 &&
                 ::getsockname(asculta_, reinterpret_cast<sockaddr*>(&adresa), &lungime) == 0,
             "bind");
    port_ = ntohs(adresa.sin_port);
    acceptare_ = std::thread(&ServerLocal::Accepta, this);
}

ServerLocal::~ServerLocal() {
    {
        std::lock_guard blocare(mutex_);
        oprit_ = true;
        for (const int fd : deschise_) ::shutdown(fd, SHUT_RDWR);
    }
    ::shutdown(asculta_, SHUT_RDWR);
    acceptare_.join();
    ::close(asculta_);
    for (auto& fir : fire_) fir.join();
    if (tls_ != nullptr) SSL_CTX_free(tls_);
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
        const int fd = ::accept4(asculta_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // the listening socket was shut down
        }
        std::lock_guard blocare(mutex_);
        if (oprit_) {
            ::close(fd);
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
    if (tls_ != nullptr) {
        ssl = SSL_new(tls_);
        gata = ssl != nullptr && SSL_set_fd(ssl, fd) == 1 && SSL_accept(ssl) == 1;
    }
    if (gata) {
        ConexiuneLocala conexiune(*this, fd, ssl);
        tratare_(conexiune);
        if (ssl != nullptr) SSL_shutdown(ssl);
    }
    if (ssl != nullptr) SSL_free(ssl);
    // Closed under the lock, so the destructor never shuts down a number the system gave to another socket.
    std::lock_guard blocare(mutex_);
    deschise_.erase(std::find(deschise_.begin(), deschise_.end(), fd));
    ::close(fd);
}

std::string RaspunsText(int status, std::string_view corp, std::string_view antete) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(corp.size()) +
                       "\r\n";
    text += antete;
    text += "\r\n";
    text += corp;
    return text;
}

}  // namespace teste

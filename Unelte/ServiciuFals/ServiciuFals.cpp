/*
 * Runs an HTTP or HTTPS server on its own thread and lets other threads steer it and read what it
 * received. The constructor builds the server, registers the routes, binds the port and starts the
 * thread, in that order; Opreste undoes this by waking the waiters, stopping the server and
 * joining the thread. In between, the public methods meet the request handlers in one shared
 * Stare: they queue commands, change settings or copy records while holding its mutex. Port,
 * address, authority and key are read without the lock, because this code sets them only during
 * construction.
 */
#include "ServiciuFals/ServiciuFals.hpp"

#include <openssl/bio.h>
#include <openssl/pem.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "AutoritateDeProba/AutoritateTest.hpp"
#include "ServiciuFals/CitireJson.hpp"
#include "ServiciuFals/Stare.hpp"

namespace serviciu_fals {

namespace {

// Enough threads for several held requests and long polls at once; each connection serves one request.
constexpr std::size_t kFire = 24;

// Each step yields null when the one before it failed, so the single check at the end covers them
// all. The BIOs read the PEM strings in place, without copying, so the strings must outlive the
// parsing. The frees accept null and come before the throw, so a failed parse leaks nothing.
std::unique_ptr<httplib::Server> ServerHttps(const teste::AutoritateTest& certificat) {
    const auto& pem_certificat = certificat.certificat_pem;
    const auto& pem_cheie = certificat.cheie_pem;
    BIO* bio_certificat = BIO_new_mem_buf(pem_certificat.data(), static_cast<int>(pem_certificat.size()));
    BIO* bio_cheie = BIO_new_mem_buf(pem_cheie.data(), static_cast<int>(pem_cheie.size()));
    X509* x509 = bio_certificat != nullptr ? PEM_read_bio_X509(bio_certificat, nullptr, nullptr, nullptr) : nullptr;
    EVP_PKEY* cheie = bio_cheie != nullptr ? PEM_read_bio_PrivateKey(bio_cheie, nullptr, nullptr, nullptr) : nullptr;
    std::unique_ptr<httplib::Server> server;
    // The server's context takes its own references to the certificate and the key.
    if (x509 != nullptr && cheie != nullptr) server = std::make_unique<httplib::SSLServer>(x509, cheie);
    EVP_PKEY_free(cheie);
    X509_free(x509);
    BIO_free(bio_cheie);
    BIO_free(bio_certificat);
    if (server == nullptr) throw std::runtime_error("serviciul fals: certificatul HTTPS nu se poate citi");
    return server;
}

// Copies the tail of a record list; the caller must hold the mutex. The start is clamped to the
// size: of 3 records, de_la 2 gives the last one and de_la 5 gives an empty list, as can happen
// with a position kept from before a reset.
template <typename T>
std::vector<T> DeLa(const std::vector<T>& toate, std::size_t de_la) {
    return {toate.begin() + static_cast<std::ptrdiff_t>(std::min(de_la, toate.size())), toate.end()};
}

}  // namespace

ServiciuFals::ServiciuFals(OptiuniServiciu optiuni) : stare_(std::make_unique<Stare>()) {
    Stare& s = *stare_;
    s.optiuni = std::move(optiuni);
    // Working copies: the setters change these, while optiuni keeps the starting values that
    // Reseteaza goes back to.
    s.asteptare = s.optiuni.asteptare;
    s.dosare = s.optiuni.dosare;

    if (s.optiuni.https) {
        const teste::AutoritateTest autoritate = teste::FaAutoritateDeTest();
        s.autoritate_pem = autoritate.ca_pem;
        s.server = ServerHttps(autoritate);
    } else {
        s.server = std::make_unique<httplib::Server>();
    }
    if (!s.server->is_valid()) throw std::runtime_error("serviciul fals: serverul HTTP nu s-a putut crea");

    // A connection dropped on purpose must not kill the process when a late write reaches it.
    std::signal(SIGPIPE, SIG_IGN);

    // One request per connection: nothing lingers idle in a keep-alive wait when the service stops.
    s.server->set_keep_alive_max_count(1);
    s.server->set_keep_alive_timeout(1);
    s.server->new_task_queue = [] { return new httplib::ThreadPool(kFire); };
    // Must come before the thread starts, so that the handler tables are not changed while
    // requests are served.
    s.InregistreazaRutele();

    if (s.optiuni.port == 0) {
        s.port = s.server->bind_to_any_port("127.0.0.1");
    } else if (s.server->bind_to_port("127.0.0.1", s.optiuni.port)) {
        s.port = s.optiuni.port;
    } else {
        s.port = -1;
    }
    // Catches both failures, since bind_to_any_port also reports one as a negative number.
    // Throwing here is simple because the thread has not started yet.
    if (s.port <= 0) {
        throw std::runtime_error("serviciul fals nu poate asculta pe 127.0.0.1:" + std::to_string(s.optiuni.port));
    }

    // The thread uses a bare pointer to the server that Stare owns, so it must be joined before
    // Stare is destroyed; the destructor does so through Opreste.
    s.fir = std::thread([server = s.server.get()] { server->listen_after_bind(); });
    // A stop before the listening loop has begun would not reach it; wait until it runs.
    for (int i = 0; i < 5000 && !s.server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServiciuFals::~ServiciuFals() { Opreste(); }

// The flag is raised first, so that whoever waits on the condition variable can leave before the
// join. The lock is released before stop and join, because handlers still finishing need the
// mutex. On a second call the thread is no longer joinable and the join is skipped.
void ServiciuFals::Opreste() {
    Stare& s = *stare_;
    {
        const std::lock_guard lacat(s.mutex);
        s.oprit = true;
        s.Anunta();
    }
    s.server->stop();
    if (s.fir.joinable()) s.fir.join();
}

int ServiciuFals::Port() const { return stare_->port; }

std::string ServiciuFals::Adresa() const {
    return std::string(stare_->optiuni.https ? "https" : "http") + "://127.0.0.1:" + std::to_string(stare_->port);
}

std::string ServiciuFals::Autoritatea() const { return stare_->autoritate_pem; }

std::string ServiciuFals::Cheia() const { return stare_->optiuni.cheie; }

// The number is taken and the body queued under one lock, so ids are unique and follow the queue
// order. A first call with fel "x" and the default parameters queues
// {"comanda":{"id":"c1","fel":"x","parametri":{}}}.
std::string ServiciuFals::PuneComanda(const std::string& fel, const std::string& parametri) {
    const std::lock_guard lacat(stare_->mutex);
    std::string id = "c" + std::to_string(++stare_->numar_comenzi);
    std::string corp = "{\"comanda\":{\"id\":" + InGhilimele(id) + ",\"fel\":" + InGhilimele(fel);
    if (!parametri.empty()) corp += ",\"parametri\":" + parametri;
    stare_->coada.push_back(corp + "}}");
    stare_->Anunta();
    return id;
}

void ServiciuFals::PuneCorpBrut(std::string corp) {
    const std::lock_guard lacat(stare_->mutex);
    stare_->coada.push_back(std::move(corp));
    stare_->Anunta();
}

std::size_t ServiciuFals::ComenziInAsteptare() const {
    const std::lock_guard lacat(stare_->mutex);
    return stare_->coada.size();
}

std::optional<RaspunsPrimit> ServiciuFals::AsteaptaRaspunsul(const std::string& id, std::chrono::milliseconds termen) {
    Stare& s = *stare_;
    std::unique_lock lacat(s.mutex);
    std::optional<RaspunsPrimit> gasit;
    // The condition is tested before the first sleep, so a reply already recorded returns at once,
    // even after a stop. The scan runs to the end, so with several replies to one id the latest is
    // returned.
    s.semnal.wait_for(lacat, termen, [&] {
        for (const auto& raspuns : s.raspunsuri) {
            if (raspuns.comanda == id) gasit = raspuns;
        }
        return gasit.has_value() || s.oprit;
    });
    return gasit;
}

// Counts all requests recorded since the last reset, not since the call: with 2 already there,
// waiting for one more means passing 3. The count is taken again at the end, so a stop still gives
// true when enough had arrived.
bool ServiciuFals::AsteaptaCererile(const std::string& cale, std::size_t numar, std::chrono::milliseconds termen) {
    Stare& s = *stare_;
    const auto ajung = [&] {
        std::size_t gasite = 0;
        for (const auto& cerere : s.cereri) gasite += cale.empty() || cerere.cale == cale ? 1 : 0;
        return gasite >= numar;
    };
    std::unique_lock lacat(s.mutex);
    s.semnal.wait_for(lacat, termen, [&] { return ajung() || s.oprit; });
    return ajung();
}

// After a stop this returns at once every time, so a loop around it needs its own way to end.
std::uint64_t ServiciuFals::AsteaptaOSchimbare(std::uint64_t vazute, std::chrono::milliseconds termen) const {
    std::unique_lock lacat(stare_->mutex);
    stare_->semnal.wait_for(lacat, termen, [&] { return stare_->schimbari != vazute || stare_->oprit; });
    return stare_->schimbari;
}

std::vector<Cerere> ServiciuFals::Cererile(std::size_t de_la) const {
    const std::lock_guard lacat(stare_->mutex);
    return DeLa(stare_->cereri, de_la);
}

// Matches the path exactly; unlike in AsteaptaCererile, an empty path is no wildcard here.
std::vector<Cerere> ServiciuFals::Cererile(const std::string& cale) const {
    const std::lock_guard lacat(stare_->mutex);
    std::vector<Cerere> gasite;
    for (const auto& cerere : stare_->cereri) {
        if (cerere.cale == cale) gasite.push_back(cerere);
    }
    return gasite;
}

std::vector<Salut> ServiciuFals::Saluturile(std::size_t de_la) const {
    const std::lock_guard lacat(stare_->mutex);
    return DeLa(stare_->saluturi, de_la);
}

std::vector<RaspunsPrimit> ServiciuFals::Raspunsurile(std::size_t de_la) const {
    const std::lock_guard lacat(stare_->mutex);
    return DeLa(stare_->raspunsuri, de_la);
}

std::vector<Actualizare> ServiciuFals::Actualizarile(std::size_t de_la) const {
    const std::lock_guard lacat(stare_->mutex);
    return DeLa(stare_->actualizari, de_la);
}

std::vector<RaportPrimit> ServiciuFals::Rapoartele(std::size_t de_la) const {
    const std::lock_guard lacat(stare_->mutex);
    return DeLa(stare_->rapoarte, de_la);
}

std::vector<Plecare> ServiciuFals::Plecarile(std::size_t de_la) const {
    const std::lock_guard lacat(stare_->mutex);
    return DeLa(stare_->plecari, de_la);
}

std::vector<Incarcare> ServiciuFals::Incarcarile(std::size_t de_la) const {
    const std::lock_guard lacat(stare_->mutex);
    return DeLa(stare_->incarcari, de_la);
}

std::vector<std::string> ServiciuFals::Sesiunile() const {
    const std::lock_guard lacat(stare_->mutex);
    return stare_->sesiuni_date;
}

// Like the other setters below, this does not call Anunta: it wakes no waiter and does not count
// as a change.
void ServiciuFals::SeteazaAsteptarea(std::chrono::milliseconds asteptare) {
    const std::lock_guard lacat(stare_->mutex);
    stare_->asteptare = asteptare;
}

void ServiciuFals::SeteazaDosarele(std::vector<std::string> dosare) {
    const std::lock_guard lacat(stare_->mutex);
    stare_->dosare = std::move(dosare);
}

void ServiciuFals::SeteazaOferta(std::string actualizare_json) {
    const std::lock_guard lacat(stare_->mutex);
    stare_->oferta = std::move(actualizare_json);
}

void ServiciuFals::SeteazaFisierulActualizarii(std::string continut) {
    const std::lock_guard lacat(stare_->mutex);
    stare_->fisier_actualizare = std::move(continut);
}

void ServiciuFals::SeteazaSablonul(std::string continut) {
    const std::lock_guard lacat(stare_->mutex);
    stare_->sablon = std::move(continut);
}

void ServiciuFals::UitaSesiunile() {
    const std::lock_guard lacat(stare_->mutex);
    // Only the valid sessions go; sesiuni_date still lists them for Sesiunile, and the folder
    // bindings stay.
    stare_->sesiuni.clear();
    stare_->Anunta();
}

void ServiciuFals::Abate(const std::string& cale, Abatere abatere, int de_cate_ori) {
    const std::lock_guard lacat(stare_->mutex);
    stare_->abateri.push_back({cale, std::move(abatere), de_cate_ori});
}

// Removes the rules only. Requests already held are let go by ElibereazaCererileTinute.
void ServiciuFals::ScoateAbaterile() {
    const std::lock_guard lacat(stare_->mutex);
    stare_->abateri.clear();
}

void ServiciuFals::ElibereazaCererileTinute() {
    const std::lock_guard lacat(stare_->mutex);
    // A counter rather than a flag, so a release need not carry over to requests held later.
    ++stare_->eliberari;
    stare_->Anunta();
}

std::size_t ServiciuFals::CereriTinute() const {
    const std::lock_guard lacat(stare_->mutex);
    return stare_->tinute;
}

// Leaves oprit alone, so a stopped service stays stopped. After "c1" and "c2", the next command is
// "c3".
void ServiciuFals::Reseteaza() {
    Stare& s = *stare_;
    const std::lock_guard lacat(s.mutex);
    // Counters go on, so that no session or command id of before the reset becomes valid again.
    s.asteptare = s.optiuni.asteptare;
    s.dosare = s.optiuni.dosare;
    s.oferta.clear();
    s.fisier_actualizare.clear();
    s.sablon.clear();
    s.coada.clear();
    s.sesiuni.clear();
    s.legaturi.clear();
    s.abateri.clear();
    ++s.eliberari;
    ++s.resetari;
    s.cereri.clear();
    s.sesiuni_date.clear();
    s.saluturi.clear();
    s.raspunsuri.clear();
    s.actualizari.clear();
    s.rapoarte.clear();
    s.plecari.clear();
    s.incarcari.clear();
    // One announcement, under the same lock as the clearing, so waiters see the reset only when
    // complete. schimbari is not set back, so a count a test has kept stays usable.
    s.Anunta();
}

}  // namespace serviciu_fals

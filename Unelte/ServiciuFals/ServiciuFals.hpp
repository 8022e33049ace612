#pragma once
// The fake service: speaks the add-on's service protocol on 127.0.0.1 over HTTP or HTTPS, from a thread
// of its own, so that tests (and the program kervo-serviciu-fals) can talk to the add-on as the real
// service would. A test queues commands, reads what arrived, and can make the service misbehave.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServiciuFals/Abatere.hpp"
#include "ServiciuFals/Inregistrari.hpp"

namespace serviciu_fals {

inline constexpr char kCheieImplicita[] = "krvproba001.serviciu-fals";

struct OptiuniServiciu {
    int port = 0;                                    // 0: a free port
    bool https = false;                              // with a test authority made at the start
    std::string cheie = kCheieImplicita;             // the one access key accepted as Bearer token
    std::chrono::milliseconds asteptare{40000};      // how long a long poll is held without a command
    std::vector<std::string> dosare;                 // folder codes of the account, which the service confirms
};

class ServiciuFals {
public:
    // Listens at once; throws std::runtime_error when it cannot.
    explicit ServiciuFals(OptiuniServiciu optiuni = {});
    ~ServiciuFals();
    ServiciuFals(const ServiciuFals&) = delete;
    ServiciuFals& operator=(const ServiciuFals&) = delete;

    // Stops listening and releases every held request and long poll; never hangs. Idempotent.
    void Opreste();

    int Port() const;
    std::string Adresa() const;          // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT"
    std::string Autoritatea() const;     // HTTPS: the authority's certificate (PEM) the client trusts
    std::string Cheia() const;

    // --- commands ---
    // Queues {"comanda":{"id":ID,"fel":fel,"parametri":parametri}}, `parametri` inserted as given (any
    // JSON text; empty leaves the member out). Returns the id ("c1", "c2", ...).
    std::string PuneComanda(const std::string& fel, const std::string& parametri = "{}");
    // Queues a long-poll answer body exactly as given.
    void PuneCorpBrut(std::string corp);
    std::size_t ComenziInAsteptare() const;

    // Waits for the reply to command `id`; empty when none came before the deadline or the stop.
    std::optional<RaspunsPrimit> AsteaptaRaspunsul(const std::string& id, std::chrono::milliseconds termen);
    // Waits until at least `numar` requests to `cale` arrived ("" = any path); false at the deadline.
    bool AsteaptaCererile(const std::string& cale, std::size_t numar, std::chrono::milliseconds termen);

    // Waits until anything changed since the count `vazute` (a request came or was answered, a record or a
    // command was added, the service stopped) or `termen` passed. Returns the count of changes so far, to
    // pass as `vazute` the next time.
    std::uint64_t AsteaptaOSchimbare(std::uint64_t vazute, std::chrono::milliseconds termen) const;

    // --- what arrived, in order of arrival; `de_la` skips the first ones (those already read) ---
    std::vector<Cerere> Cererile(std::size_t de_la = 0) const;
    std::vector<Cerere> Cererile(const std::string& cale) const;
    std::vector<Salut> Saluturile(std::size_t de_la = 0) const;
    std::vector<RaspunsPrimit> Raspunsurile(std::size_t de_la = 0) const;
    std::vector<Actualizare> Actualizarile(std::size_t de_la = 0) const;
    std::vector<RaportPrimit> Rapoartele(std::size_t de_la = 0) const;
    std::vector<Plecare> Plecarile(std::size_t de_la = 0) const;
    std::vector<Incarcare> Incarcarile(std::size_t de_la = 0) const;
    std::vector<std::string> Sesiunile() const;      // every session handed out

    // --- the service's side ---
    void SeteazaAsteptarea(std::chrono::milliseconds asteptare);
    void SeteazaDosarele(std::vector<std::string> dosare);
    // The greeting's answer carries "actualizare": this JSON text (empty: no offer).
    void SeteazaOferta(std::string actualizare_json);
    // The bodies served by GET /archicad/actualizare and GET /archicad/sablon-tpl (404 while empty).
    void SeteazaFisierulActualizarii(std::string continut);
    void SeteazaSablonul(std::string continut);
    // Forgets every session, as a restarted service does: the next poll of a known session gets 404.
    void UitaSesiunile();

    // --- misbehaviour ---
    inline static constexpr int kMereu = -1;
    // The next `de_cate_ori` requests to `cale` ("" = any path) misbehave; kMereu: until removed.
    // Rules apply in the order given; a request takes the first that matches and still has turns.
    void Abate(const std::string& cale, Abatere abatere, int de_cate_ori = 1);
    void ScoateAbaterile();
    // Lets every request held so far go on to its normal answer.
    void ElibereazaCererileTinute();
    std::size_t CereriTinute() const;

    // Forgets everything received, queued, handed out and set up, as a freshly started service.
    void Reseteaza();

    struct Stare;

private:
    std::unique_ptr<Stare> stare_;
};

}  // namespace serviciu_fals

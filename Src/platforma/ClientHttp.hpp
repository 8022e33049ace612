#pragma once
// One HTTP or HTTPS client of the service: one request at a time, with the access key as a Bearer token,
// and a plain result record. Its special duty is cancellation from another thread, so that the main thread
// can end a 40-second long poll at once. Certificates are always verified and redirects never followed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "text/Text.hpp"

namespace platforma {

struct RaspunsHttp {
    std::int32_t status = 0;    // 0 when no answer was obtained or the request was cancelled
    std::string corp;           // the answer's body as received, at most kMarimeMaximaCorp bytes
    std::uint32_t eroare = 0;   // the Windows error code of the failure (the same numbers on every system)
    bool anulat = false;        // the request did not run, or was cut, because the client was cancelled
};

// A request that got no answer, with the error code that says why.
inline RaspunsHttp EsecHttp(std::uint32_t eroare) { return {0, {}, eroare, false}; }

// The Windows error numbers a failed request reports, on every system, so status texts read the same.
inline constexpr std::uint32_t kEroareFaraConexiune = 6;          // the client is not connected
inline constexpr std::uint32_t kEroareParametruGresit = 87;       // a verb other than GET and POST, a body too big
inline constexpr std::uint32_t kEroareTimpExpirat = 12002;
inline constexpr std::uint32_t kEroareAdresaGresita = 12005;
inline constexpr std::uint32_t kEroareNumeNerezolvat = 12007;
inline constexpr std::uint32_t kEroareAnulata = 12017;
inline constexpr std::uint32_t kEroareNuSeConecteaza = 12029;
inline constexpr std::uint32_t kEroareConexiuneIntrerupta = 12030;
inline constexpr std::uint32_t kEroareAntetInvalid = 12153;       // a key unfit for a header line
inline constexpr std::uint32_t kEroareSecuritate = 12175;

inline constexpr std::size_t kMarimeMaximaCorp = 104857600;  // 100 MiB

// The receive time-out counts silence, so a service that drips its answer a byte at a time would hold the
// request without end: a request must also end within the receive time-out and this margin, or it ends as
// timed out. A transfer has other rules (TimpiiTransferului).
inline constexpr std::uint32_t kMarjaRaspunsuluiMs = 1000;

// A transfer moves a file of up to 100 MiB (a sheet, a template, the update) and may take long on a slow line,
// so no deadline for the whole cuts a body that keeps flowing. It ends as timed out when no byte moves for its
// receive limit (while a body goes out, for the send limit), when fewer than `octeti_minimi` bytes move in a
// window of `fereastra_ms` while a body flows either way (the service's thinking between the two is silence
// only), or after `total_ms` when that is not 0.
struct TimpiiTransferului {
    std::uint32_t primire_ms = 0;
    std::uint64_t octeti_minimi = 0;  // 0: no floor
    std::uint32_t fereastra_ms = 0;
    std::uint32_t total_ms = 0;
};

class ClientHttp {
public:
    ClientHttp();
    ~ClientHttp();
    ClientHttp(const ClientHttp&) = delete;
    ClientHttp& operator=(const ClientHttp&) = delete;

    // Takes the base address (scheme, host, port, path); false when it cannot be split or opened.
    bool Conecteaza(const TextLat& adresa, const TextLat& agent);

    // `cale` begins with "/" and may hold a query; it is appended to the base address's path. Refused
    // before anything is sent, in this order: no connection, a verb other than GET and POST, a key with a
    // control character, a path that does not begin with "/" or holds a blank or a control character.
    RaspunsHttp TrimiteCererea(const TextLat& verb, const TextLat& cale, std::string_view corp,
                               const std::string& cheie, std::uint32_t timp_primire_ms);
    // The same checks, for a transfer.
    RaspunsHttp TrimiteTransferul(const TextLat& verb, const TextLat& cale, std::string_view corp,
                                  const std::string& cheie, const TimpiiTransferului& timpi);

    // Any thread: ends the request in flight at once and refuses new ones until StergeAnularea.
    void AnuleazaCererea();
    void StergeAnularea();

    // Tests only: trusts this certificate authority (PEM) besides the system's, for a test service.
    void AdaugaAutoritateDeTest(const std::string& pem);

    struct Stare;  // the backend's own

private:
    // The backend's own: whether Conecteaza succeeded, and the sending of a request the checks let through.
    bool Conectat() const;
    RaspunsHttp Trimite(const TextLat& verb, const TextLat& cale, std::string_view corp, const std::string& cheie,
                        const TimpiiTransferului& timpi);

    std::unique_ptr<Stare> stare_;
};

}  // namespace platforma

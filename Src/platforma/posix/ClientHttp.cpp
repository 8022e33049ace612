#include "platforma/ClientHttp.hpp"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

#include "platforma/RitmulTransferului.hpp"

namespace platforma {

namespace {

using Stabil = std::chrono::steady_clock;

// Windows error numbers used only here, beside those every caller knows from the header.
constexpr std::uint32_t kEroareMemorie = 8;                // ERROR_NOT_ENOUGH_MEMORY
constexpr std::uint32_t kEroareInterna = 12004;            // ERROR_WINHTTP_INTERNAL_ERROR
constexpr std::uint32_t kEroareRaspunsInvalid = 12152;     // ERROR_WINHTTP_INVALID_SERVER_RESPONSE

// Resolving and connecting have 10 s each on Windows; libcurl has one limit for both (TLS handshake included).
constexpr long kTimpConectare = 20000;
// The time a request body may stay without a byte sent.
constexpr std::uint32_t kTimpTrimitere = 30000;
// The longest single wait; a cancellation wakes the wait sooner.
constexpr int kAsteptareMaxima = 1000;
// The same limits as the Windows backend's URL splitting has room for.
constexpr std::size_t kMaximGazda = 255;
constexpr std::size_t kMaximCale = 511;

// libcurl's results as the Windows error numbers, so that "retea, cod ..." reads the same on every system.
std::uint32_t EroareaWindows(CURLcode rezultat) {
    switch (rezultat) {
    case CURLE_OPERATION_TIMEDOUT: return kEroareTimpExpirat;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return kEroareNumeNerezolvat;
    case CURLE_COULDNT_CONNECT:
    case CURLE_PROXY: return kEroareNuSeConecteaza;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return kEroareConexiuneIntrerupta;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT: return kEroareSecuritate;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return kEroareAdresaGresita;
    case CURLE_ABORTED_BY_CALLBACK: return kEroareAnulata;
    case CURLE_WEIRD_SERVER_REPLY: return kEroareRaspunsInvalid;
    case CURLE_OUT_OF_MEMORY: return kEroareMemorie;
    default: return kEroareInterna;
    }
}

void PornesteLibcurl() {
    static std::once_flag o_data;
    std::call_once(o_data, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::string ParteaAdresei(CURLU* url, CURLUPart parte) {
    char* valoare = nullptr;
    if (curl_url_get(url, parte, &valoare, 0) != CURLUE_OK || valoare == nullptr) return {};
    std::string text(valoare);
    curl_free(valoare);
    return text;
}

// The environment's proxy is used as libcurl reads it, but the loopback never goes through one.
std::string FaraProxy() {
    const char* mediu = std::getenv("no_proxy");
    if (mediu == nullptr || *mediu == '\0') mediu = std::getenv("NO_PROXY");
    std::string lista = mediu != nullptr ? mediu : "";
    if (lista == "*") return lista;
    if (!lista.empty()) lista += ',';
    return lista + "localhost,127.0.0.0/8,::1";
}

// One request's own record, filled by libcurl's callbacks.
struct Transfer {
    std::string corp;
    bool plin = false;        // the body reached the limit; the rest was refused
    bool conectat = false;    // the connection is up; from here the send and receive limits count
    Stabil::time_point ultima_miscare{};
};

std::size_t PrimesteCorp(char* date, std::size_t, std::size_t marime, void* transfer_) {
    auto& transfer = *static_cast<Transfer*>(transfer_);
    const std::size_t loc = kMarimeMaximaCorp - transfer.corp.size();
    if (marime > loc) {
        // Keep what fits and stop reading: a longer answer is never held whole.
        transfer.corp.append(date, loc);
        transfer.plin = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.corp.append(date, marime);
    return marime;
}

int ConexiuneGata(void* transfer_, char*, char*, int, int) {
    auto& transfer = *static_cast<Transfer*>(transfer_);
    transfer.conectat = true;
    transfer.ultima_miscare = Stabil::now();
    return CURL_PREREQFUNC_OK;
}

// Trusts the test authority besides the certificates libcurl already loaded from the system.
CURLcode AdaugaAutoritatea(CURL*, void* context_ssl, void* pem_) {
    const auto& pem = *static_cast<const std::string*>(pem_);
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (bio == nullptr) return CURLE_OUT_OF_MEMORY;
    X509_STORE* magazie = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context_ssl));
    int citite = 0;
    while (X509* certificat = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(magazie, certificat);  // a certificate already there is no failure
        X509_free(certificat);
        ++citite;
    }
    BIO_free(bio);
    // The end of the text leaves a "no start line" error queued; libcurl must not read it as its own.
    ERR_clear_error();
    return citite > 0 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

// Every byte that moved either way so far; a change means the peer is alive.
std::uint64_t Miscarea(CURL* cerere) {
    curl_off_t trimis = 0;
    curl_off_t primit = 0;
    long antete_primite = 0;
    long antete_trimise = 0;
    curl_easy_getinfo(cerere, CURLINFO_SIZE_UPLOAD_T, &trimis);
    curl_easy_getinfo(cerere, CURLINFO_SIZE_DOWNLOAD_T, &primit);
    curl_easy_getinfo(cerere, CURLINFO_HEADER_SIZE, &antete_primite);
    curl_easy_getinfo(cerere, CURLINFO_REQUEST_SIZE, &antete_trimise);
    return static_cast<std::uint64_t>(trimis) + static_cast<std::uint64_t>(primit) +
           static_cast<std::uint64_t>(antete_primite) + static_cast<std::uint64_t>(antete_trimise);
}

}  // namespace

struct ClientHttp::Stare {
    CURLM* multi = nullptr;   // lives as long as the client, so that a cancellation can always wake it
    CURL* cerere = nullptr;   // reused, so that its connection stays open between requests
    std::mutex mutex;
    bool anulat = false;      // guarded by mutex
    bool in_curs = false;     // guarded by mutex: a request waits in `multi`
    bool conectat = false;
    std::string origine;      // "https://host:port", no path
    std::string cale_baza;    // the base address's path, every trailing "/" removed
    std::string agent;
    std::string autoritate_test;

    // Runs the request that waits in `multi` until it ends, times out or is cancelled. Gives the Windows
    // error of a time-out or a failure of libcurl's own loop, else 0 with libcurl's result in `rezultat`.
    std::uint32_t Ruleaza(Transfer& transfer, std::size_t de_trimis, const TimpiiTransferului& timpi,
                          CURLcode& rezultat);
};

// The send and receive limits count the time since the last byte moved; the request as a whole may have its
// own deadline, and a transfer its floor of pace. These are the client's own, not libcurl's (CURLOPT_TIMEOUT,
// CURLOPT_LOW_SPEED_*): libcurl would count the service's thinking before its answer against the pace, and
// the two backends keep the same rules to the millisecond.
std::uint32_t ClientHttp::Stare::Ruleaza(Transfer& transfer, std::size_t de_trimis, const TimpiiTransferului& timpi,
                                         CURLcode& rezultat) {
    std::uint64_t miscare = 0;
    std::optional<Stabil::time_point> termen;  // none when there is no limit for the whole
    if (timpi.total_ms != 0) termen = Stabil::now() + std::chrono::milliseconds(timpi.total_ms);
    RitmulTransferului ritm(timpi.octeti_minimi, timpi.fereastra_ms);
    for (;;) {
        int active = 0;
        if (curl_multi_perform(multi, &active) != CURLM_OK) return kEroareInterna;
        int ramase = 0;
        while (CURLMsg* mesaj = curl_multi_info_read(multi, &ramase)) {
            if (mesaj->msg == CURLMSG_DONE) {
                rezultat = mesaj->data.result;
                return 0;
            }
        }
        {
            std::lock_guard blocare(mutex);
            if (anulat) return kEroareAnulata;
        }

        long long asteptare = kAsteptareMaxima;
        const auto acum = Stabil::now();
        // Rounded up, so that a wait does not end just short of its moment.
        const auto pana_la = [&](Stabil::time_point clipa) {
            return std::chrono::ceil<std::chrono::milliseconds>(clipa - acum).count();
        };
        if (termen) {
            if (acum >= *termen) return kEroareTimpExpirat;
            asteptare = std::min<long long>(asteptare, pana_la(*termen));
        }
        if (const std::uint64_t acum_miscare = Miscarea(cerere); acum_miscare != miscare) {
            miscare = acum_miscare;
            transfer.ultima_miscare = acum;
        }
        if (transfer.conectat) {
            curl_off_t trimis = 0;
            long status = 0;
            curl_easy_getinfo(cerere, CURLINFO_SIZE_UPLOAD_T, &trimis);
            curl_easy_getinfo(cerere, CURLINFO_RESPONSE_CODE, &status);
            const bool trimite = static_cast<std::size_t>(trimis) < de_trimis;
            // WinHTTP's rule: a limit of 0 waits without end.
            const std::uint32_t limita = trimite ? kTimpTrimitere : timpi.primire_ms;
            if (limita != 0) {
                const auto trecut =
                    std::chrono::duration_cast<std::chrono::milliseconds>(acum - transfer.ultima_miscare).count();
                if (trecut >= limita) return kEroareTimpExpirat;
                asteptare = std::min<long long>(asteptare, limita - trecut);
            }
            // A body flows while the request's goes out and once the answer began.
            if (!ritm.Ajunge(acum, trimite || status != 0, miscare)) return kEroareTimpExpirat;
            if (const auto sfarsit = ritm.SfarsitulFerestrei()) asteptare = std::min<long long>(asteptare, pana_la(*sfarsit));
        }
        // curl_multi_poll also returns at libcurl's own timers, and at once on AnuleazaCererea's wake-up.
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::max<long long>(asteptare, 0)), nullptr);
    }
}

ClientHttp::ClientHttp() : stare_(std::make_unique<Stare>()) {
    PornesteLibcurl();
    stare_->multi = curl_multi_init();
    stare_->cerere = curl_easy_init();
}

ClientHttp::~ClientHttp() {
    if (stare_->cerere != nullptr) curl_easy_cleanup(stare_->cerere);
    if (stare_->multi != nullptr) curl_multi_cleanup(stare_->multi);
}

bool ClientHttp::Conecteaza(const TextLat& adresa, const TextLat& agent) {
    Stare& s = *stare_;
    s.conectat = false;
    if (s.multi == nullptr || s.cerere == nullptr) return false;
    Url url(curl_url(), curl_url_cleanup);
    if (url == nullptr || curl_url_set(url.get(), CURLUPART_URL, Utf8DinUtf16(adresa).c_str(), 0) != CURLUE_OK) {
        return false;
    }
    const std::string schema = ParteaAdresei(url.get(), CURLUPART_SCHEME);
    const std::string gazda = ParteaAdresei(url.get(), CURLUPART_HOST);
    std::string cale = ParteaAdresei(url.get(), CURLUPART_PATH);
    if ((schema != "http" && schema != "https") || gazda.empty() || Utf16DinUtf8(gazda).size() > kMaximGazda ||
        Utf16DinUtf8(cale).size() > kMaximCale) {
        return false;
    }
    while (!cale.empty() && cale.back() == '/') cale.pop_back();

    // Only the scheme, host and port stay: no credentials, and the base's own query is not kept.
    for (const CURLUPart parte : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY,
                                  CURLUPART_FRAGMENT, CURLUPART_PATH}) {
        curl_url_set(url.get(), parte, nullptr, 0);
    }
    std::string origine = ParteaAdresei(url.get(), CURLUPART_URL);
    while (!origine.empty() && origine.back() == '/') origine.pop_back();
    if (origine.empty()) return false;

    s.origine = std::move(origine);
    s.cale_baza = std::move(cale);
    s.agent = Utf8DinUtf16(agent);
    s.conectat = true;
    return true;
}

bool ClientHttp::Conectat() const { return stare_->conectat; }

RaspunsHttp ClientHttp::Trimite(const TextLat& verb, const TextLat& cale, std::string_view corp,
                                const std::string& cheie, const TimpiiTransferului& timpi) {
    Stare& s = *stare_;
    const bool postare = verb == u"POST";
    // The path was checked above; what libcurl's parser still refuses (an address too long) is refused alike.
    Url url(curl_url(), curl_url_cleanup);
    if (url == nullptr) return EsecHttp(kEroareMemorie);
    if (curl_url_set(url.get(), CURLUPART_URL, (s.origine + s.cale_baza + Utf8DinUtf16(cale)).c_str(), 0) !=
        CURLUE_OK) {
        return EsecHttp(kEroareAdresaGresita);
    }

    curl_slist* lista = nullptr;
    for (const std::string& antet : {std::string("Content-Type: application/json"), "Authorization: Bearer " + cheie,
                                     std::string("Expect:")}) {  // "Expect:" leaves out libcurl's 100-continue wait
        curl_slist* mai_lunga = curl_slist_append(lista, antet.c_str());
        if (mai_lunga == nullptr) {
            curl_slist_free_all(lista);
            return EsecHttp(kEroareMemorie);
        }
        lista = mai_lunga;
    }
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> antete(lista, curl_slist_free_all);

    Transfer transfer;
    const std::string fara_proxy = FaraProxy();
    CURL* c = s.cerere;
    curl_easy_reset(c);
    curl_easy_setopt(c, CURLOPT_CURLU, url.get());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A cancelled name lookup is left to finish on its own instead of being waited for.
    curl_easy_setopt(c, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, fara_proxy.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, kTimpConectare);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.autoritate_test.empty()) {
        curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, AdaugaAutoritatea);
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &s.autoritate_test);
    }
    curl_easy_setopt(c, CURLOPT_USERAGENT, s.agent.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, antete.get());
    // The service's GET requests carry no body; one given with GET is not sent.
    const std::string_view de_trimis = postare ? corp : std::string_view();
    if (postare) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(de_trimis.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, de_trimis.data());
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, PrimesteCorp);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_PREREQFUNCTION, ConexiuneGata);
    curl_easy_setopt(c, CURLOPT_PREREQDATA, &transfer);

    {
        std::lock_guard blocare(s.mutex);
        if (s.anulat) return {0, {}, 0, true};
        if (curl_multi_add_handle(s.multi, c) != CURLM_OK) return EsecHttp(kEroareInterna);
        s.in_curs = true;
    }

    CURLcode rezultat = CURLE_OK;
    std::uint32_t eroare = s.Ruleaza(transfer, de_trimis.size(), timpi, rezultat);

    RaspunsHttp raspuns;
    if (eroare == 0 && (rezultat == CURLE_OK || (rezultat == CURLE_WRITE_ERROR && transfer.plin))) {
        long status = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
        raspuns.status = static_cast<std::int32_t>(status);
        raspuns.corp = std::move(transfer.corp);
    } else if (eroare == 0) {
        // A failure after the status line arrived is no answer either: a status must not vouch for a cut body.
        eroare = EroareaWindows(rezultat);
    }
    raspuns.eroare = eroare;

    curl_multi_remove_handle(s.multi, c);
    std::lock_guard blocare(s.mutex);
    s.in_curs = false;
    if (s.anulat) return {0, {}, kEroareAnulata, true};
    return raspuns;
}

void ClientHttp::AnuleazaCererea() {
    Stare& s = *stare_;
    std::lock_guard blocare(s.mutex);
    s.anulat = true;
    if (s.in_curs) curl_multi_wakeup(s.multi);
}

void ClientHttp::StergeAnularea() {
    std::lock_guard blocare(stare_->mutex);
    stare_->anulat = false;
}

void ClientHttp::AdaugaAutoritateDeTest(const std::string& pem) { stare_->autoritate_test = pem; }

}  // namespace platforma

// The HTTP client on WinHTTP, in its asynchronous mode: each step of a request is handed to WinHTTP, and
// the calling thread waits for WinHTTP's callback on a condition variable of its own. A cancellation from
// another thread, or the request's deadline, ends that wait at once, and the request is given up (in the
// synchronous mode, wine does not end a blocked call when another thread closes its handle).
#include "platforma/ClientHttp.hpp"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "platforma/RitmulTransferului.hpp"
#include "platforma/windows/Lat.hpp"

namespace platforma {

using windows::DinLat;
using windows::Lat;

namespace {

constexpr int kTimpRezolvare = 10000;
constexpr int kTimpConectare = 10000;
constexpr int kTimpTrimitere = 30000;
constexpr DWORD kMaximGazda = 255;
constexpr DWORD kMaximCale = 511;
// A transfer's body goes out in pieces of this size, each one a step: the pace is counted as they are
// written, so a piece under way when a window closes is missing from it, and a small piece keeps that short.
constexpr std::size_t kBucataTrimisa = 16 * 1024;
// How long a request that ended waits at most for WinHTTP to let its handle go.
constexpr auto kAsteptareaInchiderii = std::chrono::seconds(5);

using Stabil = std::chrono::steady_clock;

// The error of a failed WinHTTP call. wine lets a socket's own error through (in the Winsock range) where
// Windows reports WinHTTP's: a time-out as the time-out, anything else as the connection error.
std::uint32_t EroareaWinHttp(DWORD eroare) {
    if (eroare == WSAETIMEDOUT) return kEroareTimpExpirat;
    if (eroare >= WSABASEERR && eroare < WSABASEERR + 2000) return kEroareConexiuneIntrerupta;
    return eroare;
}

std::uint32_t UltimaEroare() { return EroareaWinHttp(::GetLastError()); }

void Inchide(HINTERNET& maner) {
    if (maner != nullptr) ::WinHttpCloseHandle(maner);
    maner = nullptr;
}

// The length the answer announced, or -1 when it announced none.
long long LungimeaAnuntata(HINTERNET cerere) {
    std::array<wchar_t, 32> text{};
    DWORD marime = sizeof(text) - sizeof(wchar_t);
    if (!::WinHttpQueryHeaders(cerere, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, text.data(),
                               &marime, WINHTTP_NO_HEADER_INDEX)) {
        return -1;
    }
    long long lungime = 0;
    for (const wchar_t* c = text.data(); *c != L'\0'; ++c) {
        if (*c < L'0' || *c > L'9' || lungime > (1LL << 50)) return -1;
        lungime = lungime * 10 + (*c - L'0');
    }
    return lungime;
}

// What one request shares with WinHTTP's callback, which runs on WinHTTP's threads (or inside the call
// that started the step) and may still come after the request was given up: it lives until the handle's
// last callback, and holds every buffer WinHTTP reads from or writes into meanwhile.
struct Operatie {
    std::mutex mutex;
    std::condition_variable semnal;
    bool gata = false;    // the step in flight completed
    DWORD eroare = 0;     // how it failed; 0 when it did not
    DWORD octeti = 0;     // the bytes it found available or read
    bool anulat = false;  // the client was cancelled: the wait ends at once
    bool inchis = false;  // the handle's last callback came: WinHTTP is done with the request

    TextLat antete;
    std::string corp;
    std::string bucata;

    // Before each step: its completion may come before the call that starts it returns.
    void Pregateste() {
        std::lock_guard blocare(mutex);
        gata = false;
        eroare = 0;
        octeti = 0;
    }

    void Anuleaza() {
        {
            std::lock_guard blocare(mutex);
            anulat = true;
        }
        semnal.notify_all();
    }
};

// The context value WinHTTP hands to the callback: one owner of the request's record, let go at the last
// callback.
using Purtator = std::shared_ptr<Operatie>;

void CALLBACK LaStareaCererii(HINTERNET, DWORD_PTR context, DWORD stare, LPVOID informatie, DWORD lungime) {
    auto* purtator = reinterpret_cast<Purtator*>(context);
    if (purtator == nullptr) return;  // the session's and the connection's handles carry none
    Operatie& operatie = **purtator;
    {
        std::lock_guard blocare(operatie.mutex);
        switch (stare) {
        case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
        case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: break;
        case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE: operatie.octeti = *static_cast<const DWORD*>(informatie); break;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE: operatie.octeti = lungime; break;
        case WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE: operatie.octeti = *static_cast<const DWORD*>(informatie); break;
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
            operatie.eroare = static_cast<const WINHTTP_ASYNC_RESULT*>(informatie)->dwError;
            break;
        case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING: operatie.inchis = true; break;
        default: return;
        }
        if (stare != WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) operatie.gata = true;
    }
    operatie.semnal.notify_all();
    if (stare == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) delete purtator;
}

enum class Capat { Gata, Anulat, Expirat };

// Waits for the step in flight: its completion, the client's cancellation, or the deadline.
Capat Asteapta(Operatie& operatie, const std::optional<Stabil::time_point>& termen) {
    std::unique_lock blocare(operatie.mutex);
    const auto terminat = [&] { return operatie.gata || operatie.anulat; };
    if (!termen) {
        operatie.semnal.wait(blocare, terminat);
    } else if (!operatie.semnal.wait_until(blocare, *termen, terminat)) {
        return Capat::Expirat;
    }
    return operatie.anulat ? Capat::Anulat : Capat::Gata;
}

// Closes a request with no step in flight and waits until WinHTTP let it go, so that nothing of it runs on
// after its caller.
void InchideCererea(HINTERNET cerere, Operatie& operatie) {
    ::WinHttpCloseHandle(cerere);
    std::unique_lock blocare(operatie.mutex);
    operatie.semnal.wait_for(blocare, kAsteptareaInchiderii, [&] { return operatie.inchis; });
}

// Gives up a request whose step is still in flight (cancelled, or past its deadline). wine ends such a step
// only when its socket does, up to the receive limit later, so nothing waits for it: the callback comes off
// first, so that nothing calls into this module once it may be unloaded, and the request's record stays with
// WinHTTP for good, since no callback will tell when WinHTTP is done with its buffers.
void ParasesteCererea(HINTERNET cerere) {
    ::WinHttpSetStatusCallback(cerere, nullptr, 0, 0);
    ::WinHttpCloseHandle(cerere);
}

}  // namespace

struct ClientHttp::Stare {
    HINTERNET sesiune_http = nullptr;
    HINTERNET conexiune = nullptr;
    std::shared_ptr<Operatie> operatie;  // guarded by mutex: the request in flight
    bool anulat = false;                 // guarded by mutex
    std::mutex mutex;
    bool https = true;
    TextLat cale_baza;
};

namespace {

// The session's and the connection's handles go without calling back into this module, which may be
// unloaded right after.
void InchideConexiunea(HINTERNET& conexiune, HINTERNET& sesiune_http) {
    for (HINTERNET* maner : {&conexiune, &sesiune_http}) {
        if (*maner != nullptr) ::WinHttpSetStatusCallback(*maner, nullptr, 0, 0);
        Inchide(*maner);
    }
}

}  // namespace

ClientHttp::ClientHttp() : stare_(std::make_unique<Stare>()) {}

ClientHttp::~ClientHttp() {
    Stare& s = *stare_;
    {
        std::lock_guard blocare(s.mutex);
        s.anulat = true;
    }
    InchideConexiunea(s.conexiune, s.sesiune_http);
}

bool ClientHttp::Conecteaza(const TextLat& adresa, const TextLat& agent) {
    Stare& s = *stare_;
    InchideConexiunea(s.conexiune, s.sesiune_http);
    std::array<wchar_t, kMaximGazda + 1> gazda{};
    std::array<wchar_t, kMaximCale + 1> cale{};
    URL_COMPONENTS parti{};
    parti.dwStructSize = sizeof parti;
    parti.lpszHostName = gazda.data();
    parti.dwHostNameLength = static_cast<DWORD>(gazda.size());
    parti.lpszUrlPath = cale.data();
    parti.dwUrlPathLength = static_cast<DWORD>(cale.size());
    // The query is asked for apart (pointing into the address) so that it does not end up in the path.
    parti.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (adresa.empty() || !::WinHttpCrackUrl(Lat(adresa), static_cast<DWORD>(adresa.size()), 0, &parti)) return false;
    if ((parti.nScheme != INTERNET_SCHEME_HTTP && parti.nScheme != INTERNET_SCHEME_HTTPS) ||
        parti.dwHostNameLength == 0) {
        return false;
    }
    s.https = parti.nScheme == INTERNET_SCHEME_HTTPS;
    TextLat baza = DinLat(cale.data(), parti.dwUrlPathLength);
    while (!baza.empty() && baza.back() == u'/') baza.pop_back();
    s.cale_baza = std::move(baza);

    s.sesiune_http = ::WinHttpOpen(Lat(agent), WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                   WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
    if (s.sesiune_http == nullptr) {
        s.sesiune_http = ::WinHttpOpen(Lat(agent), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                       WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
    }
    if (s.sesiune_http == nullptr) return false;
    // Set on the session, the callback goes to every handle opened under it.
    if (::WinHttpSetStatusCallback(s.sesiune_http, LaStareaCererii,
                                   WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES,
                                   0) == WINHTTP_INVALID_STATUS_CALLBACK) {
        Inchide(s.sesiune_http);
        return false;
    }
    s.conexiune = ::WinHttpConnect(s.sesiune_http, gazda.data(), parti.nPort, 0);
    if (s.conexiune == nullptr) {
        InchideConexiunea(s.conexiune, s.sesiune_http);
        return false;
    }
    return true;
}

bool ClientHttp::Conectat() const { return stare_->conexiune != nullptr; }

namespace {

// One request under way, phase by phase, as the caller's thread drives it: the request line and headers with
// the body or its first piece, the rest of the body piece by piece, the answer. Each phase is a run of steps
// handed to WinHTTP; `capat` says how the last one ended.
class CerereInCurs {
public:
    CerereInCurs(HINTERNET cerere, std::shared_ptr<Operatie> operatie, const TimpiiTransferului& timpi)
        : cerere_(cerere), operatie_(std::move(operatie)), timpi_(timpi),
          ritm_(timpi.octeti_minimi, timpi.fereastra_ms) {
        // WinHTTP's send and receive limits count silence in each step, and so does the client itself in each
        // step after the request went out; the request as a whole may have a deadline, and a transfer its
        // floor of pace.
        if (timpi.total_ms != 0) termen_ = Stabil::now() + std::chrono::milliseconds(timpi.total_ms);
    }

    // The request line and headers, with the body unless it goes piece by piece: a transfer's body is written
    // after them, any other goes with them. Then the rest of the body.
    bool TrimiteCererea(DWORD_PTR context) {
        const DWORD lungime = static_cast<DWORD>(operatie_->corp.size());
        pe_bucati_ = timpi_.octeti_minimi != 0 && lungime != 0;
        void* date = lungime == 0 || pe_bucati_ ? WINHTTP_NO_REQUEST_DATA : operatie_->corp.data();
        const DWORD cu_antetele = pe_bucati_ ? 0 : lungime;
        return Pas([&] {
            return ::WinHttpSendRequest(cerere_, Lat(operatie_->antete), static_cast<DWORD>(operatie_->antete.size()),
                                        date, cu_antetele, lungime, context);
        }, 0, false) && TrimiteCorpul();
    }

    // The status line and headers, then the body as it comes, no further than the limit: a longer answer is
    // never held whole.
    void PrimesteRaspunsul() {
        const std::uint32_t liniste = timpi_.primire_ms;
        if (!Pas([&] { return ::WinHttpReceiveResponse(cerere_, nullptr); }, liniste, false)) return;
        DWORD status = 0;
        DWORD marime = sizeof status;
        ::WinHttpQueryHeaders(cerere_, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                              WINHTTP_HEADER_NAME_BY_INDEX, &status, &marime, WINHTTP_NO_HEADER_INDEX);
        raspuns_.status = static_cast<std::int32_t>(status);
        const long long anuntat = LungimeaAnuntata(cerere_);
        while (Pas([&] { return ::WinHttpQueryDataAvailable(cerere_, nullptr); }, liniste, true)) {
            const DWORD disponibil = operatie_->octeti;
            const std::size_t loc = kMarimeMaximaCorp - raspuns_.corp.size();
            if (disponibil == 0 || loc == 0) {
                // An answer that ends before the length it announced was cut, not finished.
                if (disponibil == 0 && anuntat >= 0 && static_cast<long long>(raspuns_.corp.size()) < anuntat) {
                    raspuns_.eroare = kEroareConexiuneIntrerupta;
                }
                return;
            }
            operatie_->bucata.resize(std::min<std::size_t>(disponibil, loc));
            if (!Pas([&] {
                    return ::WinHttpReadData(cerere_, operatie_->bucata.data(),
                                             static_cast<DWORD>(operatie_->bucata.size()), nullptr);
                }, liniste, true)) {
                return;
            }
            raspuns_.corp.append(operatie_->bucata, 0, operatie_->octeti);
            mutati_ += operatie_->octeti;
        }
    }

    // The answer as the request ended, and the request closed (waited for) or, with a step still in flight,
    // given up.
    RaspunsHttp Incheie() {
        if (capat_ == Capat::Expirat) raspuns_.eroare = kEroareTimpExpirat;
        // A failure after the status line is no answer either: a status must not vouch for a cut body.
        if (raspuns_.eroare != 0 || capat_ != Capat::Gata) {
            raspuns_.status = 0;
            raspuns_.corp.clear();
        }
        if (capat_ == Capat::Gata) {
            InchideCererea(cerere_, *operatie_);
        } else {
            ParasesteCererea(cerere_);
        }
        return std::move(raspuns_);
    }

private:
    // The body's pieces after the headers, each a step of its own.
    bool TrimiteCorpul() {
        const std::size_t lungime = operatie_->corp.size();
        for (std::size_t trimis = 0; pe_bucati_ && trimis < lungime; trimis += operatie_->octeti) {
            const DWORD bucata = static_cast<DWORD>(std::min<std::size_t>(kBucataTrimisa, lungime - trimis));
            if (!Pas([&] { return ::WinHttpWriteData(cerere_, operatie_->corp.data() + trimis, bucata, nullptr); },
                     kTimpTrimitere, true)) {
                return false;
            }
            if (operatie_->octeti == 0) {
                raspuns_.eroare = kEroareConexiuneIntrerupta;
                return false;
            }
            mutati_ += operatie_->octeti;
        }
        return true;
    }

    // Starts a step and waits for it, `liniste_ms` at most when not 0; `curge` when a body flows meanwhile.
    // False when it failed, was cancelled or ran out of time.
    template <typename Porneste>
    bool Pas(const Porneste& porneste, std::uint32_t liniste_ms, bool curge) {
        operatie_->Pregateste();
        if (!porneste()) {
            raspuns_.eroare = UltimaEroare();
            return false;
        }
        std::optional<Stabil::time_point> pana = termen_;
        if (liniste_ms != 0) {
            const auto liniste = Stabil::now() + std::chrono::milliseconds(liniste_ms);
            pana = pana ? std::min(*pana, liniste) : liniste;
        }
        for (;;) {
            if (!ritm_.Ajunge(Stabil::now(), curge, mutati_)) {
                capat_ = Capat::Expirat;
                return false;
            }
            std::optional<Stabil::time_point> trezire = pana;
            if (const auto sfarsit = ritm_.SfarsitulFerestrei()) trezire = trezire ? std::min(*trezire, *sfarsit) : *sfarsit;
            capat_ = Asteapta(*operatie_, trezire);
            // Woken only to look at the pace: the step goes on.
            if (capat_ != Capat::Expirat || (pana && Stabil::now() >= *pana)) break;
        }
        if (capat_ != Capat::Gata) return false;
        raspuns_.eroare = EroareaWinHttp(operatie_->eroare);
        return raspuns_.eroare == 0;
    }

    HINTERNET cerere_;
    std::shared_ptr<Operatie> operatie_;
    const TimpiiTransferului& timpi_;
    std::optional<Stabil::time_point> termen_;
    RitmulTransferului ritm_;
    std::uint64_t mutati_ = 0;  // the bodies' bytes written and read so far
    bool pe_bucati_ = false;
    RaspunsHttp raspuns_;
    Capat capat_ = Capat::Gata;
};

}  // namespace

RaspunsHttp ClientHttp::Trimite(const TextLat& verb, const TextLat& cale, std::string_view corp,
                                const std::string& cheie, const TimpiiTransferului& timpi) {
    Stare& s = *stare_;
    // The service's GET requests carry no body; one given with GET is not sent.
    const std::string_view de_trimis = verb == u"POST" ? corp : std::string_view();
    if (de_trimis.size() > MAXDWORD) return EsecHttp(kEroareParametruGresit);

    const TextLat tinta = s.cale_baza + cale;
    HINTERNET cerere = ::WinHttpOpenRequest(s.conexiune, Lat(verb), Lat(tinta), nullptr, WINHTTP_NO_REFERER,
                                            WINHTTP_DEFAULT_ACCEPT_TYPES, s.https ? WINHTTP_FLAG_SECURE : 0);
    if (cerere == nullptr) return EsecHttp(UltimaEroare());
    const auto operatie = std::make_shared<Operatie>();
    auto* purtator = new Purtator(operatie);
    DWORD_PTR context = reinterpret_cast<DWORD_PTR>(purtator);
    if (!::WinHttpSetOption(cerere, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context)) {
        const std::uint32_t eroare = UltimaEroare();
        ::WinHttpCloseHandle(cerere);  // without a context, its callbacks pass this request by
        delete purtator;
        return EsecHttp(eroare);
    }
    bool anulat = false;
    {
        std::lock_guard blocare(s.mutex);
        anulat = s.anulat;
        if (!anulat) s.operatie = operatie;
    }
    if (anulat) {
        InchideCererea(cerere, *operatie);
        return {0, {}, 0, true};
    }

    ::WinHttpSetTimeouts(cerere, kTimpRezolvare, kTimpConectare, kTimpTrimitere, static_cast<int>(timpi.primire_ms));
    // The wait for the answer's headers has a limit of its own (90 s unless set): the receive limit holds
    // for it too, so that a silent server ends the request in the time the caller gave.
    if (timpi.primire_ms != 0) {
        DWORD limita = timpi.primire_ms;
        ::WinHttpSetOption(cerere, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &limita, sizeof limita);
    }
    DWORD politica = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    ::WinHttpSetOption(cerere, WINHTTP_OPTION_REDIRECT_POLICY, &politica, sizeof politica);

    operatie->antete = u"Content-Type: application/json\r\nAuthorization: Bearer ";
    for (const char c : cheie) operatie->antete.push_back(static_cast<unsigned char>(c));
    operatie->antete += u"\r\n";
    operatie->corp = de_trimis;

    CerereInCurs in_curs(cerere, operatie, timpi);
    if (in_curs.TrimiteCererea(context)) in_curs.PrimesteRaspunsul();
    RaspunsHttp raspuns = in_curs.Incheie();

    std::lock_guard blocare(s.mutex);
    s.operatie.reset();
    // Cancelled meanwhile: whatever came is not an answer.
    if (s.anulat) return {0, {}, kEroareAnulata, true};
    return raspuns;
}

void ClientHttp::AnuleazaCererea() {
    Stare& s = *stare_;
    std::lock_guard blocare(s.mutex);
    s.anulat = true;
    if (s.operatie != nullptr) s.operatie->Anuleaza();
}

void ClientHttp::StergeAnularea() {
    std::lock_guard blocare(stare_->mutex);
    stare_->anulat = false;
}

// The system's certificate store is the only one on Windows; the tests' own authority is not added, so
// the HTTPS tests that need it do not run here.
void ClientHttp::AdaugaAutoritateDeTest(const std::string&) {}

}  // namespace platforma

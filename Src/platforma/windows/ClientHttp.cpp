// The HTTP client on WinHTTP, in its synchronous mode: the connection thread waits inside WinHTTP, and a
// cancellation from another thread closes the request handle, which ends that wait at once.
#include "platforma/ClientHttp.hpp"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <array>
#include <mutex>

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

RaspunsHttp Esec(std::uint32_t eroare) { return {0, {}, eroare, false}; }

// The error of a failed WinHTTP call. wine lets a socket's own error through (in the Winsock range) where
// Windows reports WinHTTP's: a time-out as the time-out, anything else as the connection error.
std::uint32_t UltimaEroare() {
    const DWORD eroare = ::GetLastError();
    if (eroare == WSAETIMEDOUT) return kEroareTimpExpirat;
    if (eroare >= WSABASEERR && eroare < WSABASEERR + 2000) return kEroareConexiuneIntrerupta;
    return eroare;
}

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

}  // namespace

struct ClientHttp::Stare {
    HINTERNET sesiune_http = nullptr;
    HINTERNET conexiune = nullptr;
    HINTERNET cerere = nullptr;  // guarded by mutex
    bool anulat = false;         // guarded by mutex
    std::mutex mutex;
    bool https = true;
    TextLat cale_baza;
};

ClientHttp::ClientHttp() : stare_(std::make_unique<Stare>()) {}

ClientHttp::~ClientHttp() {
    Stare& s = *stare_;
    {
        std::lock_guard blocare(s.mutex);
        s.anulat = true;
        Inchide(s.cerere);
    }
    Inchide(s.conexiune);
    Inchide(s.sesiune_http);
}

bool ClientHttp::Conecteaza(const TextLat& adresa, const TextLat& agent) {
    Stare& s = *stare_;
    Inchide(s.conexiune);
    Inchide(s.sesiune_http);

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
                                   WINHTTP_NO_PROXY_BYPASS, 0);
    if (s.sesiune_http == nullptr) {
        s.sesiune_http = ::WinHttpOpen(Lat(agent), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                       WINHTTP_NO_PROXY_BYPASS, 0);
    }
    if (s.sesiune_http == nullptr) return false;
    s.conexiune = ::WinHttpConnect(s.sesiune_http, gazda.data(), parti.nPort, 0);
    if (s.conexiune == nullptr) {
        Inchide(s.sesiune_http);
        return false;
    }
    return true;
}

bool ClientHttp::Conectat() const { return stare_->conexiune != nullptr; }

RaspunsHttp ClientHttp::Trimite(const TextLat& verb, const TextLat& cale, std::string_view corp,
                                const std::string& cheie, std::uint32_t timp_primire_ms) {
    Stare& s = *stare_;
    // The service's GET requests carry no body; one given with GET is not sent.
    const std::string_view de_trimis = verb == u"POST" ? corp : std::string_view();
    if (de_trimis.size() > MAXDWORD) return Esec(kEroareParametruGresit);

    const TextLat tinta = s.cale_baza + cale;
    HINTERNET cerere = ::WinHttpOpenRequest(s.conexiune, Lat(verb), Lat(tinta), nullptr, WINHTTP_NO_REFERER,
                                            WINHTTP_DEFAULT_ACCEPT_TYPES, s.https ? WINHTTP_FLAG_SECURE : 0);
    if (cerere == nullptr) return Esec(UltimaEroare());
    {
        std::lock_guard blocare(s.mutex);
        if (s.anulat) {
            ::WinHttpCloseHandle(cerere);
            return {0, {}, 0, true};
        }
        s.cerere = cerere;
    }

    RaspunsHttp raspuns;
    ::WinHttpSetTimeouts(cerere, kTimpRezolvare, kTimpConectare, kTimpTrimitere, static_cast<int>(timp_primire_ms));
    // The wait for the answer's headers has a limit of its own (90 s unless set): the receive limit holds
    // for it too, so that a silent server ends the request in the time the caller gave.
    if (timp_primire_ms != 0) {
        DWORD limita = timp_primire_ms;
        ::WinHttpSetOption(cerere, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &limita, sizeof limita);
    }
    DWORD politica = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    ::WinHttpSetOption(cerere, WINHTTP_OPTION_REDIRECT_POLICY, &politica, sizeof politica);

    TextLat antete = u"Content-Type: application/json\r\nAuthorization: Bearer ";
    for (const char c : cheie) antete.push_back(static_cast<unsigned char>(c));
    antete += u"\r\n";
    const DWORD lungime = static_cast<DWORD>(de_trimis.size());
    void* date = lungime == 0 ? WINHTTP_NO_REQUEST_DATA : const_cast<char*>(de_trimis.data());
    if (!::WinHttpSendRequest(cerere, Lat(antete), static_cast<DWORD>(antete.size()), date, lungime, lungime, 0) ||
        !::WinHttpReceiveResponse(cerere, nullptr)) {
        raspuns.eroare = UltimaEroare();
    } else {
        DWORD status = 0;
        DWORD marime = sizeof status;
        ::WinHttpQueryHeaders(cerere, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                              WINHTTP_HEADER_NAME_BY_INDEX, &status, &marime, WINHTTP_NO_HEADER_INDEX);
        raspuns.status = static_cast<std::int32_t>(status);
        const long long anuntat = LungimeaAnuntata(cerere);
        // The body is read as it comes, and no further than the limit: a longer answer is never held whole.
        for (;;) {
            DWORD disponibil = 0;
            if (!::WinHttpQueryDataAvailable(cerere, &disponibil)) {
                raspuns.eroare = UltimaEroare();
                break;
            }
            const std::size_t loc = kMarimeMaximaCorp - raspuns.corp.size();
            if (disponibil == 0 || loc == 0) {
                // An answer that ends before the length it announced was cut, not finished.
                if (disponibil == 0 && anuntat >= 0 && static_cast<long long>(raspuns.corp.size()) < anuntat) {
                    raspuns.eroare = kEroareConexiuneIntrerupta;
                }
                break;
            }
            const std::size_t inceput = raspuns.corp.size();
            const DWORD de_citit = static_cast<DWORD>(std::min<std::size_t>(disponibil, loc));
            raspuns.corp.resize(inceput + de_citit);
            DWORD citite = 0;
            if (!::WinHttpReadData(cerere, raspuns.corp.data() + inceput, de_citit, &citite)) {
                raspuns.eroare = UltimaEroare();
                raspuns.corp.resize(inceput);
                break;
            }
            raspuns.corp.resize(inceput + citite);
        }
        // A failure after the status line is no answer either: a status must not vouch for a cut body.
        if (raspuns.eroare != 0) {
            raspuns.status = 0;
            raspuns.corp.clear();
        }
    }

    std::lock_guard blocare(s.mutex);
    if (s.cerere == cerere) {
        Inchide(s.cerere);
        return raspuns;
    }
    // Cancelled meanwhile: AnuleazaCererea closed the handle, and whatever came is not an answer.
    return {0, {}, kEroareAnulata, true};
}

void ClientHttp::AnuleazaCererea() {
    Stare& s = *stare_;
    std::lock_guard blocare(s.mutex);
    s.anulat = true;
    Inchide(s.cerere);
}

void ClientHttp::StergeAnularea() {
    std::lock_guard blocare(stare_->mutex);
    stare_->anulat = false;
}

// The system's certificate store is the only one on Windows; the tests' own authority is not added, so
// the HTTPS tests that need it do not run here.
void ClientHttp::AdaugaAutoritateDeTest(const std::string&) {}

}  // namespace platforma

#pragma once
// The fake service's inside: the HTTP server, and everything the endpoints and the test side share,
// guarded by one mutex with one condition variable that every change broadcasts on.
#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ServiciuFals/ServiciuFals.hpp"

namespace serviciu_fals {

// What an endpoint answers, before any misbehaviour touches the way it is sent.
struct Raspuns {
    int status = 200;
    std::string corp;
    std::string tip = "application/json";
};

// An answer that only says why: {"mesaj": ...} with that status.
Raspuns Mesaj(int status, const char* mesaj);

struct RegulaDeAbatere {
    std::string cale;
    Abatere abatere;
    int ramase = 1;
};

struct ServiciuFals::Stare {
    OptiuniServiciu optiuni;
    std::unique_ptr<httplib::Server> server;
    std::thread fir;
    int port = 0;
    std::string autoritate_pem;

    mutable std::mutex mutex;
    mutable std::condition_variable semnal;
    bool oprit = false;
    std::uint64_t schimbari = 0;  // bumped by every change, so a waiter knows it missed none

    // With `mutex` held: counts a change and wakes every waiter.
    void Anunta() {
        ++schimbari;
        semnal.notify_all();
    }

    // Everything below is guarded by `mutex`.
    std::chrono::milliseconds asteptare{40000};
    std::vector<std::string> dosare;
    std::string oferta;
    std::string fisier_actualizare;
    std::string sablon;

    std::deque<std::string> coada;  // long-poll answer bodies, oldest first
    int numar_comenzi = 0;
    int numar_sesiuni = 0;
    int numar_documente = 0;
    int numar_jetoane = 0;

    struct Sesiune {
        std::string proiect_cheie;  // proiect + "|" + amprenta of its last greeting or update
    };
    std::map<std::string, Sesiune> sesiuni;
    std::map<std::string, std::string> legaturi;  // project key -> bound folder code

    std::vector<RegulaDeAbatere> abateri;
    std::uint64_t eliberari = 0;  // bumped by every release of held requests
    std::size_t tinute = 0;

    std::uint64_t resetari = 0;  // bumped by Reseteaza, so that a request in flight does not touch new records
    std::vector<Cerere> cereri;
    std::vector<std::string> sesiuni_date;
    std::vector<Salut> saluturi;
    std::vector<RaspunsPrimit> raspunsuri;
    std::vector<Actualizare> actualizari;
    std::vector<RaportPrimit> rapoarte;
    std::vector<Plecare> plecari;
    std::vector<Incarcare> incarcari;

    void InregistreazaRutele();

    // The protocol's endpoints; each runs with `mutex` free and answers a Raspuns.
    Raspuns PrimesteSalutul(const httplib::Request& cerere);
    Raspuns Asteapta(const httplib::Request& cerere);
    Raspuns PrimesteRaspuns(const httplib::Request& cerere);
    Raspuns Actualizeaza(const httplib::Request& cerere);
    Raspuns PrimesteEroarea(const httplib::Request& cerere);
    Raspuns LaRevedere(const httplib::Request& cerere);
    Raspuns PrimestePlansa(const httplib::Request& cerere);
    Raspuns PrimesteSablonul(const httplib::Request& cerere);
    Raspuns DaSablonul(const httplib::Request& cerere);
    Raspuns DaActualizarea(const httplib::Request& cerere);
    Raspuns DaJetonul(const httplib::Request& cerere);

    // Runs one request: records it, applies a misbehaviour rule, checks the key, calls the endpoint
    // (none: an unknown path) and sends its answer.
    using Capat = Raspuns (Stare::*)(const httplib::Request&);
    void Serveste(const httplib::Request& cerere, httplib::Response& raspuns, Capat capat);
    void Trimite(const Raspuns& raspuns, const std::optional<Abatere>& abatere, httplib::Response& iesire);

    // Under `mutex`: the folder bound to a project key, after binding `dosar` when the account has it.
    std::string LeagaDosarul(const std::string& proiect_cheie, const std::string& dosar, bool si_dezleaga);

    // Under `mutex`: takes the first misbehaviour rule for this path that has turns left.
    std::optional<Abatere> IaAbaterea(const std::string& cale);
};

}  // namespace serviciu_fals

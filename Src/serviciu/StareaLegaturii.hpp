#pragma once
// The connection's shared state that more than the connection thread touches: the lock and signal that
// go together, the stop and goodbye flags (read without the lock), the status and the session, and the single
// relay record through which the connection thread hands a command to the main thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace legatura {

// Guards the connection's shared values and the relay record. Taken before any other lock of the add-on
// that may be held with it (the HTTP client's own), never after it.
extern std::mutex MutexulLegaturii;
extern std::condition_variable SemnalulLegaturii;

extern std::atomic<bool> oprire;       // the connection thread leaves its loop; waits end early
extern std::atomic<bool> la_revedere;  // say goodbye to the service when the loop ends

struct CerereInAsteptare {
    std::int32_t id = 0;
    std::string comanda;
    std::string parametri;
    bool gata = false;    // the main thread stored an outcome
    bool reusit = false;  // the outcome is a success
    std::string rezultat;
    std::string eroare;
};

// The relay's one record and its counters, all under MutexulLegaturii.
struct Releul {
    CerereInAsteptare cererea;
    bool activa = false;          // a relay is in the record and its caller still waits
    std::int32_t preluat = 0;     // the id the main thread took last
    std::int32_t urmatorul_id = 1;
};
Releul& ReleulComun();

// Connection thread: the session the greeting gave, "" while there is none.
void SeteazaSesiunea(const std::string& sesiune);

// Any thread: the status text the menu shows (a change is logged), and the session ("" while not connected).
void SeteazaStarea(const std::string& stare);
std::string CitesteStarea();
std::string IaSesiunea();

// Main thread: the relayed command now running is still awaited (its caller has not given up, nothing stops).
bool RaspunsulEsteAsteptat();

}  // namespace legatura

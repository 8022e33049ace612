#pragma once
// The queue of the host's main-thread loop: calls of an add-on's service that any thread asked for, run
// later by the main thread one at a time. A test can make the next call go astray: lost, delivered twice
// or delivered late. Times are the system's steady clock: the loop's waits are real waits.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "Api/Tipuri.hpp"

namespace simulata {

// How the next call put in the queue is delivered.
enum class Livrare { Normala, Pierduta, Dubla, Intarziata };

struct ApelDeServiciu {
    GSType cod = 0;
    int versiune = 0;
    GSHandle parametri = nullptr;
    bool tacut = false;
};

class CoadaBuclei {
public:
    using Clipa = std::chrono::steady_clock::time_point;

    // Applies to the next call put in the queue only; `intarziere` is for Livrare::Intarziata.
    void UrmatorulApel(Livrare livrare, std::chrono::milliseconds intarziere);
    void Pune(const ApelDeServiciu& apel);
    // The call whose time has come first (in the order they were put), if any.
    std::optional<ApelDeServiciu> IaScadent();
    // Sleeps until a call is put, a waiting call falls due (when `si_scadente`), or `pana_la`. Inside a
    // running handler the loop cannot run a due call, so it does not wake for one.
    void Asteapta(Clipa pana_la, bool si_scadente);
    std::size_t Numar() const;
    void Goleste();

private:
    struct Asteptat {
        ApelDeServiciu apel;
        Clipa scadent;
        std::uint64_t ordine;
    };
    mutable std::mutex mutex_;
    std::condition_variable semnal_;
    std::deque<Asteptat> apeluri_;
    std::uint64_t urmatoarea_ordine_ = 0;
    Livrare livrare_ = Livrare::Normala;
    std::chrono::milliseconds intarziere_{0};
};

}  // namespace simulata

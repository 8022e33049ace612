#pragma once
// A thread of its own, as the add-on's connection thread or the service is, that times one piece of work at
// a time while the caller, the host's main thread, pumps the host's loop: whatever the work asks of the main
// thread runs there, as in the host.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "Simulata/Gazda/Gazda.hpp"

namespace bench {

class FirCronometrat {
public:
    FirCronometrat();
    ~FirCronometrat();
    FirCronometrat(const FirCronometrat&) = delete;
    FirCronometrat& operator=(const FirCronometrat&) = delete;

    // Main thread. Runs `lucru` on the thread and returns how long it took there, the thread's wake-up
    // left out; a negative duration when it did not end within `limita`.
    std::chrono::nanoseconds Cronometreaza(simulata::Gazda& gazda, std::function<void()> lucru,
                                           std::chrono::milliseconds limita = std::chrono::seconds(30));

private:
    void Bucla();

    std::mutex mutex_;
    std::condition_variable semnal_;
    std::function<void()> lucru_;
    bool gata_ = false;
    bool opreste_ = false;
    std::chrono::nanoseconds durata_{0};
    std::thread fir_;  // last: it starts once the rest is set up
};

}  // namespace bench

/*
 * Passes work to a second thread through a single slot and times it there, while the caller pumps
 * the host until the result is flagged. One mutex guards the slot, both flags and the duration.
 */
#include "FirCronometrat.hpp"

namespace bench {

FirCronometrat::FirCronometrat() : fir_([this] { Bucla(); }) {}

FirCronometrat::~FirCronometrat() {
    {
        // Set under the lock, or the thread could miss the wake-up between its check and its
        // sleep.
        std::lock_guard<std::mutex> blocare(mutex_);
        opreste_ = true;
    }
    semnal_.notify_all();
    fir_.join();
}

std::chrono::nanoseconds FirCronometrat::Cronometreaza(simulata::Gazda& gazda, std::function<void()> lucru,
                                                       std::chrono::milliseconds limita) {
    {
        std::lock_guard<std::mutex> blocare(mutex_);
        lucru_ = std::move(lucru);
        gata_ = false;
    }
    semnal_.notify_all();
    const bool terminat = gazda.Pompeaza(limita, [&] {
        std::lock_guard<std::mutex> blocare(mutex_);
        return gata_;
    });
    if (!terminat) return std::chrono::nanoseconds(-1);
    std::lock_guard<std::mutex> blocare(mutex_);
    return durata_;
}

void FirCronometrat::Bucla() {
    std::unique_lock<std::mutex> blocare(mutex_);
    for (;;) {
        semnal_.wait(blocare, [&] { return opreste_ || lucru_; });
        if (opreste_) return;
        // Emptying the slot keeps the next wait from running the same work again.
        const std::function<void()> lucru = std::exchange(lucru_, nullptr);
        // The lock is released while the work runs, because the caller's pump takes it to read
        // `gata_`.
        blocare.unlock();
        const auto inceput = std::chrono::steady_clock::now();
        lucru();
        const auto durata = std::chrono::steady_clock::now() - inceput;
        blocare.lock();
        durata_ = durata;
        gata_ = true;
    }
}

}  // namespace bench

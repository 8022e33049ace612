/*
 * Keeps one process-wide clock behind an atomic pointer, where null stands for the system's clock,
 * so callers get a working clock before anything is installed.
 */
#include "platforma/Ceas.hpp"

#include <atomic>

namespace platforma {

namespace {

class CeasulSistemului final : public Ceas {
public:
    PunctStabil AcumStabil() const override { return std::chrono::steady_clock::now(); }
    PunctPerete AcumPerete() const override { return std::chrono::system_clock::now(); }

    bool AsteaptaPana(std::condition_variable& semnal, std::unique_lock<std::mutex>& blocare, PunctStabil termen,
                      const std::function<bool()>& gata) override {
        // The predicate is tested again after every wake-up, so a spurious one does not end the
        // wait early.
        return semnal.wait_until(blocare, termen, gata);
    }
};

CeasulSistemului ceasul_sistemului;
std::atomic<Ceas*> ceasul_folosit{nullptr};

}  // namespace

Ceas& CeasulCurent() {
    Ceas* ceas = ceasul_folosit.load(std::memory_order_acquire);
    return ceas != nullptr ? *ceas : ceasul_sistemului;
}

Ceas* FolosesteCeasul(Ceas* ceas) { return ceasul_folosit.exchange(ceas, std::memory_order_acq_rel); }

}  // namespace platforma

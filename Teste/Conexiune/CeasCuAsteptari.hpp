#pragma once
// The tests' fake clock that also notes the length of every wait begun on it, so a test can read the
// connection's back-off as the thread asked for it, then move the time by exactly that much.
#include <chrono>
#include <mutex>
#include <vector>

#include "Comun/CeasFals.hpp"

namespace teste {

class CeasCuAsteptari final : public platforma::Ceas {
public:
    CeasCuAsteptari();
    ~CeasCuAsteptari() override;
    CeasCuAsteptari(const CeasCuAsteptari&) = delete;
    CeasCuAsteptari& operator=(const CeasCuAsteptari&) = delete;

    PunctStabil AcumStabil() const override { return fals_.AcumStabil(); }
    PunctPerete AcumPerete() const override { return fals_.AcumPerete(); }
    bool AsteaptaPana(std::condition_variable& semnal, std::unique_lock<std::mutex>& blocare, PunctStabil termen,
                      const std::function<bool()>& gata) override;

    void Avanseaza(std::chrono::nanoseconds durata) { fals_.Avanseaza(durata); }

    // The lengths of the waits begun so far, oldest first, rounded down to whole seconds.
    std::vector<std::chrono::seconds> Asteptarile() const;

private:
    CeasFals fals_;  // keeps the time; this clock is put in use over it
    platforma::Ceas* anterior_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<std::chrono::seconds> asteptari_;
};

}  // namespace teste

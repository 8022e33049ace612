#pragma once
// A clock whose time moves only when a test moves it; waits on it end as soon as the moved time passes
// their deadline. Put in use for the life of the object.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>

#include "platforma/Ceas.hpp"

namespace teste {

class CeasFals final : public platforma::Ceas {
public:
    CeasFals();
    ~CeasFals() override;
    CeasFals(const CeasFals&) = delete;
    CeasFals& operator=(const CeasFals&) = delete;

    PunctStabil AcumStabil() const override;
    PunctPerete AcumPerete() const override;
    bool AsteaptaPana(std::condition_variable& semnal, std::unique_lock<std::mutex>& blocare, PunctStabil termen,
                      const std::function<bool()>& gata) override;

    void Avanseaza(std::chrono::nanoseconds durata);
    void SeteazaPerete(PunctPerete clipa);

    // For a test whose other thread waits on this clock. Both wait at most ten seconds of real time and
    // say whether what they waited for came.
    // Until at least `cate` waits are going on: a time moved before a wait began would not count for it.
    bool AsteaptaAsteptari(std::size_t cate);
    // Moves the time, then waits until every wait going on has looked at it: it ended, or it goes on
    // knowing its deadline has not come. A move past one deadline and short of another then tells the two
    // apart without racing the waiting thread.
    bool AvanseazaPentruAsteptari(std::chrono::nanoseconds durata);

private:
    void Priveste(std::uint64_t asteptare, std::uint64_t mutare);  // the wait saw the time of that move
    void Incheie(std::uint64_t asteptare);

    platforma::Ceas* anterior_ = nullptr;  // given back when this one goes
    std::atomic<std::int64_t> scurs_{0};  // nanoseconds moved since the start
    std::atomic<std::int64_t> perete_{0};  // wall time at the start, nanoseconds since 1970
    std::atomic<std::uint64_t> mutari_{0};  // moves of the time so far

    std::mutex mutex_;
    std::condition_variable privire_;                 // a wait looked at the time, began or ended
    std::uint64_t urmatoarea_ = 0;                    // the next wait's number
    std::map<std::uint64_t, std::uint64_t> privite_;  // wait going on -> moves it has seen (0: none yet)
};

}  // namespace teste

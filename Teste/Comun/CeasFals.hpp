#pragma once
// A clock whose time moves only when a test moves it; waits on it end as soon as the moved time passes
// their deadline. Put in use for the life of the object.
#include <atomic>
#include <chrono>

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

private:
    platforma::Ceas* anterior_ = nullptr;  // given back when this one goes
    std::atomic<std::int64_t> scurs_{0};  // nanoseconds moved since the start
    std::atomic<std::int64_t> perete_{0};  // wall time at the start, nanoseconds since 1970
};

}  // namespace teste

#include "Comun/CeasFals.hpp"

#include <algorithm>

namespace teste {

namespace {
// A steady origin far from zero, so that a deadline computed before the start stays meaningful.
const platforma::Ceas::PunctStabil kOriginea = platforma::Ceas::PunctStabil{} + std::chrono::hours(1000);
// How long a test waits at most for the other thread's waits.
constexpr std::chrono::seconds kCelMult{10};
}  // namespace

CeasFals::CeasFals() {
    SeteazaPerete(platforma::Ceas::PunctPerete{} + std::chrono::seconds(1767225600));  // 2026-01-01 00:00 UTC
    anterior_ = platforma::FolosesteCeasul(this);
}

CeasFals::~CeasFals() { platforma::FolosesteCeasul(anterior_); }

platforma::Ceas::PunctStabil CeasFals::AcumStabil() const {
    return kOriginea + std::chrono::nanoseconds(scurs_.load());
}

platforma::Ceas::PunctPerete CeasFals::AcumPerete() const {
    return PunctPerete{} + std::chrono::duration_cast<PunctPerete::duration>(
                               std::chrono::nanoseconds(perete_.load() + scurs_.load()));
}

bool CeasFals::AsteaptaPana(std::condition_variable& semnal, std::unique_lock<std::mutex>& blocare,
                            PunctStabil termen, const std::function<bool()>& gata) {
    std::uint64_t asteptare;
    {
        const std::lock_guard noteaza(mutex_);
        asteptare = ++urmatoarea_;
        privite_[asteptare] = 0;
    }
    privire_.notify_all();
    // Ended whichever way the wait ends, and only after its last look, while the caller still holds its lock.
    struct Sfarsit {
        CeasFals& ceas;
        std::uint64_t asteptare;
        ~Sfarsit() { ceas.Incheie(asteptare); }
    } sfarsit{*this, asteptare};

    // Time moves from another thread without signalling, so look again every millisecond.
    while (!gata()) {
        // The moves are counted before the time is read: the time read then holds every move counted.
        const std::uint64_t mutare = mutari_.load();
        if (AcumStabil() >= termen) return gata();
        Priveste(asteptare, mutare);
        semnal.wait_for(blocare, std::chrono::milliseconds(1));
    }
    return true;
}

void CeasFals::Avanseaza(std::chrono::nanoseconds durata) {
    scurs_ += durata.count();
    ++mutari_;
}

void CeasFals::SeteazaPerete(PunctPerete clipa) {
    perete_ = std::chrono::duration_cast<std::chrono::nanoseconds>(clipa.time_since_epoch()).count() - scurs_.load();
}

bool CeasFals::AsteaptaAsteptari(std::size_t cate) {
    std::unique_lock blocare(mutex_);
    return privire_.wait_for(blocare, kCelMult, [&] { return privite_.size() >= cate; });
}

bool CeasFals::AvanseazaPentruAsteptari(std::chrono::nanoseconds durata) {
    Avanseaza(durata);
    const std::uint64_t mutare = mutari_.load();
    std::unique_lock blocare(mutex_);
    return privire_.wait_for(blocare, kCelMult, [&] {
        return std::all_of(privite_.begin(), privite_.end(), [&](const auto& privita) { return privita.second >= mutare; });
    });
}

void CeasFals::Priveste(std::uint64_t asteptare, std::uint64_t mutare) {
    {
        const std::lock_guard noteaza(mutex_);
        privite_[asteptare] = mutare;
    }
    privire_.notify_all();
}

void CeasFals::Incheie(std::uint64_t asteptare) {
    {
        const std::lock_guard noteaza(mutex_);
        privite_.erase(asteptare);
    }
    privire_.notify_all();
}

}  // namespace teste

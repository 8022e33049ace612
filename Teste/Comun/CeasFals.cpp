#include "Comun/CeasFals.hpp"

namespace teste {

namespace {
// A steady origin far from zero, so that a deadline computed before the start stays meaningful.
const platforma::Ceas::PunctStabil kOriginea = platforma::Ceas::PunctStabil{} + std::chrono::hours(1000);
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
    // Time moves from another thread without signalling, so look again every millisecond.
    while (!gata()) {
        if (AcumStabil() >= termen) return gata();
        semnal.wait_for(blocare, std::chrono::milliseconds(1));
    }
    return true;
}

void CeasFals::Avanseaza(std::chrono::nanoseconds durata) { scurs_ += durata.count(); }

void CeasFals::SeteazaPerete(PunctPerete clipa) {
    perete_ = std::chrono::duration_cast<std::chrono::nanoseconds>(clipa.time_since_epoch()).count() - scurs_.load();
}

}  // namespace teste

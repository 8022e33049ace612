#include "Conexiune/CeasCuAsteptari.hpp"

namespace teste {

CeasCuAsteptari::CeasCuAsteptari() { anterior_ = platforma::FolosesteCeasul(this); }

CeasCuAsteptari::~CeasCuAsteptari() { platforma::FolosesteCeasul(anterior_); }

bool CeasCuAsteptari::AsteaptaPana(std::condition_variable& semnal, std::unique_lock<std::mutex>& blocare,
                                   PunctStabil termen, const std::function<bool()>& gata) {
    {
        const std::lock_guard<std::mutex> noteaza(mutex_);
        asteptari_.push_back(std::chrono::duration_cast<std::chrono::seconds>(termen - fals_.AcumStabil()));
    }
    return fals_.AsteaptaPana(semnal, blocare, termen, gata);
}

std::vector<std::chrono::seconds> CeasCuAsteptari::Asteptarile() const {
    const std::lock_guard<std::mutex> blocare(mutex_);
    return asteptari_;
}

}  // namespace teste

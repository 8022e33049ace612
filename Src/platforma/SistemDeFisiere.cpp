#include "platforma/SistemDeFisiere.hpp"

#include <atomic>

#include "platforma/SistemDeFisiereReal.hpp"

namespace platforma {

namespace {

// Both made before any code runs, so that the free functions cost one load and one virtual call.
constinit SistemDeFisiereReal sistemul_real;
constinit std::atomic<SistemDeFisiere*> sistemul_folosit{&sistemul_real};

}  // namespace

SistemDeFisiere& SistemulDeFisiereCurent() { return *sistemul_folosit.load(std::memory_order_acquire); }

SistemDeFisiere& SistemulDeFisiereReal() { return sistemul_real; }

SistemDeFisiere* FolosesteSistemulDeFisiere(SistemDeFisiere* sistem) {
    return sistemul_folosit.exchange(sistem != nullptr ? sistem : &sistemul_real, std::memory_order_acq_rel);
}

}  // namespace platforma

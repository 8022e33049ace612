/*
 * Holds the one list of proposals, swapped whole and searched by id, with its mutex taken for
 * both.
 */
#include "setari/biblioteci/PropuneriBiblioteci.hpp"

#include <mutex>
#include <utility>

namespace setari {

namespace {

std::mutex MutexulPropunerilor;
std::vector<CandidatBiblioteca> PropuneriBiblioteci;

}  // namespace

void InlocuiestePropunerile(std::vector<CandidatBiblioteca> propuneri) {
    // Receives the old list, which is then freed after the lock is released.
    std::vector<CandidatBiblioteca> vechi;
    {
        const std::lock_guard<std::mutex> paza(MutexulPropunerilor);
        vechi = std::exchange(PropuneriBiblioteci, std::move(propuneri));
    }
}

bool GasestePropunerea(std::string_view id, CandidatBiblioteca& gasita) {
    const std::lock_guard<std::mutex> paza(MutexulPropunerilor);
    for (const CandidatBiblioteca& candidat : PropuneriBiblioteci)
        if (candidat.id == id) {
            // Copied under the lock, so the caller's value survives a later replacement.
            gasita = candidat;
            return true;
        }
    return false;
}

void UitaPropunerileBibliotecilor() { InlocuiestePropunerile({}); }

}  // namespace setari

/*
 * Hands out memory blocks by handle and keeps a table of the live ones, so that a handle can be
 * checked, measured or released by lookup without being dereferenced. Blocks are numbered as they
 * are made, which lets a caller take a mark with Semn and later release what its thread allocated
 * since. The table, the numbering and the counters that make a chosen allocation fail or shrink
 * share one mutex.
 */
#include "Simulata/Memorie/Blocuri.hpp"

#include <algorithm>
#include <new>

namespace simulata {

GSHandle Blocuri::Aloca(std::size_t marime) {
    auto bloc = std::make_unique<Bloc>();
    // At least one unit, so that even an empty block has an address of its own.
    bloc->memorie.resize(marime / sizeof(std::max_align_t) + 1);
    bloc->marime = marime;
    bloc->adresa = reinterpret_cast<char*>(bloc->memorie.data());
    bloc->fir = std::this_thread::get_id();
    // The handle is the address of a field inside the heap-held Bloc, so it stays valid when
    // ownership moves into the table.
    GSHandle maner = &bloc->adresa;
    std::lock_guard<std::mutex> blocare(mutex_);
    // Counts down to the chosen allocation: 1 fails the next one. The block isn't in the table
    // yet, so the throw frees it.
    if (pana_la_esec_ > 0 && --pana_la_esec_ == 0) throw std::bad_alloc();
    // Only the recorded size shrinks, and never grows; the memory keeps its full length.
    if (pana_la_micsorare_ > 0 && --pana_la_micsorare_ == 0) bloc->marime = std::min(marime, marime_micsorata_);
    bloc->numar = urmatorul_++;
    vii_.emplace(maner, std::move(bloc));
    return maner;
}

void Blocuri::EsueazaAlocarea(int a_cata) {
    std::lock_guard<std::mutex> blocare(mutex_);
    pana_la_esec_ = a_cata > 0 ? a_cata : 0;
}

void Blocuri::MicsoreazaAlocarea(int a_cata, std::size_t marime) {
    std::lock_guard<std::mutex> blocare(mutex_);
    pana_la_micsorare_ = a_cata > 0 ? a_cata : 0;
    marime_micsorata_ = marime;
}

std::uint64_t Blocuri::Semn() const {
    std::lock_guard<std::mutex> blocare(mutex_);
    return urmatorul_;
}

void Blocuri::ElibereazaDeLa(std::uint64_t semn) {
    const auto fir = std::this_thread::get_id();
    std::lock_guard<std::mutex> blocare(mutex_);
    // Blocks of other threads stay, even when numbered after the mark.
    std::erase_if(vii_, [&](const auto& intrare) { return intrare.second->numar >= semn && intrare.second->fir == fir; });
}

bool Blocuri::Elibereaza(GSHandle maner) {
    std::lock_guard<std::mutex> blocare(mutex_);
    return vii_.erase(maner) == 1;
}

std::size_t Blocuri::Marimea(GSHandle maner) const {
    std::lock_guard<std::mutex> blocare(mutex_);
    const auto gasit = vii_.find(maner);
    return gasit == vii_.end() ? 0 : gasit->second->marime;
}

bool Blocuri::EsteViu(GSHandle maner) const {
    std::lock_guard<std::mutex> blocare(mutex_);
    return vii_.contains(maner);
}

std::size_t Blocuri::Vii() const {
    std::lock_guard<std::mutex> blocare(mutex_);
    return vii_.size();
}

GSHandle Blocuri::ManerulAdresei(const void* adresa) const {
    std::lock_guard<std::mutex> blocare(mutex_);
    // The table is keyed by handle, so finding a data address takes a walk through all live
    // blocks.
    for (const auto& [maner, bloc] : vii_)
        if (bloc->adresa == adresa) return maner;
    return nullptr;
}

}  // namespace simulata

#pragma once
// The host's memory blocks (handles): a handle points at the block's master pointer, as the host's
// memory manager gives them. The host keeps every live block so that a release of an unknown handle is
// refused and a test can count what the add-on has not released. Any thread may allocate and release.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Api/Tipuri.hpp"

namespace simulata {

class Blocuri {
public:
    // A new zeroed block of `marime` bytes, aligned for any record.
    GSHandle Aloca(std::size_t marime);
    // False when the handle is not a live block of this host.
    bool Elibereaza(GSHandle maner);
    std::size_t Marimea(GSHandle maner) const;  // 0 for an unknown handle
    bool EsteViu(GSHandle maner) const;
    std::size_t Vii() const;
    // The live block whose memory starts at `adresa`, null when there is none (records the host allocates in a
    // block and hands over by address, such as file locations).
    GSHandle ManerulAdresei(const void* adresa) const;

    // Memory running short, for tests: the k-th allocation from now on (1 = the next), whoever asks for it (the
    // add-on or the host itself, for a memo), throws std::bad_alloc. 0 takes the failure back.
    void EsueazaAlocarea(int a_cata);
    // A block shorter than what is written in it, for tests: the k-th allocation from now on (1 = the next)
    // gives its size as `marime` bytes (less than asked) while its memory stays whole, so that a count handed out
    // with it says more records than the block holds. 0 takes it back.
    void MicsoreazaAlocarea(int a_cata, std::size_t marime);
    // The number the next allocation gets; with ElibereazaDeLa, a host operation that runs out of memory
    // halfway gives back the blocks it took (only this thread's: others allocate meanwhile).
    std::uint64_t Semn() const;
    void ElibereazaDeLa(std::uint64_t semn);

private:
    struct Bloc {
        std::vector<std::max_align_t> memorie;
        std::size_t marime = 0;
        char* adresa = nullptr;  // the master pointer the handle points at
        std::uint64_t numar = 0;
        std::thread::id fir;
    };
    mutable std::mutex mutex_;
    std::map<GSHandle, std::unique_ptr<Bloc>> vii_;
    std::uint64_t urmatorul_ = 0;
    int pana_la_esec_ = 0;
    int pana_la_micsorare_ = 0;
    std::size_t marime_micsorata_ = 0;
};

}  // namespace simulata

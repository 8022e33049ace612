#pragma once
// The host's memory blocks (handles): a handle points at the block's master pointer, as the host's
// memory manager gives them. The host keeps every live block so that a release of an unknown handle is
// refused and a test can count what the add-on has not released. Any thread may allocate and release.
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Tipuri.hpp"

namespace simulata {

class Blocuri {
public:
    // A new zeroed block of `marime` bytes, aligned for any record.
    GSHandle Aloca(std::size_t marime);
    // False when the handle is not a live block of this host.
    bool Elibereaza(GSHandle maner);
    std::size_t Marimea(GSHandle maner) const;  // 0 for an unknown handle
    std::size_t Vii() const;
    // The live block whose memory starts at `adresa`, null when there is none (records the host allocates in a
    // block and hands over by address, such as file locations).
    GSHandle ManerulAdresei(const void* adresa) const;

private:
    struct Bloc {
        std::vector<std::max_align_t> memorie;
        std::size_t marime = 0;
        char* adresa = nullptr;  // the master pointer the handle points at
    };
    mutable std::mutex mutex_;
    std::map<GSHandle, std::unique_ptr<Bloc>> vii_;
};

}  // namespace simulata

/*
 * An open-addressed hash table from GUIDs to positions, in which the null GUID marks a free slot.
 * Lookups, insertions and deletions start at the slot the hash gives and step forward, wrapping at
 * the end, until they meet the GUID or a free slot; they end because growth keeps at least half
 * the slots free.
 */
#include "Simulata/PozitiiGuid.hpp"

#include <algorithm>
#include <bit>
#include <utility>

namespace simulata {

// The mask replaces a modulo only because the size is a power of two: with 16 slots, hash 35 gives
// 35 & 15 = 3. The table must not be empty.
std::size_t PozitiiGuid::Primul(const GS::Guid& guid) const {
    return GS::GuidHash{}(guid) & (locuri_.size() - 1);
}

std::size_t PozitiiGuid::Gaseste(const GS::Guid& guid) const {
    if (locuri_.empty() || guid.IsNull()) return kLipsa;
    for (std::size_t i = Primul(guid);; i = (i + 1) & (locuri_.size() - 1)) {
        const Loc& loc = locuri_[i];
        if (loc.guid.IsNull()) return kLipsa;
        if (loc.guid == guid) return loc.pozitie;
    }
}

// `guid` must not be null, as its slot would still read as free, and `pozitie` must fit in 32
// bits.
void PozitiiGuid::Pune(const GS::Guid& guid, std::size_t pozitie) {
    // With 16 slots, the ninth GUID gives 18 > 16 and the table doubles to 32.
    if ((numar_ + 1) * 2 > locuri_.size()) Creste(std::max<std::size_t>(16, locuri_.size() * 2));
    std::size_t i = Primul(guid);
    for (; !locuri_[i].guid.IsNull(); i = (i + 1) & (locuri_.size() - 1)) {
        if (locuri_[i].guid == guid) {
            locuri_[i].pozitie = static_cast<std::uint32_t>(pozitie);
            return;
        }
    }
    locuri_[i] = {guid, static_cast<std::uint32_t>(pozitie)};
    ++numar_;
}

bool PozitiiGuid::Sterge(const GS::Guid& guid) {
    if (locuri_.empty() || guid.IsNull()) return false;
    const std::size_t masca = locuri_.size() - 1;
    std::size_t gol = Primul(guid);
    for (; locuri_[gol].guid != guid; gol = (gol + 1) & masca)
        if (locuri_[gol].guid.IsNull()) return false;
    // The GUIDs after the freed slot, up to the next free one, move back into it when their own first slot
    // does not lie between them and it: every GUID stays reachable from its first slot without gaps.
    for (std::size_t j = (gol + 1) & masca; !locuri_[j].guid.IsNull(); j = (j + 1) & masca) {
        const std::size_t primul = Primul(locuri_[j].guid);
        // With the gap at 3 and j at 5, a GUID whose first slot is 2 moves (3 >= 2), while one
        // whose first slot is 4 stays (1 < 2), since at 3 a search from 4 would miss it.
        if (((j - primul) & masca) >= ((j - gol) & masca)) {
            locuri_[gol] = locuri_[j];
            gol = j;
        }
    }
    locuri_[gol] = Loc{};
    --numar_;
    return true;
}

void PozitiiGuid::Goleste() {
    locuri_.clear();
    numar_ = 0;
}

void PozitiiGuid::Rezerva(std::size_t numar) {
    if (numar * 2 > locuri_.size()) Creste(std::bit_ceil(numar * 2));
}

// `capacitate` must be a power of two. The count restarts at zero because Pune counts each GUID
// again as it finds its new slot.
void PozitiiGuid::Creste(std::size_t capacitate) {
    std::vector<Loc> vechi = std::exchange(locuri_, std::vector<Loc>(capacitate));
    numar_ = 0;
    for (const Loc& loc : vechi)
        if (!loc.guid.IsNull()) Pune(loc.guid, loc.pozitie);
}

}  // namespace simulata

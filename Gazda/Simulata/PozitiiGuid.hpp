#pragma once
// Where each element stands in the model's list, found by its GUID: one flat table probed in line, so a look
// reads one or two neighbouring slots instead of following a bucket to a node elsewhere in memory. On a large
// model that keeps a look from costing more than the element it finds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Api/GS/Guid.hpp"

namespace simulata {

class PozitiiGuid {
public:
    static constexpr std::size_t kLipsa = static_cast<std::size_t>(-1);

    // The position kept for `guid`, kLipsa when none.
    std::size_t Gaseste(const GS::Guid& guid) const;
    bool Contine(const GS::Guid& guid) const { return Gaseste(guid) != kLipsa; }
    // Keeps `pozitie` for `guid`, over the one it had.
    void Pune(const GS::Guid& guid, std::size_t pozitie);
    // Forgets `guid`; false when it was not kept.
    bool Sterge(const GS::Guid& guid);
    void Goleste();
    // Room for this many GUIDs without growing.
    void Rezerva(std::size_t numar);
    std::size_t Numar() const { return numar_; }

private:
    struct Loc {
        GS::Guid guid;  // null: the slot is free (an element never has the null GUID)
        std::uint32_t pozitie = 0;
    };

    std::size_t Primul(const GS::Guid& guid) const;
    void Creste(std::size_t capacitate);

    std::vector<Loc> locuri_;  // a power of two long, at most half full
    std::size_t numar_ = 0;
};

}  // namespace simulata

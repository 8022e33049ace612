#pragma once
// The project's layers as the redraws' parkings know them: each layer a parking recorded found again as it stands now,
// and which layers are hiding layers. The host gives a deleted layer's index to the next layer made, so a record is
// found by the layer's GUID; one of an earlier format, which has none, by its index and name together. Read once per
// command, on the main thread.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Api/Elemente.hpp"
#include "surse/pdf/ParcarileProiectului.hpp"

namespace surse {

struct StratulProiectului {
    std::int32_t index = 0;
    API_Guid guid;
    std::string nume;  // UTF-8
    std::uint32_t flaguri = 0;
    bool Ascuns() const;  // hidden by its flags
};

class StraturileParcarilor {
public:
    // The project's layers, and the parkings that read among `parcari`.
    explicit StraturileParcarilor(const std::map<std::string, ParcareInProiect>& parcari);

    const std::vector<StratulProiectului>& Toate() const { return straturi_; }
    const StratulProiectului* DupaIndex(std::int32_t index) const;
    // The layer a record names, as it stands now: by its GUID when it has one, else the layer at its index when that
    // layer's name has the recorded name's key; none when it is gone.
    const StratulProiectului* Gaseste(const StratParcat& strat) const;
    // A hiding layer: one a readable parking records as its hiding layer, or, among the layers no readable parking
    // records at all (as hiding or as own layer), one named as hiding layers are (" - ascuns"), so that a user's own
    // layer renamed so stays the user's.
    bool EsteAscuns(std::int32_t index) const { return ascunse_.contains(index); }
    const std::set<std::int32_t>& Ascunse() const { return ascunse_; }
    // Whether a readable parking records the layer, as hiding or as own layer.
    bool Inregistrat(std::int32_t index) const { return inregistrate_.contains(index); }
    // The code's hiding layer, when its parking reads and the layer stands.
    std::optional<std::int32_t> AscunsulCodului(const std::string& cod) const;

private:
    std::vector<StratulProiectului> straturi_;
    std::map<std::int32_t, std::size_t> dupa_index_;
    std::map<API_Guid, std::size_t> dupa_guid_;
    std::set<std::int32_t> ascunse_, inregistrate_;
    std::map<std::string, std::int32_t> ale_codurilor_;
};

}  // namespace surse

#pragma once
// The doors and windows the quantity calculation counts: a wall's are those that stand in it (their owner); a
// zone's are those in the walls along its boundary. Worked out from the whole model in one pass, then asked
// for one element at a time, so that measuring a list costs one walk of the model, not one per element.
#include <unordered_map>
#include <vector>

#include "Api/GS/Guid.hpp"
#include "Simulata/Elemente/GrilaPlanului.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// What a wall's or a zone's doors and windows add up to: their surfaces (width by height, as each opening
// keeps them) and their widths.
struct SumeGoluri {
    double usi_m2 = 0.0, ferestre_m2 = 0.0;
    double usi_latime_m = 0.0, ferestre_latime_m = 0.0;
};

class GoluriInPereti {
public:
    explicit GoluriInPereti(const Model& model);

    // The doors and windows that stand in this wall.
    SumeGoluri AlePeretelui(const GS::Guid& perete) const;

    // The doors and windows in the walls along the zone's outline and its holes, each once. An opening counts
    // when an edge runs along its wall (parallel to it, and lying across the wall's body or within the wall's
    // thickness of either face, 2 cm more allowed) and its middle falls within the part of the edge that runs
    // along the wall. The walls are those of the zone's story; an opening between two zones counts for both.
    SumeGoluri AleZonei(const Element& zona) const;

private:
    // A wall that holds openings, as the zones' edges are matched against it.
    struct Perete {
        Punct inceput, d, n;  // its reference line's start, direction and left normal
        double lungime = 0.0;
        double jos = 0.0, sus = 0.0;  // how far right and left of the line an edge may lie
        std::vector<const Element*> goluri;
    };

    std::vector<Perete> pereti_;
    std::unordered_map<GS::Guid, int, GS::GuidHash> dupa_guid_;
    std::unordered_map<short, GrilaPlanului> grile_;  // by story: the walls of `pereti_` with a length, in the plan
};

}  // namespace simulata

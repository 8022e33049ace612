#pragma once
// The polygons of the contours one search read, each read once, found by the contour's place in the index (each
// place is one polyline, one GUID). A search looks up the contours around every label it found, in the index's
// order: a flat table by place answers along memory, where a map by GUID would jump through it for each one, and
// it is emptied by starting another search's count, not by walking it.
#include <cstdint>
#include <vector>

#include "surse/parcele/Poligon.hpp"

namespace surse {

class PoligoaneCitite {
public:
    // Empty, for an index of this many contours.
    void Pregateste(std::size_t contururi);
    // Empty, for the next search.
    void Goleste();
    const Poligon* Gaseste(std::uint32_t contur) const;
    // The address stays valid until Goleste or Pregateste.
    const Poligon* Pune(std::uint32_t contur, Poligon poligon);

private:
    struct Loc {
        std::uint32_t cautare = 0;  // the search that read it; another search's means not read
        std::uint32_t poligon = 0;
    };
    std::vector<Loc> locuri_;
    std::uint32_t cautare_ = 1;
    // In the order read, which is the index's: its room, one per contour, is kept from the build on, so that adding
    // one moves none of the others and a search reads them along memory.
    std::vector<Poligon> poligoane_;
};

}  // namespace surse

#pragma once
// What an element kind shows in the 3D window, on a painter that knows no element kind: flat faces, their
// corners in metres (x, y in the plan, z above the project's zero). The host's pictures
// (Ferestre/DesenareCairo.cpp) give each kind's descriptor every element of the floor plan, then draw the faces
// the farthest first.
#include <array>
#include <optional>
#include <vector>

#include "Simulata/Elemente/Tipuri/PictorPlan.hpp"

namespace simulata {

class Pictor3D {
public:
    virtual ~Pictor3D() = default;

    // A face, outlined; a face with a corner behind the camera is not drawn.
    virtual void Fata(const std::vector<std::array<double, 3>>& colturi, Culoare culoare) = 0;
};

// One element shown: its story's level, and the colour it is highlighted with, when it is.
struct DesenIn3D {
    double nivel;
    std::optional<Culoare> evidentiat;
    Pictor3D& pictor;

    // The element's colour: its highlight's, else its kind's own.
    Culoare Culoarea(Culoare proprie) const { return evidentiat.value_or(proprie); }
};

}  // namespace simulata

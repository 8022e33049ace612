#pragma once
// A polyline of the cadastral drawing as a polygon: its points and sub-contours, the measures of its first
// sub-contour (closed or not, vertices, area, perimeter) and the box of all of them, and the point test that
// treats inner sub-contours as holes.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Api/Element.hpp"
#include "Api/Elemente.hpp"

namespace surse {

struct Poligon {
    std::vector<std::pair<double, double>> puncte;  // every point of every sub-contour, in the host's order
    std::vector<std::uint64_t> capete;              // per sub-contour, the count of points up to its last one
    bool inchis = false;
    double arie = 0.0;
    double perimetru = 0.0;
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
    std::int32_t varfuri = 0;
};

// The polygon of a memo's lists: `coordonate` numbered from 1 (entry 0 holds no point), `capete` the host's end
// indices (entry 0 unused). False for fewer than 3 points, or a point that is not finite: such a polygon has
// no area, box or inside to speak of.
bool PoligonDinCoordonate(std::span<const API_Coord> coordonate, std::span<const std::int32_t> capete, Poligon& poligon);

// The polyline read from the host (its polygon memo, released on every path); false as above or when the host
// does not give it.
bool CitestePoligonul(const API_Guid& guid, Poligon& poligon);

// Even-odd over every sub-contour.
bool PunctInPoligon(const Poligon& poligon, double x, double y);

}  // namespace surse

#include "citire/ScriePunct.hpp"

#include <cmath>

namespace {

void ScrieCoordonata(comenzi::Scriitor& scriitor, double v) {
    if (!std::isfinite(v)) {
        scriitor.Null();
        return;
    }
    const double rotunjit = std::round(v * 1000.0) / 1000.0;
    scriitor.Double(std::isfinite(rotunjit) ? rotunjit : v);
}

}  // namespace

void ScriePunct(comenzi::Scriitor& scriitor, double x, double y) {
    scriitor.StartArray();
    ScrieCoordonata(scriitor, x);
    ScrieCoordonata(scriitor, y);
    scriitor.EndArray();
}

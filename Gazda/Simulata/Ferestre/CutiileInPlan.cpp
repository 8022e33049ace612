/*
 * Gathers the boxes of the elements the front window shows, fits their common extent into the
 * picture at one scale for both axes, and writes each outline straight into a white RGB buffer.
 */
#include "Simulata/Ferestre/CutiileInPlan.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Simulata/Elemente/GeometrieElement.hpp"

namespace simulata {

namespace {

constexpr std::uint8_t kFond = 255, kContur = 51;

}  // namespace

std::vector<std::uint8_t> CutiileInPlan(const Model& model, const Vedere& vedere, int latime, int inaltime) {
    std::vector<std::uint8_t> pixeli(static_cast<std::size_t>(latime) * static_cast<std::size_t>(inaltime) * 3, kFond);
    const FereastraDeschisa& fereastra = vedere.InFata();
    std::vector<API_Box3D> cutii;
    for (const Element& e : model.elemente)
        if (e.baza == fereastra.baza && (e.baza != IdBaza::Plan || e.etaj == model.etaj_curent)) {
            const API_Box3D c = CutiaElementului(model, e);
            // One infinite or NaN bound makes the sum non-finite, so such a box cannot spoil the
            // common extent.
            if (std::isfinite(c.xMin + c.xMax + c.yMin + c.yMax)) cutii.push_back(c);
        }
    if (cutii.empty() || latime < 3 || inaltime < 3) return pixeli;

    double x0 = cutii[0].xMin, y0 = cutii[0].yMin, x1 = cutii[0].xMax, y1 = cutii[0].yMax;
    for (const API_Box3D& c : cutii)
        x0 = std::min(x0, c.xMin), y0 = std::min(y0, c.yMin), x1 = std::max(x1, c.xMax), y1 = std::max(y1, c.yMax);
    // The plan's metres into the picture less a margin of a twentieth of its smaller side, centred, y upwards.
    const double margine = std::min(latime, inaltime) / 20.0;
    // A flat or single-point extent counts as a millimetre, which keeps the scale's division away
    // from zero.
    const double mx = std::max(x1 - x0, 1e-3), my = std::max(y1 - y0, 1e-3);
    const double scara = std::min((latime - 2 * margine) / mx, (inaltime - 2 * margine) / my);
    // For a 10 by 10 extent at the origin in a 200 by 100 picture, the margin is 5, scara 9, ox 55
    // and oy 95: y = 0 falls on row 95 and y = 10 on row 5.
    const double ox = (latime - mx * scara) / 2.0 - x0 * scara, oy = (inaltime + my * scara) / 2.0 + y0 * scara;
    // Rounding can step past the last pixel: 3 pixels wide, an edge at 2.85 rounds to 3 and is
    // held at 2.
    const auto Coloana = [&](double x) { return std::clamp(static_cast<int>(std::lround(ox + x * scara)), 0, latime - 1); };
    const auto Rand = [&](double y) { return std::clamp(static_cast<int>(std::lround(oy - y * scara)), 0, inaltime - 1); };
    const auto Pune = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(latime) + static_cast<std::size_t>(x)) * 3;
        pixeli[i] = pixeli[i + 1] = pixeli[i + 2] = kContur;
    };
    for (const API_Box3D& c : cutii) {
        const int stanga = Coloana(c.xMin), dreapta = Coloana(c.xMax), sus = Rand(c.yMax), jos = Rand(c.yMin);
        for (int x = stanga; x <= dreapta; ++x) Pune(x, sus), Pune(x, jos);
        // Rows grow downwards, so yMax gave the smaller row and the loop runs from sus to jos.
        for (int y = sus; y <= jos; ++y) Pune(stanga, y), Pune(dreapta, y);
    }
    return pixeli;
}

}  // namespace simulata

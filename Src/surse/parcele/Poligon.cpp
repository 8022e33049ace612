/*
 * Builds a Poligon from a host polyline and tells whether a point lies inside it. CitestePoligonul
 * reads the memo and hands its lists to PoligonDinCoordonate, which drops the unused entry 0, so
 * that points count from 0 and each end becomes exclusive. PunctInPoligon then walks the
 * sub-contours between those ends and relies on the strict rise that the builder enforces.
 */
#include "surse/parcele/Poligon.hpp"

#include <algorithm>
#include <cmath>

#include "citire/ElementCitit.hpp"

namespace surse {

bool PoligonDinCoordonate(std::span<const API_Coord> coordonate, std::span<const std::int32_t> capete, Poligon& poligon) {
    poligon = Poligon();
    if (coordonate.empty()) return false;
    const std::uint64_t n = coordonate.size() - 1;
    for (std::size_t k = 1; k < capete.size(); ++k) {
        if (capete[k] <= 0) continue;
        const auto e = static_cast<std::uint64_t>(capete[k]);
        // Only ends that rise strictly and stay within n are kept, so no sub-contour is empty and
        // `e - 1` is a valid index: with n = 8, the ends 5, 5, 12 leave just 5.
        if (e <= n && (poligon.capete.empty() || e > poligon.capete.back())) poligon.capete.push_back(e);
    }
    if (poligon.capete.empty() && n > 0) poligon.capete.push_back(n);
    if (n < 3) return false;
    poligon.puncte.reserve(n);
    for (std::uint64_t i = 1; i <= n; ++i) {
        const API_Coord& c = coordonate[i];
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
        poligon.puncte.emplace_back(c.x, c.y);
    }
    const auto& p = poligon.puncte;
    const std::uint64_t e0 = poligon.capete.front();
    // A closed contour repeats its first point at the end, so a triangle needs four entries; the
    // repeat is not counted in `varfuri`.
    poligon.inchis = e0 >= 4 && std::abs(p[0].first - p[e0 - 1].first) < 1e-6 &&
                     std::abs(p[0].second - p[e0 - 1].second) < 1e-6;
    poligon.varfuri = static_cast<std::int32_t>(poligon.inchis ? e0 - 1 : e0);
    poligon.xmin = poligon.xmax = p[0].first;
    poligon.ymin = poligon.ymax = p[0].second;
    for (const auto& [x, y] : p) {
        poligon.xmin = std::min(poligon.xmin, x), poligon.xmax = std::max(poligon.xmax, x);
        poligon.ymin = std::min(poligon.ymin, y), poligon.ymax = std::max(poligon.ymax, y);
    }
    double suma = 0.0, lungime = 0.0;
    for (std::uint64_t i = 0; i < e0; ++i) {
        const auto& [xi, yi] = p[i];
        const auto& [xj, yj] = p[i == 0 ? e0 - 1 : i - 1];
        // Shoelace sum, signed by the direction of drawing, hence the abs below. The open square
        // (0,0), (1,0), (1,1), (0,1) gives 2, so area 1; its length is 3 here, and the closing
        // side added after the loop makes 4.
        suma += yi * xj - xi * yj;
        if (i > 0) lungime += std::hypot(xi - xj, yi - yj);
    }
    if (!poligon.inchis) lungime += std::hypot(p[e0 - 1].first - p[0].first, p[e0 - 1].second - p[0].second);
    poligon.arie = std::abs(suma) * 0.5;
    poligon.perimetru = lungime;
    return true;
}

bool CitestePoligonul(const API_Guid& guid, Poligon& poligon) {
    const citire::MemoElement memo(guid, api::kMemoPoligon);
    if (!memo.Citit() || memo->coords == nullptr) return false;
    const std::span coordonate(citire::Inregistrari<API_Coord>(memo->coords),
                               citire::NumarInBloc(memo->coords, sizeof(API_Coord)));
    std::span<const std::int32_t> capete;
    if (memo->pends != nullptr)
        capete = {citire::Inregistrari<std::int32_t>(memo->pends), citire::NumarInBloc(memo->pends, sizeof(std::int32_t))};
    return PoligonDinCoordonate(coordonate, capete, poligon);
}

bool PunctInPoligon(const Poligon& poligon, double x, double y) {
    bool inauntru = false;
    const auto& p = poligon.puncte;
    std::uint64_t s = 0;
    for (const std::uint64_t e : poligon.capete) {
        for (std::uint64_t i = s; i < e; ++i) {
            const auto& [xi, yi] = p[i];
            const auto& [xj, yj] = p[i == s ? e - 1 : i - 1];
            // An edge counts only when its ends lie on different sides of y, so horizontal edges
            // are skipped and yj - yi is not zero. In a square 0..4 with a hole 1..3, the point
            // (2,2) crosses x = 3 and x = 4 and ends outside.
            if ((y < yi) != (y < yj) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inauntru = !inauntru;
        }
        s = e;
    }
    return inauntru;
}

}  // namespace surse

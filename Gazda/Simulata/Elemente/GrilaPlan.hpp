#pragma once
// A grid of square cells over the plan, for finding what lies near a line without walking everything: each
// thick line (a line and how far either side of it counts) is kept, by its index, in every cell it reaches.
// A line is taken in pieces no longer than a cell, so a long or slanting one costs cells in proportion to its
// length, not to its box. A line that would reach more cells than a whole story's worth (a wall thousands of
// metres thick, a point kilometres away) is kept apart and found by every search instead, so no line costs
// more than that.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Simulata/Elemente/Tipuri/CampuriTipizate.hpp"

namespace simulata {

class GrilaPlan {
public:
    explicit GrilaPlan(double latura_celulei) : latura_(latura_celulei) {}

    // Keeps `index` in every cell that a point within `margine` of the line from `a` to `b` falls in.
    void Adauga(int index, const Punct& a, const Punct& b, double margine) {
        toate_.push_back(index);
        if (!PeCelule(a, b, margine, [&](std::uint64_t cheie) {
                std::vector<int>& aici = celule_[cheie];
                if (aici.empty() || aici.back() != index) aici.push_back(index);
            }))
            peste_tot_.push_back(index);
    }

    // Each index kept in a cell that the line from `a` to `b` (widened by `margine`) reaches, and each kept
    // apart; an index kept in several such cells may come once for each.
    template <typename F>
    void Fiecare(const Punct& a, const Punct& b, double margine, F&& f) const {
        for (const int index : peste_tot_) f(index);
        if (!PeCelule(a, b, margine, [&](std::uint64_t cheie) {
                if (const auto gasit = celule_.find(cheie); gasit != celule_.end())
                    for (const int index : gasit->second) f(index);
            }))
            for (const int index : toate_) f(index);
    }

private:
    static constexpr double kMulteCelule = 65536.0;

    // Calls `f` with each cell the line reaches; false, having called it for none, when they are too many or a
    // coordinate is not finite.
    template <typename F>
    bool PeCelule(const Punct& a, const Punct& b, double margine, F&& f) const {
        const double lungime = std::hypot(b.x - a.x, b.y - a.y);
        const double bucati = std::max(std::ceil(lungime / latura_), 1.0);
        const double latime = 2.0 + 2.0 * margine / latura_;  // cells across one piece, at most
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y) ||
            !(margine >= 0.0) || !(bucati * latime * latime <= kMulteCelule) ||
            !(std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)}) + margine <
              latura_ * 1e9))
            return false;
        const auto n = static_cast<std::int64_t>(bucati);
        for (std::int64_t k = 0; k < n; ++k) {
            const double t0 = static_cast<double>(k) / static_cast<double>(n);
            const double t1 = static_cast<double>(k + 1) / static_cast<double>(n);
            const Punct p{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0};
            const Punct q{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
            const std::int64_t i0 = Celula(std::min(p.x, q.x) - margine), i1 = Celula(std::max(p.x, q.x) + margine);
            const std::int64_t j0 = Celula(std::min(p.y, q.y) - margine), j1 = Celula(std::max(p.y, q.y) + margine);
            for (std::int64_t i = i0; i <= i1; ++i)
                for (std::int64_t j = j0; j <= j1; ++j) f(Cheie(i, j));
        }
        return true;
    }

    std::int64_t Celula(double v) const { return static_cast<std::int64_t>(std::floor(v / latura_)); }
    static std::uint64_t Cheie(std::int64_t i, std::int64_t j) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32) | static_cast<std::uint32_t>(j);
    }

    double latura_;
    std::unordered_map<std::uint64_t, std::vector<int>> celule_;
    std::vector<int> peste_tot_;  // the lines kept apart
    std::vector<int> toate_;      // every line, for a search too wide for the cells
};

}  // namespace simulata

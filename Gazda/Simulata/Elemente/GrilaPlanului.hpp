#pragma once
// A grid of square cells over a box of the plan, for finding what lies near a point or along a line without
// looking at everything. It has at most kLaturi cells a side however far apart the plan's points lie, so no
// coordinate makes a cell number that overflows, and a line goes into the cells it crosses, not into every cell
// of its box, so a long diagonal wall costs a row of cells, not a square of them.
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "Simulata/Model.hpp"

namespace simulata {

class GrilaPlanului {
public:
    static constexpr long long kLaturi = 1024;

    // Over the box from (x0, y0) to (x1, y1), cells of side `celula` or, for a wide box, wider.
    GrilaPlanului(double x0, double y0, double x1, double y1, double celula);

    // `index` goes into every cell that holds a point within `margine` of the segment a–b.
    void Adauga(int index, const Punct& a, const Punct& b, double margine);

    // Each index in the cells that hold a point within `margine` of the segment a–b (a point: a = b); an index may
    // come more than once.
    template <typename F>
    void LangaSegment(const Punct& a, const Punct& b, double margine, F&& f) const {
        Celulele(a, b, margine, [&](long long i, long long j) {
            for (const int index : Celula(i, j)) f(index);
        });
    }

    // Each index in the cells that hold a point of the box (an index may come more than once).
    template <typename F>
    void InCutie(double x0, double y0, double x1, double y1, F&& f) const {
        for (long long i = Coloana(x0); i <= Coloana(x1); ++i)
            for (long long j = Rand(y0); j <= Rand(y1); ++j)
                for (const int index : Celula(i, j)) f(index);
    }

    // The cell a coordinate falls in, brought inside the grid (a point outside it answers for the border cell).
    long long Coloana(double x) const { return Celula(x, x0_); }
    long long Rand(double y) const { return Celula(y, y0_); }
    long long Ultima() const { return n_; }

    // The indices in one cell (none for an empty one).
    const std::vector<int>& Celula(long long i, long long j) const;

private:
    long long Celula(double v, double origine) const;

    // The cells that hold a point within `margine` of the segment: column by column, the part of the segment that
    // lies within `margine` of the column, and its reach up and down.
    template <typename F>
    void Celulele(const Punct& a, const Punct& b, double margine, F&& f) const {
        const double xmin = std::min(a.x, b.x), xmax = std::max(a.x, b.x);
        const auto y_la = [&](double x) {
            const double t = std::clamp((x - a.x) / (b.x - a.x), 0.0, 1.0);
            return a.y + (b.y - a.y) * t;
        };
        for (long long i = Coloana(xmin - margine); i <= Coloana(xmax + margine); ++i) {
            double jos = std::min(a.y, b.y), sus = std::max(a.y, b.y);
            if (a.x != b.x) {
                const double stanga = x0_ + static_cast<double>(i) * latura_ - margine;
                const double dreapta = stanga + latura_ + 2.0 * margine;
                const double y1 = y_la(std::max(stanga, xmin)), y2 = y_la(std::min(dreapta, xmax));
                jos = std::min(y1, y2), sus = std::max(y1, y2);
            }
            for (long long j = Rand(jos - margine); j <= Rand(sus + margine); ++j) f(i, j);
        }
    }

    double x0_, y0_, latura_;
    long long n_;
    std::unordered_map<long long, std::vector<int>> celule_;
};

}  // namespace simulata

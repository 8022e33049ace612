#include "Simulata/Elemente/GrilaPlanului.hpp"

#include <cmath>

namespace simulata {

GrilaPlanului::GrilaPlanului(double x0, double y0, double x1, double y1, double celula)
    : x0_(x0), y0_(y0), latura_(std::max({celula, (x1 - x0) / kLaturi, (y1 - y0) / kLaturi})), n_(kLaturi) {
    // As many cells as the box needs, so a walk along a row stops where the box does.
    const double necesare = std::ceil(std::max(x1 - x0, y1 - y0) / latura_);
    if (necesare >= 1.0 && necesare < static_cast<double>(kLaturi)) n_ = static_cast<long long>(necesare);
}

long long GrilaPlanului::Celula(double v, double origine) const {
    const double c = std::floor((v - origine) / latura_);
    if (!(c >= 0.0)) return 0;  // before the grid, or a quotient that is no number
    return c >= static_cast<double>(n_) ? n_ : static_cast<long long>(c);
}

const std::vector<int>& GrilaPlanului::Celula(long long i, long long j) const {
    static const std::vector<int> kNiciuna;
    const auto gasit = celule_.find(i * (n_ + 1) + j);
    return gasit != celule_.end() ? gasit->second : kNiciuna;
}

void GrilaPlanului::Adauga(int index, const Punct& a, const Punct& b, double margine) {
    Celulele(a, b, margine, [&](long long i, long long j) {
        std::vector<int>& celula = celule_[i * (n_ + 1) + j];
        if (celula.empty() || celula.back() != index) celula.push_back(index);
    });
}

}  // namespace simulata

#pragma once
// The contours of the parcel index on a grid of square cells, per story, so that the contours around a label are
// found without walking them all. A contour stands in every cell its box touches; one that would touch many
// cells (a contour far larger than most) stands on a short list that every question walks.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace surse {

struct ConturIndexat;

class GrilaContururilor {
public:
    void Construieste(const std::vector<ConturIndexat>& contururi);
    // The indices, ascending, of the contours of the story whose cell is the point's, and of the large ones:
    // every contour whose box holds the point is among them.
    std::vector<std::uint32_t> InJurulPunctului(std::int16_t etaj, double x, double y) const;

private:
    struct Celula {
        std::int16_t etaj;
        std::int64_t x, y;
        bool operator==(const Celula&) const = default;
    };
    struct HashCelula {
        std::size_t operator()(const Celula& c) const noexcept;
    };
    std::int64_t Coloana(double v) const;

    double latura_ = 1.0;
    std::unordered_map<Celula, std::vector<std::uint32_t>, HashCelula> celule_;
    std::vector<std::uint32_t> mari_;
};

}  // namespace surse

#pragma once
// The point clouds of the 3D model: each cloud walked once, at most 40,000,000 of its points read (a cloud of more
// is read at every second, third, ... point), each read point taken to the model's coordinates and kept when it
// is finite and inside the filter's box; the kept points summed into a cloud's record and handed to the sampling
// (none, a height histogram, horizontal slices, vertical sections). Main thread; the clouds are only read.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Api/Elemente.hpp"
#include "Api/Modeler.hpp"
#include "json/Raspuns.hpp"

namespace surse {

struct FiltruNori {
    std::string nor;  // the text of the owning element's GUID, compared ignoring ASCII case; empty: every cloud
    bool are_cutie = false;
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};

struct NorCitit {
    std::string guid;
    API_Guid element;
    std::uint64_t puncte = 0;
    std::uint64_t citit_unul_din = 1;
    double min_x = 1e300, min_y = 1e300, min_z = 1e300;
    double max_x = -1e300, max_y = -1e300, max_z = -1e300;
    bool culoare = false;
};

// A grid cell's sums and count.
struct Celula {
    double prima = 0.0;
    double a_doua = 0.0;
    std::uint64_t numar = 0;
};

struct LinieVerticala {
    double x0 = 0.0, y0 = 0.0, ux = 1.0, uy = 0.0, lungime = 0.0;
};

// A cell by its column and row, both 32-bit.
using CheieCelula = std::uint64_t;
inline CheieCelula Cheia(std::int32_t coloana, std::int32_t rand) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(coloana)) << 32) | static_cast<std::uint32_t>(rand);
}
inline std::int32_t Coloana(CheieCelula c) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(c >> 32)); }
inline std::int32_t Randul(CheieCelula c) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(c)); }
// The cells of one slice or section: a flat table with open addressing, since a cloud fills hundreds of
// thousands of cells, each met again and again, and a table of nodes would spend its time on allocations and
// cache misses.
class HartaCelule {
public:
    Celula& operator[](CheieCelula cheie) {
        if ((numar_ + 1) * 2 > chei_.size()) Creste();
        std::size_t i = Loc(cheie);
        while (ocupat_[i] != 0) {
            if (chei_[i] == cheie) return celule_[i];
            i = (i + 1) & (chei_.size() - 1);
        }
        ocupat_[i] = 1, chei_[i] = cheie, celule_[i] = Celula{};
        ++numar_;
        return celule_[i];
    }
    std::size_t size() const { return numar_; }
    // Each cell, in no particular order.
    template <typename F>
    void Fiecare(F&& f) const {
        for (std::size_t i = 0; i < chei_.size(); ++i)
            if (ocupat_[i] != 0) f(chei_[i], celule_[i]);
    }

private:
    std::size_t Loc(CheieCelula cheie) const {
        cheie ^= cheie >> 33, cheie *= 0xff51afd7ed558ccdull, cheie ^= cheie >> 33;
        return static_cast<std::size_t>(cheie) & (chei_.size() - 1);
    }
    void Creste() {
        std::vector<CheieCelula> chei = std::move(chei_);
        std::vector<Celula> celule = std::move(celule_);
        std::vector<std::uint8_t> ocupat = std::move(ocupat_);
        const std::size_t capacitate = chei.empty() ? 1024 : chei.size() * 2;
        chei_.assign(capacitate, 0), celule_.assign(capacitate, Celula{}), ocupat_.assign(capacitate, 0);
        for (std::size_t j = 0; j < chei.size(); ++j) {
            if (ocupat[j] == 0) continue;
            std::size_t i = Loc(chei[j]);
            while (ocupat_[i] != 0) i = (i + 1) & (capacitate - 1);
            ocupat_[i] = 1, chei_[i] = chei[j], celule_[i] = celule[j];
        }
    }

    std::vector<CheieCelula> chei_;
    std::vector<Celula> celule_;
    std::vector<std::uint8_t> ocupat_;
    std::size_t numar_ = 0;
};
using Histograma = std::unordered_map<std::int64_t, std::uint64_t>;

// The cells of several slices or sections at one cell size, kept at most `maxim` together: whenever they pass it,
// the size doubles and every cell goes, by its centroid, into the cell of the new size that holds it. A cell lies
// inside one cell of twice its size and the cells at any size only grow in number as points come, so thinning
// while the points are read ends with the cells that one thinning at the end would give, and the tables stay
// small enough to keep the time per point flat. Only cells are read again, never points.
struct CeluleRarite {
    CeluleRarite(std::size_t harti_, double pas_, std::uint64_t maxim_) : harti(harti_), pas(pas_), maxim(maxim_) {}
    void Adauga(std::size_t harta, double a, double b, double prima, double a_doua);
    void Rareste();

    std::vector<HartaCelule> harti;
    double pas;
    std::uint64_t maxim;
    std::uint64_t total = 0;
};

// The cell of a coordinate: floor(v / pas) when it fits 32 bits, else false (the point is left out).
bool CelulaDin(double v, double pas, std::int32_t& celula);

std::vector<NorCitit> CitesteNorii(const ModelerAPI::Model& model, const FiltruNori& filtru);
std::vector<NorCitit> CitesteNoriiPentruHistograma(const ModelerAPI::Model& model, const FiltruNori& filtru,
                                                   Histograma& histograma, double pas);
std::vector<NorCitit> CitesteNoriiPentruFelii(const ModelerAPI::Model& model, const FiltruNori& filtru,
                                              const std::vector<double>& cote, double jumatate_grosime,
                                              CeluleRarite& felii);
std::vector<NorCitit> CitesteNoriiPentruVerticale(const ModelerAPI::Model& model, const FiltruNori& filtru,
                                                  const std::vector<LinieVerticala>& linii, double de_la, double pana_la,
                                                  CeluleRarite& sectiuni);

// The key `nori` and its array, inside the open object.
void ScrieNorii(comenzi::Raspuns& r, const std::vector<NorCitit>& nori);

}  // namespace surse

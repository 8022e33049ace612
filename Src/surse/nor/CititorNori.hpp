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
using HartaCelule = std::unordered_map<CheieCelula, Celula>;
using Histograma = std::unordered_map<std::int64_t, std::uint64_t>;

// The cell of a coordinate: floor(v / pas) when it fits 32 bits, else false (the point is left out).
bool CelulaDin(double v, double pas, std::int32_t& celula);

std::vector<NorCitit> CitesteNorii(const ModelerAPI::Model& model, const FiltruNori& filtru);
std::vector<NorCitit> CitesteNoriiPentruHistograma(const ModelerAPI::Model& model, const FiltruNori& filtru,
                                                   Histograma& histograma, double pas);
std::vector<NorCitit> CitesteNoriiPentruFelii(const ModelerAPI::Model& model, const FiltruNori& filtru,
                                              const std::vector<double>& cote, double jumatate_grosime,
                                              std::vector<HartaCelule>& felii, double pas);
std::vector<NorCitit> CitesteNoriiPentruVerticale(const ModelerAPI::Model& model, const FiltruNori& filtru,
                                                  const std::vector<LinieVerticala>& linii, double de_la, double pana_la,
                                                  std::vector<HartaCelule>& sectiuni, double pas);

// The key `nori` and its array, inside the open object.
void ScrieNorii(comenzi::Raspuns& r, const std::vector<NorCitit>& nori);

}  // namespace surse

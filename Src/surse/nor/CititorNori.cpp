/*
 * Reads the model's point clouds and reduces them to one record per cloud, plus samples for a
 * histogram, slices or sections. The public readers share one walk, Parcurge, and differ only in
 * the function they hand it, which sees just the points that passed the finite and box tests.
 * Slices and sections of all clouds go into one CeluleRarite, whose cell size may double during
 * the reading, so its `pas` has to be read afterwards. ScrieNorii then writes the records into the
 * reply.
 */
#include "surse/nor/CititorNori.hpp"

#include <cmath>
#include <cstring>

#include "Api/ApelElementeDetalii.hpp"
#include "surse/parcele/IndexulParcelelor.hpp"

namespace surse {

namespace {

constexpr std::uint64_t kPuncteCititePeNor = 40000000;

// Folds A to Z only, so the result does not depend on the locale.
bool AcelasiGuid(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto mic = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (mic(a[i]) != mic(b[i])) return false;
    }
    return true;
}

// One walk over every cloud the filter takes; `lucru` gets each kept point in model coordinates.
template <typename Lucru>
std::vector<NorCitit> Parcurge(const ModelerAPI::Model& model, const FiltruNori& filtru, Lucru&& lucru) {
    std::vector<NorCitit> nori;
    const std::int32_t elemente = model.GetElementCount();
    // The modeler numbers elements and their clouds from 1, hence the inclusive bounds.
    for (std::int32_t i = 1; i <= elemente; ++i) {
        ModelerAPI::Element element;
        model.GetElement(i, &element);
        const std::int32_t numar_nori = element.GetPointCloudCount();
        if (numar_nori <= 0) continue;
        const API_Guid guid = element.GetElemGuid();
        const std::string text = TextulGuidului(guid);
        if (!filtru.nor.empty() && !AcelasiGuid(text, filtru.nor)) continue;
        for (std::int32_t n = 1; n <= numar_nori; ++n) {
            ModelerAPI::PointCloud nor;
            element.GetPointCloud(n, &nor);
            ModelerAPI::IPointCloudClip* clip = nor.GetClip();
            ModelerAPI::IPointSource* sursa = clip != nullptr ? clip->GetPointSource() : nullptr;
            // A cloud without a clip or a point source is passed over and gets no record.
            if (sursa == nullptr) continue;
            const PC::Matrix m = nor.GetDataToTargetTransformation(ModelerAPI::kSistemModel);
            NorCitit citit;
            citit.guid = text;
            citit.element = guid;
            citit.puncte = sursa->GetPointCount();
            // Division rounded up: 40,000,000 points give 1, one more gives 2, and 100,000,000
            // give 3, about 33.3 million read. The floor of 1 serves an empty cloud, whose
            // quotient is 0.
            citit.citit_unul_din = std::max<std::uint64_t>(1, (citit.puncte + kPuncteCititePeNor - 1) / kPuncteCititePeNor);
            const auto* puncte = static_cast<const unsigned char*>(sursa->GetPoints());
            if (puncte == nullptr) continue;
            for (std::uint64_t k = 0; k < citit.puncte; k += citit.citit_unul_din) {
                float p[3];
                std::uint32_t culoare = 0;
                // Each point takes 16 bytes, three floats and then a 32-bit colour; copying them
                // out asks nothing of the buffer's alignment.
                std::memcpy(p, puncte + k * 16, sizeof p);
                std::memcpy(&culoare, puncte + k * 16 + 12, sizeof culoare);
                const double x = p[0], y = p[1], z = p[2];
                // The matrix's fourth column is the shift; the sums are done in double although
                // the points are floats.
                const double X = m.m[0][0] * x + m.m[0][1] * y + m.m[0][2] * z + m.m[0][3];
                const double Y = m.m[1][0] * x + m.m[1][1] * y + m.m[1][2] * z + m.m[1][3];
                const double Z = m.m[2][0] * x + m.m[2][1] * y + m.m[2][2] * z + m.m[2][3];
                // A point the cloud gives as no number has no place: it is left out before any test.
                if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z)) continue;
                // The box limits the plan only: its edges count as inside, and no height is
                // refused.
                if (filtru.are_cutie && (X < filtru.xmin || X > filtru.xmax || Y < filtru.ymin || Y > filtru.ymax))
                    continue;
                // If no point is kept, the minimum stays at 1e300 above the maximum, which is how
                // ScrieNorii knows to leave the box out.
                citit.min_x = std::min(citit.min_x, X), citit.max_x = std::max(citit.max_x, X);
                citit.min_y = std::min(citit.min_y, Y), citit.max_y = std::max(citit.max_y, Y);
                citit.min_z = std::min(citit.min_z, Z), citit.max_z = std::max(citit.max_z, Z);
                // One kept point that is neither pure black nor pure white marks the cloud as
                // coloured; the top byte is ignored.
                if (!citit.culoare) {
                    const std::uint32_t rgb = culoare & 0xFFFFFFu;
                    citit.culoare = rgb != 0xFFFFFFu && rgb != 0u;
                }
                lucru(X, Y, Z);
            }
            sursa->ReleasePoints();
            nori.push_back(std::move(citit));
        }
    }
    return nori;
}

// floor(v / pas) as a 64-bit bin, false beyond that range.
bool Compartiment(double v, double pas, std::int64_t& k) {
    const double f = std::floor(v / pas);
    // Written as a negated range so that NaN fails too. The upper bound is strict because 2^63
    // itself does not fit.
    if (!(f >= -9223372036854775808.0 && f < 9223372036854775808.0)) return false;
    k = static_cast<std::int64_t>(f);
    return true;
}

double MilimetruDeNor(double v) { return std::round(v * 1000.0) / 1000.0; }

}  // namespace

// Floor, not truncation, keeps the cells around zero equal: -0.3 at a size of 0.25 falls in cell
// -2, and -0.1 in -1. NaN fails the negated test.
bool CelulaDin(double v, double pas, std::int32_t& celula) {
    const double f = std::floor(v / pas);
    if (!(f >= -2147483648.0 && f <= 2147483647.0)) return false;
    celula = static_cast<std::int32_t>(f);
    return true;
}

// `a` and `b` choose the cell, `prima` and `a_doua` are what it sums. `harta` must be below the
// number of tables, as it is not checked.
void CeluleRarite::Adauga(std::size_t harta, double a, double b, double prima, double a_doua) {
    std::int32_t c = 0, r = 0;
    if (!CelulaDin(a, pas, c) || !CelulaDin(b, pas, r)) return;
    HartaCelule& h = harti[harta];
    const std::size_t inainte = h.size();
    Celula& celula = h[Cheia(c, r)];
    celula.prima += prima, celula.a_doua += a_doua, ++celula.numar;
    // Only a cell new to its table raises the total. Thinning replaces the tables, so `celula`
    // must not be used after it.
    if (h.size() != inainte && ++total > maxim) Rareste();
}

void CeluleRarite::Rareste() {
    while (total > maxim) {
        // All tables share one size, so each is rebuilt at every doubling and the total counted
        // afresh.
        pas *= 2.0;
        total = 0;
        for (HartaCelule& h : harti) {
            HartaCelule noua;
            h.Fiecare([&](CheieCelula, const Celula& c) {
                std::int32_t col = 0, rand = 0;
                // A cell with sum 0.026 over 2 points has its centroid at 0.013, column 0 at size
                // 0.02. Sums and counts are carried on rather than means, so later centroids
                // remain weighted by points.
                if (!CelulaDin(c.prima / static_cast<double>(c.numar), pas, col) ||
                    !CelulaDin(c.a_doua / static_cast<double>(c.numar), pas, rand))
                    return;
                Celula& tinta = noua[Cheia(col, rand)];
                tinta.prima += c.prima, tinta.a_doua += c.a_doua, tinta.numar += c.numar;
            });
            h = std::move(noua);
            total += h.size();
        }
    }
}

std::vector<NorCitit> CitesteNorii(const ModelerAPI::Model& model, const FiltruNori& filtru) {
    return Parcurge(model, filtru, [](double, double, double) {});
}

std::vector<NorCitit> CitesteNoriiPentruHistograma(const ModelerAPI::Model& model, const FiltruNori& filtru,
                                                   Histograma& histograma, double pas) {
    // Bin k holds heights from k * pas up to the next bin: at 0.05, a height of 2.62 goes to bin
    // 52. All clouds add to the same histogram.
    return Parcurge(model, filtru, [&](double, double, double z) {
        std::int64_t k = 0;
        if (Compartiment(z, pas, k)) ++histograma[k];
    });
}

std::vector<NorCitit> CitesteNoriiPentruFelii(const ModelerAPI::Model& model, const FiltruNori& filtru,
                                              const std::vector<double>& cote, double jumatate_grosime,
                                              CeluleRarite& felii) {
    // A point joins every slice it is close enough to, so slices nearer than their thickness share
    // points. `felii` needs a table for each height in `cote`.
    return Parcurge(model, filtru, [&](double x, double y, double z) {
        for (std::size_t i = 0; i < cote.size(); ++i)
            if (std::abs(z - cote[i]) <= jumatate_grosime) felii.Adauga(i, x, y, x, y);
    });
}

std::vector<NorCitit> CitesteNoriiPentruVerticale(const ModelerAPI::Model& model, const FiltruNori& filtru,
                                                  const std::vector<LinieVerticala>& linii, double de_la, double pana_la,
                                                  CeluleRarite& sectiuni) {
    return Parcurge(model, filtru, [&](double x, double y, double z) {
        for (std::size_t i = 0; i < linii.size(); ++i) {
            const LinieVerticala& l = linii[i];
            // `s` is the distance along the line and `d` the signed offset, positive to the left,
            // provided that (ux, uy) has length 1. For a line from the origin along x, the point
            // (3, 0.2) gives s = 3 and d = 0.2. The section's cells are then laid over `s` and
            // height.
            const double s = l.ux * (x - l.x0) + l.uy * (y - l.y0);
            if (s < 0.0 || s > l.lungime) continue;
            const double d = l.ux * (y - l.y0) - l.uy * (x - l.x0);
            if (d >= de_la && d <= pana_la) sectiuni.Adauga(i, s, z, s, z);
        }
    });
}

void ScrieNorii(comenzi::Raspuns& r, const std::vector<NorCitit>& nori) {
    r.Lista("nori", [&](comenzi::Raspuns& l) {
        for (const NorCitit& n : nori)
            l.Obiect([&](comenzi::Raspuns& o) {
                o.Text("guid", n.guid).Natural("puncte", n.puncte).Natural("citit_unul_din", n.citit_unul_din);
                o.Bool("culoare", n.culoare);
                API_Element element;
                element.header.guid = n.element;
                // The story comes from the element itself, not the 3D model; if it cannot be read,
                // the key is left out.
                if (api::CitesteElementul(&element) == NoError) o.Intreg("etaj", element.header.floorInd);
                if (n.max_x >= n.min_x)
                    o.Obiect("cutie", [&](comenzi::Raspuns& c) {
                        c.Lista("min", [&](comenzi::Raspuns& v) {
                            v.Real(MilimetruDeNor(n.min_x)).Real(MilimetruDeNor(n.min_y)).Real(MilimetruDeNor(n.min_z));
                        });
                        c.Lista("max", [&](comenzi::Raspuns& v) {
                            v.Real(MilimetruDeNor(n.max_x)).Real(MilimetruDeNor(n.max_y)).Real(MilimetruDeNor(n.max_z));
                        });
                    });
            });
    });
}

}  // namespace surse

/*
 * Unites the boxes of single elements into one box for an export to frame, in plan for a story or
 * in 3D for the building. Both paths collect boxes type by type through one helper, which passes
 * over elements without a box. The story's path then drops the boxes lying far from the median
 * centre and adds a margin around the rest.
 */
#include "citire/CutiiCladire.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/ApelExport.hpp"
#include "model/ListeazaElementele.hpp"

namespace citire {

namespace {

// Every element of the type with its 3D box, those whose header `pastreaza` accepts.
template <typename Pastreaza>
void AdunaCutiile(API_ElemTypeID tip, Pastreaza&& pastreaza, std::vector<API_Box3D>& cutii) {
    std::vector<API_Guid> guiduri;
    if (!ListeazaElementeleDeTip(tip, false, {}, guiduri)) return;
    for (const API_Guid& guid : guiduri) {
        if (!pastreaza(guid)) continue;
        API_Box3D cutie;
        if (api::CutiaElementului(tip, &guid, &cutie) != NoError) continue;
        cutii.push_back(cutie);
    }
}

// Works on its own copy, because nth_element reorders the values. The list must not be empty. For
// an even count it gives the upper middle: 1, 2, 3, 10 gives 3.
double Mediana(std::vector<double> valori) {
    const auto mijloc = valori.begin() + static_cast<std::ptrdiff_t>(valori.size() / 2);
    std::nth_element(valori.begin(), mijloc, valori.end());
    return *mijloc;
}

}  // namespace

bool AflaCutiaEtajului(short etaj, API_Box& rezultat, std::int32_t& razlete) {
    razlete = 0;
    std::vector<API_Box3D> cutii;
    const auto pe_etaj = [&](const API_Guid& guid) {
        API_Elem_Head antet;
        antet.guid = guid;
        return api::AntetElement(&antet) == NoError && antet.floorInd == etaj;
    };
    for (const API_ElemTypeID tip : {API_WallID, API_ColumnID, API_BeamID, API_SlabID, API_RoofID, API_ShellID,
                                     API_ZoneID, API_StairID})
        AdunaCutiile(tip, pe_etaj, cutii);
    // A box with an undefined coordinate fails these comparisons and is skipped too.
    std::erase_if(cutii, [](const API_Box3D& c) { return !(c.xMax >= c.xMin) || !(c.yMax >= c.yMin); });
    // Also guards the medians below, which need at least one value.
    if (cutii.empty()) return false;

    std::vector<double> xs, ys;
    for (const API_Box3D& c : cutii) xs.push_back((c.xMin + c.xMax) / 2), ys.push_back((c.yMin + c.yMax) / 2);
    // Medians rather than means, so a few stray elements barely move the centre.
    const double rx = Mediana(xs), ry = Mediana(ys);
    std::vector<double> distante;
    for (std::size_t i = 0; i < cutii.size(); ++i) distante.push_back(std::hypot(xs[i] - rx, ys[i] - ry));
    // A box is far beyond three times the median distance, but never under 60: a median of 5 gives
    // 60, one of 30 gives 90. `distante` and `cutii` share their indices.
    const double prag = std::max(3.0 * Mediana(distante), 60.0);

    bool gasit = false;
    API_Box cutie;
    for (std::size_t i = 0; i < cutii.size(); ++i) {
        if (distante[i] > prag) {
            ++razlete;
            continue;
        }
        const API_Box3D& c = cutii[i];
        if (!gasit) {
            cutie = {c.xMin, c.yMin, c.xMax, c.yMax};
            gasit = true;
            continue;
        }
        cutie.xMin = std::min(cutie.xMin, c.xMin), cutie.yMin = std::min(cutie.yMin, c.yMin);
        cutie.xMax = std::max(cutie.xMax, c.xMax), cutie.yMax = std::max(cutie.yMax, c.yMax);
    }
    if (!gasit) return false;
    // 8% of the longer side, at least 2, on every side: a box of 50 by 20 grows by 4, one of 10 by
    // 8 by 2.
    const double margine = std::max(0.08 * std::max(cutie.xMax - cutie.xMin, cutie.yMax - cutie.yMin), 2.0);
    rezultat = {cutie.xMin - margine, cutie.yMin - margine, cutie.xMax + margine, cutie.yMax + margine};
    return true;
}

bool AflaCutiaCladirii(API_Box3D& rezultat) {
    std::vector<API_Box3D> cutii;
    for (const API_ElemTypeID tip : {API_WallID, API_SlabID, API_RoofID})
        AdunaCutiile(tip, [](const API_Guid&) { return true; }, cutii);
    if (cutii.empty()) return false;
    // Starting from a real box keeps default coordinates out of the union.
    API_Box3D cutie = cutii.front();
    for (const API_Box3D& c : cutii) {
        cutie.xMin = std::min(cutie.xMin, c.xMin), cutie.yMin = std::min(cutie.yMin, c.yMin);
        cutie.zMin = std::min(cutie.zMin, c.zMin), cutie.xMax = std::max(cutie.xMax, c.xMax);
        cutie.yMax = std::max(cutie.yMax, c.yMax), cutie.zMax = std::max(cutie.zMax, c.zMax);
    }
    rezultat = cutie;
    return true;
}

}  // namespace citire

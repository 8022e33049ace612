/*
 * Finds the walls that stand under the gables of a roof, lifts them past the roof's top and has
 * the host trim them to the roof. RidicaPeretiiDeSubFrontoane drives it: it picks the walls by
 * plan geometry, measures roof and walls by their 3D boxes, writes new heights, then trims all the
 * walls in one call. The heights must be written before the trim, because a trim can only cut what
 * already reaches the roof. If the trim is refused, the saved wall records put the old heights
 * back. SpuneCeEPeretii turns the result into the user's text.
 */
#include "modelare/acoperisuri/PeretiiDeSubFrontoane.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/Modificari.hpp"
#include "model/ListeazaElementele.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/FormateazaNumar.hpp"

namespace modelare {

namespace {

// Whether the wall from A to B, `grosime` thick, stands under the gable from P to Q.
bool PeretelEsteSubFronton(const API_Coord& a, const API_Coord& b, double grosime, const SegmentFronton& fronton) {
    // The caller has already dropped walls shorter than 0.1 m, so dividing by h below is sound.
    const double h = std::hypot(b.x - a.x, b.y - a.y);
    const API_Coord& p = fronton.a;
    const API_Coord& q = fronton.b;
    const double l = std::hypot(q.x - p.x, q.y - p.y);
    if (l < 0.1) return false;
    // The cross product over both lengths is the sine of the angle between wall and gable. Taken
    // absolute, it accepts a wall drawn in either direction.
    const double sinus = std::abs((q.y - p.y) * (b.x - a.x) - (q.x - p.x) * (b.y - a.y)) / (l * h);
    if (sinus > 0.02) return false;
    const double ux = (q.x - p.x) / l, uy = (q.y - p.y) / l;
    const double mx = (a.x + b.x) / 2.0 - p.x, my = (a.y + b.y) / 2.0 - p.y;
    // Distance of the wall's middle from the gable's line: a wall 0.30 m thick may lie up to 0.90
    // m away, on either side.
    if (std::abs(mx * uy - my * ux) > grosime + 0.6) return false;
    const double ta = (a.x - p.x) * ux + (a.y - p.y) * uy;
    const double tb = (b.x - p.x) * ux + (b.y - p.y) * uy;
    // Both wall ends are projected on the gable's line, measured from P, and the overlap with 0..l
    // is taken. For a gable 8 m long and a wall from -2 to 4, it is 4 - 0 = 4 m of 6, enough to
    // count. A wall wholly past an end gives a negative overlap and fails.
    const double inauntru = std::min(l, std::max(ta, tb)) - std::max(0.0, std::min(ta, tb));
    return inauntru >= 0.5 * h;
}

// The top of an element's 3D box; false when the host does not give it.
bool VarfulCutiei(API_ElemTypeID tip, const API_Guid& guid, double& varf) {
    API_Box3D cutie;
    if (api::CutiaElementului(tip, &guid, &cutie) != NoError) return false;
    varf = cutie.zMax;
    return true;
}

// The wall's height written as the record holds it, nothing else.
GSErrCode SchimbaInaltimea(API_Element& perete) {
    API_Element masca;
    // Only the height is marked in the mask, so the other fields of the record passed in are not
    // written.
    api::MarcheazaInMasca(masca.wall.height);
    return api::SchimbaElementul(&perete, &masca, nullptr, 0, true);
}

}  // namespace

std::vector<API_Guid> GasestePeretiiDeSubFrontoane(short etaj, const std::vector<SegmentFronton>& frontoane) {
    std::vector<API_Guid> gasiti;
    std::vector<API_Guid> pereti;
    if (!citire::ListeazaElementeleDeTip(API_WallID, false, {}, pereti)) return gasiti;
    for (const API_Guid& guid : pereti) {
        API_Element perete;
        perete.header.guid = guid;
        if (api::CitesteElementul(&perete) != NoError) continue;
        const API_WallType& w = perete.wall;
        // The geometric test needs one straight axis from begC to endC, so polygonal and curved
        // walls are left out, as are walls of other stories.
        if (perete.header.floorInd != etaj || w.type == APIWtyp_Poly || std::abs(w.angle) > 1e-6) continue;
        if (std::hypot(w.endC.x - w.begC.x, w.endC.y - w.begC.y) < 0.1) continue;
        // One matching gable is enough, so a wall under two of them is still added once.
        if (std::any_of(frontoane.begin(), frontoane.end(), [&](const SegmentFronton& fronton) {
                return PeretelEsteSubFronton(w.begC, w.endC, w.thickness, fronton);
            }))
            gasiti.push_back(guid);
    }
    return gasiti;
}

PeretiiSubFrontoane RidicaPeretiiDeSubFrontoane(const AcoperisulCitit& acoperis,
                                                const std::vector<SegmentFronton>& frontoane) {
    const std::vector<API_Guid> gasiti = GasestePeretiiDeSubFrontoane(acoperis.etaj, frontoane);
    // The gables are logged before any early return, so the log shows them even when no wall is
    // found.
    for (const SegmentFronton& f : frontoane)
        legatura::ScrieInJurnal("acoperis: fronton (" + FormateazaNumar(f.a.x) + "; " + FormateazaNumar(f.a.y) +
                                ") -> (" + FormateazaNumar(f.b.x) + "; " + FormateazaNumar(f.b.y) + ")");
    if (gasiti.empty()) return {};
    double coama = 0.0;
    if (!VarfulCutiei(acoperis.antet.typeID, acoperis.antet.guid, coama)) return {};

    std::vector<API_Guid> de_taiat;
    std::vector<API_Element> ridicati;  // as they were, for a trim the host refuses
    for (const API_Guid& guid : gasiti) {
        API_Element perete;
        perete.header.guid = guid;
        if (api::CitesteElementul(&perete) != NoError) continue;
        double varf = 0.0;
        if (!VarfulCutiei(API_WallID, guid, varf)) continue;
        // The wall's top moves by as much as its height does, so the missing rise is added to the
        // height. With the roof's top at 8.0, the wall's top at 5.6 and a height of 2.8, the
        // target is 8.0 - 5.6 + 2.8 + 0.3 = 5.5, which puts the top at 8.3.
        const double tinta = coama - varf + perete.wall.height + 0.3;
        if (tinta > perete.wall.height) {
            // Copied before the height changes, since this record is what restores the wall later.
            const API_Element inainte = perete;
            perete.wall.height = tinta;
            // A wall the host would not raise is neither trimmed nor listed for restoring.
            if (SchimbaInaltimea(perete) != NoError) continue;
            ridicati.push_back(inainte);
        }
        // Walls already tall enough come here too: they are trimmed without being raised, and so
        // have nothing to restore.
        de_taiat.push_back(guid);
    }
    GSErrCode taiere = NoError;
    if (!de_taiat.empty())
        taiere = api::TaieElementele(de_taiat.data(), static_cast<std::int32_t>(de_taiat.size()), &acoperis.guid,
                                     APITrim_Normal);
    legatura::ScrieInJurnal("acoperis: frontoane " + std::to_string(frontoane.size()) + ", pereti sub ele " +
                            std::to_string(gasiti.size()) + ", de taiat " + std::to_string(de_taiat.size()) +
                            ", trim " + std::to_string(taiere) + ", coama " + FormateazaNumar(coama));
    if (taiere != NoError) {
        // Writes back the old height of each raised wall. A failure here is only logged, and the
        // loop goes on to the remaining walls.
        for (API_Element& perete : ridicati)
            if (const GSErrCode cod = SchimbaInaltimea(perete))
                legatura::ScrieInJurnal("acoperis: peretele " + perete.header.guid.InText() +
                                        " ramane ridicat, cod " + std::to_string(cod));
        return {.taiati = 0, .refuz = taiere};
    }
    return {.taiati = static_cast<int>(de_taiat.size())};
}

std::string SpuneCeEPeretii(const PeretiiSubFrontoane& pereti) {
    // The refusal is tested first because it comes with a count of 0, which would otherwise read
    // as nothing done.
    if (pereti.refuz != NoError)
        return "Archicad n-a tăiat pereții sub fronton (cod " + std::to_string(pereti.refuz) + "): au rămas cum erau";
    if (pereti.taiati > 0)
        return std::to_string(pereti.taiati) + " pereți de sub frontoane ridicați și tăiați după acoperiș";
    return {};
}

}  // namespace modelare

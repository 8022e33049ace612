#include "modelare/acoperisuri/AplicaLaturile.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ElementMemo.hpp"
#include "modelare/acoperisuri/PeretiiDeSubFrontoane.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/ExplicaRefuzul.hpp"

namespace modelare {

namespace {

// Whether the request names the edge numbered `numar` whose outward normal is (nx, ny). North is +y, east +x;
// an edge at 45° faces two sides.
bool CerereaPotriveste(const CerereLatura& c, std::int32_t numar, double nx, double ny) {
    if (c.numar > 0) return c.numar == numar;
    if (c.latura == "nord") return ny > 0.7071;
    if (c.latura == "sud") return ny < -0.7071;
    if (c.latura == "est") return nx > 0.7071;
    if (c.latura == "vest") return nx < -0.7071;
    return false;
}

// The host's blocks hold what the roof's counts say: coordinates and edge records from 0 to the last, ring ends
// rising within them, each ring at least a closed segment. The add-on reads no further than that.
bool BlocurilePivotuluiIncap(const API_ElementMemo& m, const API_Polygon& poligon) {
    if (poligon.nCoords < 1 || poligon.nSubPolys < 1) return false;
    std::size_t coords = 0, capete = 0, muchii = 0;
    if (api::MarimeaBlocului(m.pivotPolyCoords, &coords) != NoError ||
        api::MarimeaBlocului(m.pivotPolyPends, &capete) != NoError ||
        api::MarimeaBlocului(m.pivotPolyEdges, &muchii) != NoError)
        return false;
    const auto numar = static_cast<std::size_t>(poligon.nCoords) + 1;
    if (coords / sizeof(API_Coord) < numar || muchii / sizeof(API_PivotPolyEdge) < numar ||
        capete / sizeof(std::int32_t) < static_cast<std::size_t>(poligon.nSubPolys) + 1)
        return false;
    const auto* ends = reinterpret_cast<const std::int32_t*>(*m.pivotPolyPends);
    if (ends[0] != 0) return false;
    for (std::int32_t r = 1; r <= poligon.nSubPolys; ++r)
        if (ends[r] <= ends[r - 1] || ends[r] > poligon.nCoords) return false;
    return true;
}

}  // namespace

std::string AplicaLaturile(const API_Guid& guid, const std::vector<CerereLatura>& cereri,
                           PeretiiSubFrontoane& pereti) {
    pereti = {};
    if (cereri.empty()) return {};
    API_Element acoperis;
    acoperis.header.guid = guid;
    if (api::CitesteElementul(&acoperis) != NoError || acoperis.header.typeID != API_RoofID ||
        acoperis.roof.roofClass != 1)
        return "acoperișul nu e unul în ape (Multi-plane Roof)";

    MemoPropriu memo;
    API_ElementMemo& m = memo.memo;
    if (api::CitesteMemo(&guid, &m, api::kMemoPoligonPivot) != NoError || m.pivotPolyCoords == nullptr ||
        m.pivotPolyPends == nullptr || m.pivotPolyEdges == nullptr)
        return "conturul acoperișului nu se poate citi";
    const API_Polygon& poligon = acoperis.roof.pivotPolygon;
    if (!BlocurilePivotuluiIncap(m, poligon)) return "conturul acoperișului nu se poate citi";
    const auto* coords = reinterpret_cast<const API_Coord*>(*m.pivotPolyCoords);
    const auto* capete = reinterpret_cast<const std::int32_t*>(*m.pivotPolyPends);
    auto* muchii = reinterpret_cast<API_PivotPolyEdge*>(*m.pivotPolyEdges);
    const std::int32_t inele = poligon.nSubPolys;

    // Going from one overhang for the whole roof to one per edge, every edge first takes the roof's overhang,
    // so that the edges the requests do not name keep the eave they had instead of none.
    bool cu_streasina = false;
    for (const CerereLatura& c : cereri) cu_streasina = cu_streasina || c.cu_streasina;
    const bool spre_streasina_pe_latura = acoperis.roof.overHangType != API_OffsetPerEdge && cu_streasina;
    if (spre_streasina_pe_latura && acoperis.roof.overHangType == API_OffsetOverhang)
        for (std::int32_t j = 0; j <= poligon.nCoords; ++j)
            for (std::int32_t n = 0; n < muchii[j].nLevelEdgeData && n < API_MaxRoofLevels; ++n)
                muchii[j].levelEdgeData[n].eavesOverhang = acoperis.roof.eavesOverHang;

    // The outline's turn: the normals point away from the roof's area whichever way the host runs the outline.
    double suma = 0.0;
    for (std::int32_t k = 1; k < capete[1]; ++k) suma += coords[k].x * coords[k + 1].y - coords[k + 1].x * coords[k].y;
    const double semn = capete[1] <= 1 || suma >= 0.0 ? 1.0 : -1.0;

    std::vector<SegmentFronton> frontoane;
    bool potrivita = false;
    std::int32_t numar = 0;
    for (std::int32_t r = 1; r <= inele; ++r) {
        for (std::int32_t j = capete[r - 1] + 1; j <= capete[r] - 1; ++j) {
            ++numar;
            const double dx = coords[j + 1].x - coords[j].x, dy = coords[j + 1].y - coords[j].y;
            const double l = std::hypot(dx, dy);
            if (l < 1e-6) continue;
            const double nx = semn * dy / l, ny = -semn * dx / l;
            bool fronton = false;
            for (const CerereLatura& c : cereri) {
                if (!CerereaPotriveste(c, numar, nx, ny)) continue;
                potrivita = true;
                API_PivotPolyEdge& muchie = muchii[j];
                for (std::int32_t n = 0; n < muchie.nLevelEdgeData && n < API_MaxRoofLevels; ++n) {
                    API_RoofSegmentData& nivel = muchie.levelEdgeData[n];
                    if (c.fronton) {
                        nivel.lineType = APIEdgeLine_Gable;
                    } else if (c.cu_panta) {
                        nivel.lineType = APIEdgeLine_Plane;
                        nivel.angle = c.panta * std::numbers::pi / 180.0;
                    }
                    if (c.cu_streasina) nivel.eavesOverhang = c.streasina;
                }
                fronton = fronton || c.fronton;
            }
            if (fronton) frontoane.push_back({coords[j], coords[j + 1]});
        }
    }
    if (!potrivita)
        return "nicio latură a acoperișului nu se potrivește (laturile sunt numărate de la primul punct al conturului)";

    API_Element masca;
    if (spre_streasina_pe_latura) {
        acoperis.roof.overHangType = API_OffsetPerEdge;
        api::MarcheazaInMasca(masca.roof.overHangType);
    }
    if (const GSErrCode cod = api::SchimbaElementul(&acoperis, &masca, &m, api::kMemoPoligonPivot, true))
        return "laturile acoperișului nu s-au schimbat (" + ExplicaRefuzul(cod) + ")";
    if (!frontoane.empty())
        pereti = RidicaPeretiiDeSubFrontoane({guid, acoperis.header.floorInd, acoperis.header}, frontoane);
    return {};
}

}  // namespace modelare

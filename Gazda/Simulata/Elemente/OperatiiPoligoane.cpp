// An irregular outline split into valid ones ('REPO'), and the blocks of one result freed ('DRPL').
#include "Simulata/Elemente/OperatiiPoligoane.hpp"

#include <cmath>
#include <vector>

#include "Api/ElementMemo.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

#if defined(KERVO_CU_GEOS)
#include <geos_c.h>
#endif

namespace simulata {

namespace {

// One ring of an outline, closed (its last point its first).
using InelGeos = std::vector<API_Coord>;

#if defined(KERVO_CU_GEOS)

// The records of T a block holds; 0 for none.
template <typename T>
std::size_t InregistrariInBloc(const Blocuri& blocuri, GSHandle bloc) {
    return bloc == nullptr ? 0 : blocuri.Marimea(bloc) / sizeof(T);
}

// The rings of the outline as the blocks hold them: coordinates and ring ends from 1; arcs count as chords. False
// when the counts do not fit the blocks.
bool CitesteInelele(const Blocuri& blocuri, const API_RegularizedPoly& p, std::vector<InelGeos>& inele) {
    const std::size_t n = InregistrariInBloc<API_Coord>(blocuri, p.coords);
    const std::size_t k = InregistrariInBloc<std::int32_t>(blocuri, p.pends);
    if (n < 2 || k < 2) return false;
    const auto* coords = reinterpret_cast<const API_Coord*>(*p.coords);
    const auto* capete = reinterpret_cast<const std::int32_t*>(*p.pends);
    std::int32_t inceput = 1;
    for (std::size_t r = 1; r < k; ++r) {
        const std::int32_t sfarsit = capete[r];
        if (sfarsit < inceput || static_cast<std::size_t>(sfarsit) >= n) return false;
        InelGeos inel;
        for (std::int32_t i = inceput; i <= sfarsit; ++i) {
            if (!std::isfinite(coords[i].x) || !std::isfinite(coords[i].y)) return false;
            inel.push_back(coords[i]);
        }
        if (inel.front().x != inel.back().x || inel.front().y != inel.back().y) inel.push_back(inel.front());
        inele.push_back(std::move(inel));
        inceput = sfarsit + 1;
    }
    return true;
}

// A GEOS context for one call, given back on every path.
struct ContextulGeos {
    GEOSContextHandle_t h = GEOS_init_r();
    ~ContextulGeos() { GEOS_finish_r(h); }
};

GEOSGeometry* InelulGeos(GEOSContextHandle_t h, const InelGeos& inel) {
    if (inel.size() < 4) return nullptr;
    GEOSCoordSequence* secventa = GEOSCoordSeq_create_r(h, static_cast<unsigned>(inel.size()), 2);
    for (unsigned i = 0; i < inel.size(); ++i) GEOSCoordSeq_setXY_r(h, secventa, i, inel[i].x, inel[i].y);
    return GEOSGeom_createLinearRing_r(h, secventa);
}

// The rings of one valid polygon of GEOS, each closed.
std::vector<InelGeos> InelelePoligonului(GEOSContextHandle_t h, const GEOSGeometry* poligon) {
    std::vector<InelGeos> inele;
    const auto adauga = [&](const GEOSGeometry* inel) {
        const GEOSCoordSequence* secventa = GEOSGeom_getCoordSeq_r(h, inel);
        unsigned numar = 0;
        GEOSCoordSeq_getSize_r(h, secventa, &numar);
        InelGeos puncte(numar);
        for (unsigned i = 0; i < numar; ++i) GEOSCoordSeq_getXY_r(h, secventa, i, &puncte[i].x, &puncte[i].y);
        inele.push_back(std::move(puncte));
    };
    adauga(GEOSGetExteriorRing_r(h, poligon));
    const int goluri = GEOSGetNumInteriorRings_r(h, poligon);
    for (int i = 0; i < goluri; ++i) adauga(GEOSGetInteriorRingN_r(h, poligon, i));
    return inele;
}

// Every polygon with an area in the result of make-valid, which may mix lines and points with them.
void AdunaPoligoanele(GEOSContextHandle_t h, const GEOSGeometry* g, std::vector<std::vector<InelGeos>>& poligoane) {
    const int tip = GEOSGeomTypeId_r(h, g);
    if (tip == GEOS_POLYGON) {
        double arie = 0.0;
        if (GEOSArea_r(h, g, &arie) == 1 && arie > 1e-12) poligoane.push_back(InelelePoligonului(h, g));
        return;
    }
    if (tip == GEOS_MULTIPOLYGON || tip == GEOS_GEOMETRYCOLLECTION) {
        const int numar = GEOSGetNumGeometries_r(h, g);
        for (int i = 0; i < numar; ++i) AdunaPoligoanele(h, GEOSGetGeometryN_r(h, g, i), poligoane);
    }
}

// The valid polygons of the rings: the first the outline, the others holes in it.
bool Regularizeaza(const std::vector<InelGeos>& inele, std::vector<std::vector<InelGeos>>& poligoane) {
    ContextulGeos geos;
    std::vector<GEOSGeometry*> goluri;
    GEOSGeometry* exterior = InelulGeos(geos.h, inele.front());
    if (exterior == nullptr) return false;
    for (std::size_t i = 1; i < inele.size(); ++i)
        if (GEOSGeometry* gol = InelulGeos(geos.h, inele[i])) goluri.push_back(gol);
    GEOSGeometry* poligon =
        GEOSGeom_createPolygon_r(geos.h, exterior, goluri.data(), static_cast<unsigned>(goluri.size()));
    if (poligon == nullptr) return false;
    GEOSGeometry* valid = GEOSMakeValid_r(geos.h, poligon);
    GEOSGeom_destroy_r(geos.h, poligon);
    if (valid == nullptr) return false;
    AdunaPoligoanele(geos.h, valid, poligoane);
    GEOSGeom_destroy_r(geos.h, valid);
    return true;
}

// One polygon's blocks: each ring closed on its first point, which keeps its first point's vertex id.
API_RegularizedPoly BlocurileUnuiPoligon(Blocuri& blocuri, const std::vector<InelGeos>& inele) {
    std::vector<API_Coord> coords{API_Coord{}};
    std::vector<std::int32_t> capete{0};
    std::vector<std::uint32_t> iduri{0};
    std::uint32_t id = 0;
    for (const InelGeos& inel : inele) {
        const std::uint32_t primul = id + 1;
        for (std::size_t i = 0; i + 1 < inel.size(); ++i) {
            coords.push_back(inel[i]);
            iduri.push_back(++id);
        }
        coords.push_back(inel.front());
        iduri.push_back(primul);
        capete.push_back(static_cast<std::int32_t>(coords.size() - 1));
    }
    iduri[0] = id;
    API_RegularizedPoly p;
    p.coords = BlocCu(blocuri, coords);
    p.pends = BlocCu(blocuri, capete);
    p.vertexIDs = BlocCu(blocuri, iduri);
    return p;
}

#endif

}  // namespace

GSErrCode OperatiiPoligoane::RegularizeazaPoligonul(API_Token, const API_RegularizedPoly* poligon,
                                                    std::int32_t* numar, GSHandle* rezultate) {
    if (poligon == nullptr || numar == nullptr || rezultate == nullptr) return api::kParametriGresiti;
    *numar = 0;
    *rezultate = nullptr;
#if defined(KERVO_CU_GEOS)
    std::vector<InelGeos> inele;
    if (!CitesteInelele(blocuri, *poligon, inele)) return api::kPoligonGresit;
    std::vector<std::vector<InelGeos>> poligoane;
    if (!Regularizeaza(inele, poligoane)) return api::kPoligonGresit;
    if (poligoane.empty()) return NoError;
    std::vector<API_RegularizedPoly> lista;
    for (const std::vector<InelGeos>& p : poligoane) lista.push_back(BlocurileUnuiPoligon(blocuri, p));
    *rezultate = BlocCu(blocuri, lista);
    *numar = static_cast<std::int32_t>(lista.size());
    return NoError;
#else
    // The Windows stand-in carries no geometry library to split an outline with.
    return api::kRefuzat;
#endif
}

GSErrCode OperatiiPoligoane::ElibereazaPoligonul(API_Token, API_RegularizedPoly* poligon) {
    if (poligon == nullptr) return api::kParametriGresiti;
    for (GSHandle* bloc : {&poligon->coords, &poligon->pends, &poligon->parcs, &poligon->vertexIDs}) {
        if (*bloc != nullptr && !blocuri.Elibereaza(*bloc)) return api::kParametriGresiti;
        *bloc = nullptr;
    }
    return NoError;
}

}  // namespace simulata

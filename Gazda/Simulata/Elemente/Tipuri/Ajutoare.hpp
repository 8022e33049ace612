#pragma once
// What the element kinds' descriptors share: the memo's blocks read and written, the record's structure,
// library part and parameters. Only for Elemente/Tipuri and the element mapping.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata::tipuri {

inline Punct PunctDin(const API_Coord& c) { return {c.x, c.y}; }

inline Structura StructuraDin(API_ModelElemStructureType structura) { return static_cast<Structura>(structura); }

inline bool StructuraBuna(API_ModelElemStructureType structura) {
    return structura == API_BasicStructure || structura == API_CompositeStructure || structura == API_ProfileStructure;
}

// The records of a host block of the memo, numbered as the block holds them; 0 for none or an unknown block.
template <typename T>
std::size_t NumarInBloc(const Blocuri& blocuri, GSHandle bloc) {
    return bloc == nullptr ? 0 : blocuri.Marimea(bloc) / sizeof(T);
}

// The outline of the memo: `poligon` counts its coordinates (from 1) and sub-polygons, each closed by repeating
// its first point; the first sub-polygon is the outline, the others its holes. kPoligonGresit for what the
// host rejects: counts beyond the blocks, vertex IDs that do not fit the coordinates, an open sub-polygon, fewer than three corners, no area, and an outline
// that is not regular (ConturRegulat.hpp).
GSErrCode ConturDinMemo(const Blocuri& blocuri, const API_ElementMemo* memo, const API_Polygon& poligon,
                        std::vector<Punct>& contur, std::vector<std::vector<Punct>>& goluri);

// A polyline's line in the memo: `poligon` counts its coordinates (from 1) and its one sub-polygon; closed when
// its last point repeats its first, which is then left out of `puncte`. kPoligonGresit for what the host rejects:
// counts beyond the blocks, more than one sub-polygon, fewer than two points (three corners when closed), a
// point that is not finite.
GSErrCode LiniaDinMemo(const Blocuri& blocuri, const API_ElementMemo* memo, const API_Polygon& poligon,
                       std::vector<Punct>& puncte, bool& inchisa);

GSErrCode AtributulExista(const Model& model, TipAtribut tip, int index);

// Column and beam segments: one segment is the element's own structure; more are kept as a list.
GSErrCode AplicaSegmentele(const Model& model, const Blocuri& blocuri, GSHandle bloc, std::int32_t numar,
                           std::optional<std::vector<Segment>>& segmente, Element& element);

// The library parameters of the memo, kept with their types (the first of a name wins); a list or an array
// block that is not the host's is refused, and so is a parameter of `piesa` (the part the record names, or
// null) given as another kind than the part's: a text for a number, a number for a switch, a list for one value.
GSErrCode AplicaParametrii(const Blocuri& blocuri, GSHandle bloc, const PiesaBiblioteca* piesa,
                           std::optional<Numite<Parametru>>& parametri);

// The library part of a host index (0: none); an index the library does not hold is refused.
GSErrCode AplicaPiesa(const Model& model, std::int32_t index, Element& element);

bool Finit(std::initializer_list<double> numere);
// A point the plan holds: finite and within kMargineaPlanului on each axis, as the project reader takes it.
bool CoordInPlan(const API_Coord& c);

API_Coord Coord(const Punct& p);

API_ModelElemStructureType StructuraGazdei(Structura structura);

// The outline as the memo holds it: coordinates numbered from 1, each sub-polygon closed by repeating its first
// point (a polyline only when it is closed), and the end of each sub-polygon.
struct Contur {
    std::vector<API_Coord> coords{API_Coord{}};
    std::vector<std::int32_t> capete{0};
    void Adauga(const std::vector<Punct>& puncte, bool inchis);
    std::int32_t Numar() const { return static_cast<std::int32_t>(coords.size() - 1); }
};

// The element's outline and holes as its kind's descriptor says the memo holds them.
Contur ConturulElementului(const Element& element);
API_Polygon PoligonulElementului(const Element& element);

// The host's pens: 1 to 255.
inline bool CreionBun(int creion) { return creion >= 1 && creion <= 255; }

// A drawn line's pen and line type (lines, arcs, circles, polylines: their lists name both alike), as the record
// gives them and as the mask marks them: a pen from 1 to 255, a line type of the project (0: the first).
template <typename C>
void UmpleTrasa(const C& c, std::int32_t& tip_linie, short& creion) {
    tip_linie = c.tip_linie_citit();
    creion = static_cast<short>(c.creion_citit());
}
template <typename C>
GSErrCode AplicaTrasa(const Aplicare& a, const std::int32_t& tip_linie, const short& creion, C& c) {
    if (a.marcat(creion) && !CreionBun(creion)) return api::kParametriGresiti;
    if (a.marcat(tip_linie) && tip_linie != 0)
        if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Linie, tip_linie)) return cod;
    if (a.marcat(creion)) c.creion_pune(creion);
    if (a.marcat(tip_linie)) c.tip_linie_pune(tip_linie);
    return NoError;
}

// A column's or beam's segments: those the file lists, else one of the element's own structure (as UmpleMemo).
std::int32_t NumarulSegmentelor(const std::optional<std::vector<Segment>>& segmente);

}  // namespace simulata::tipuri

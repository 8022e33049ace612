#pragma once
// What the host keeps of a multi-plane roof beside a single-plane one: its pivot polygon (the element's outline
// and courtyards) with one record per edge, read from and written to the memo's pivot part, and its top, which the
// host's 3D box gives. Only for the roofs' descriptor (Acoperisuri.cpp).
#include <vector>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata::tipuri {

// The roof's edges, one per point of its rings in their order. A roof whose file lists none, or not one per
// edge, has each edge rise at its pitch with its uniform overhang.
std::vector<MuchieAcoperis> MuchiileAcoperisului(const Element& acoperis);

// The record's pivot polygon taken into the roof: the rings (the host's polygon rule, straight edges only) and,
// when the memo carries them, each edge's record at the roof's one level; without them (a new roof) each edge
// rises at the pitch with the uniform overhang. kPoligonGresit for rings the host rejects or edge records that do
// not fit them, kParametriGresiti for a record's slope, overhang or kind that is not one.
GSErrCode AplicaPoligonulPivot(const Aplicare& a, Element& acoperis);

// The memo's pivot part of the roof: coordinates, ring ends, arcs (none) and edge records.
void UmplePoligonulPivot(const Element& acoperis, Blocuri& blocuri, API_ElementMemo& memo);

// How high the roof's planes rise above its pivot polygon: sampled on a grid over the polygon's box, the height
// at a point inside the outline and outside the courtyards is the least, over the edges that are not gables, of
// its distance to the edge's line times the edge's slope; the highest sample. 0 when no plane rises.
double InaltimeaPlanurilor(const Element& acoperis);

}  // namespace simulata::tipuri

#pragma once
// What the host keeps of a slab vertex by vertex and edge by edge beside its rings: each vertex's ID and each
// edge's trim and side surface, read from and written to the memo's lists that run parallel to the coordinates
// (entry i for coordinate i, from 1). Only for the slabs' descriptor (Placa.cpp).
#include <cstdint>
#include <vector>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata::tipuri {

// The ID of each vertex of the slab's rings, in their order: those the host keeps when they still fit the
// rings, else the vertices numbered from 1.
std::vector<std::uint32_t> IdurileVarfurilor(const Element& placa);

// The record of each edge of the slab's rings, in their order: those the host keeps when they still fit the
// rings, else each edge cut vertically with the slab's side surface.
std::vector<LaturaPlaca> LaturilePlacii(const Element& placa);

// The memo's vertex IDs, edge trims and side surfaces taken into the slab once its rings are taken
// (`contur_luat`: the rings came from this memo). IDs come with the rings: rings taken without them are numbered
// anew. The trims and the surfaces come when the memo names them; a list that no longer fits the rings is
// dropped. kPoligonGresit for a list shorter than the coordinates or IDs that repeat or pass the signed 32-bit
// range, kParametriGresiti for a trim's kind or angle that is not one, kIdGresit for a surface the project lacks.
GSErrCode AplicaLaturilePlacii(const Aplicare& a, bool contur_luat, Element& placa);

// The memo's lists of the slab that `masca` names: the vertex IDs with the outline (kMemoPoligon), the edge
// trims (kMemoTaieriLaturi) and the side surfaces (kMemoMaterialeLaterale). Entry 0 of the IDs is the highest;
// each ring's closing coordinate repeats its first vertex's entry, and entry 0 of the edge lists the first edge's.
void UmpleLaturilePlacii(const Element& placa, std::uint64_t masca, Blocuri& blocuri, API_ElementMemo& memo);

}  // namespace simulata::tipuri

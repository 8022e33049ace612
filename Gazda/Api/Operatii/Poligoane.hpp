#pragma once
// Outlines the host regularises: an outline it refuses as irregular (edges that cross, a point repeated) split
// into valid ones.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Poligoane.hpp) are
// included only where they are read, by the domain's wrappers (ApelPoligoane.hpp) and the stand-in host.
//
// RegularizeazaPoligonul: the outline in `poligon` (blocks as an element memo holds them: coordinates and ring
//   ends from 1, arcs, vertex ids) split into valid outlines: *rezultate becomes a host block of *numar
//   API_RegularizedPoly records, each with blocks of its own. The caller frees each record's blocks with
//   ElibereazaPoligonul, then the block of records (ElibereazaManer).
// ElibereazaPoligonul: frees the blocks of one record and clears them.
#define KERVO_OPERATII_POLIGOANE(X)                                                                             \
    X(RegularizeazaPoligonul, "REPO", FirPrincipal,                                                             \
      GSErrCode(const API_RegularizedPoly* poligon, std::int32_t* numar, GSHandle* rezultate))                  \
    X(ElibereazaPoligonul, "DRPL", FirPrincipal, GSErrCode(API_RegularizedPoly* poligon))

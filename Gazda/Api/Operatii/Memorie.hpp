#pragma once
// Host memory blocks: any thread may allocate and release them.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Tipuri.hpp) are included
// only where they are read, by the domain's wrappers (ApelMemorie.hpp) and the stand-in host.
#define KERVO_OPERATII_MEMORIE(X)                                                                               \
    X(AlocaManer, "", OricareFir, GSErrCode(std::size_t marime, GSHandle* maner))                               \
    X(ElibereazaManer, "", OricareFir, GSErrCode(GSHandle maner))

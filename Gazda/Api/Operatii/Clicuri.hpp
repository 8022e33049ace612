#pragma once
// The user's clicks: a point, and a line from a given point.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (IntrarePunct.hpp) are included
// only where they are read, by the domain's wrappers (ApelClicuri.hpp) and the stand-in host.
#define KERVO_OPERATII_CLICURI(X)                                                                               \
    X(CerePunctul, "", FirPrincipal, GSErrCode(API_GetPointType* punct))                                        \
    X(CereLinia, "", FirPrincipal, GSErrCode(API_GetLineType* linie))

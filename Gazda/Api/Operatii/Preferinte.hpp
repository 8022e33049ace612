#pragma once
// The project's preferences: the record of one kind, read, and written back (inside an undo step).
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Preferinte.hpp) are
// included only where they are read, by the domain's wrappers (ApelPreferinte.hpp) and the stand-in host.
#define KERVO_OPERATII_PREFERINTE(X)                                                                            \
    X(CitestePreferintele, "GPRF", FirPrincipal, GSErrCode(API_PrefsTypeID fel, void* preferinte))          \
    X(ScriePreferintele, "", FirPrincipal, GSErrCode(API_PrefsTypeID fel, const void* preferinte))

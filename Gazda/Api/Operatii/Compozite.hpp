#pragma once
// A composite attribute's skins.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Compozite.hpp) are
// included only where they are read, by the domain's wrappers (ApelCompozite.hpp) and the stand-in host.
#define KERVO_OPERATII_COMPOZITE(X)                                                                             \
    X(DefinitiileCompozitului, "", FirPrincipal, GSErrCode(std::int32_t index, API_AttributeDefs* definitii))   \
    X(ElibereazaDefinitiile, "", FirPrincipal, GSErrCode(API_AttributeDefs* definitii))

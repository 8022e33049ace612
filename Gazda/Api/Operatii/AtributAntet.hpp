#pragma once
// One attribute's header by type and index, and a composite's skins.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (AtributAntet.hpp) are
// included only where they are read, by the domain's wrappers (ApelAtributAntet.hpp) and the stand-in host.
#define KERVO_OPERATII_ATRIBUT_ANTET(X)                                                                         \
    X(AntetAtribut, "", FirPrincipal, GSErrCode(API_Attr_Head* antet))                                          \
    X(DefinitiileCompozitului, "", FirPrincipal, GSErrCode(std::int32_t index, API_AttributeDefs* definitii))   \
    X(ElibereazaDefinitiile, "", FirPrincipal, GSErrCode(API_AttributeDefs* definitii))

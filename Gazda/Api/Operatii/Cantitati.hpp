#pragma once
// The host's quantity calculation: of one element, and of a list of elements with their layers.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Cantitati.hpp) are
// included only where they are read, by the domain's wrappers (ApelCantitati.hpp) and the stand-in host.
#define KERVO_OPERATII_CANTITATI(X)                                                                             \
    X(CantitatileElementului, "", FirPrincipal, GSErrCode(const API_Guid* guid, const API_QuantityPar* parametri, \
      const API_QuantitiesMask* masca, API_ElementQuantity* cantitati))                                         \
    X(CantitatileListei, "", FirPrincipal, GSErrCode(const API_Guid* guiduri, std::int32_t numar,               \
      const API_QuantityPar* parametri, const API_QuantitiesMask* masca, API_ElementQuantity* cantitati,        \
      API_CompositeQuantities* straturi))

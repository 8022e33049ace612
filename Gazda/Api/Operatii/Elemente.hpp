#pragma once
// Elements: the header by GUID, and every element of one type in the current database.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Elemente.hpp) are included
// only where they are read, by the domain's wrappers (ApelElemente.hpp) and the stand-in host.
#define KERVO_OPERATII_ELEMENTE(X)                                                                              \
    X(AntetElement, "", FirPrincipal, GSErrCode(API_Elem_Head* antet))                                          \
    X(ListaElementelor, "", FirPrincipal, GSErrCode(API_ElemTypeID tip, GSHandle* lista, std::int32_t* numar))

#pragma once
// A loaded library part by its index.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (ParteBiblioteca.hpp)
// are included only where they are read, by the domain's wrappers (ApelParteBiblioteca.hpp) and the stand-in.
#define KERVO_OPERATII_PARTE_BIBLIOTECA(X)                                                                      \
    X(ParteaDeBiblioteca, "", FirPrincipal, GSErrCode(API_LibPart* parte))

#pragma once
// The selection and its change notification.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Selectie.hpp) are included
// only where they are read, by the domain's wrappers (ApelSelectie.hpp) and the stand-in host.
#define KERVO_OPERATII_SELECTIE(X)                                                                              \
    X(CitesteSelectia, "", FirPrincipal, GSErrCode(API_SelectionInfo* info, bool doar_editabile,                \
      bool cu_marchiza))                                                                                        \
    X(NeigDinAntet, "", FirPrincipal, GSErrCode(API_Neig* neig, const API_Elem_Head* antet))                    \
    X(DeselecteazaTot, "", FirPrincipal, GSErrCode())                                                           \
    X(Selecteaza, "", FirPrincipal, GSErrCode(const API_Neig* lista, std::int32_t numar, bool adauga))          \
    X(PrindeSchimbareaSelectiei, "", FirPrincipal, GSErrCode(APISelectionChangeHandlerProc* tratare))

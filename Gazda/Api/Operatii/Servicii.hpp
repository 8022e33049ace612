#pragma once
// The add-on's services and the host's notifications: services registered and handled, project events,
// the keep-in-memory request, and a service called later from the host's loop.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Servicii.hpp,
// Evenimente.hpp) are included only where they are read, by the domain's wrappers (ApelServicii.hpp) and the
// stand-in host.
#define KERVO_OPERATII_SERVICII(X)                                                                              \
    X(InregistreazaServiciul, "", FirPrincipal, GSErrCode(GSType cod, int versiune))                            \
    X(InstaleazaTratareaServiciului, "", FirPrincipal, GSErrCode(GSType cod, int versiune,                      \
      APIModulCommandProc* tratare))                                                                            \
    X(PrindeEvenimenteleProiectului, "", FirPrincipal, GSErrCode(int masca,                                     \
      APIProjectEventHandlerProc* tratare))                                                                     \
    X(PastreazaInMemorie, "", FirPrincipal, GSErrCode(bool pastreaza))                                          \
    /* asks the host to call an add-on's service from its event loop, after the current handler returns */      \
    X(CheamaServiciulDinBucla, "", OricareFir, GSErrCode(const API_ModulID* modul, GSType cod, int versiune,    \
      GSHandle parametri, bool tacut))

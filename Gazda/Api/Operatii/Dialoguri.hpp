#pragma once
// The dialog library's modal windows: dialogs made from a module's DLG resource, run until the add-on
// asks to close and then destroyed; and alerts.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Dialog.hpp, Resurse.hpp)
// are included only where they are read, by the domain's wrappers (ApelDialoguri.hpp) and the stand-in host.
#define KERVO_OPERATII_DIALOGURI(X)                                                                              \
    X(DGCreeazaDialogul, "", FirPrincipal, GSErrCode(const ResurseModul* modul, short resursa, short* dialog))   \
    X(DGSeteazaTitlul, "", FirPrincipal, GSErrCode(short dialog, const GS::UniString* titlu))                    \
    X(DGSeteazaTextul, "", FirPrincipal, GSErrCode(short dialog, short element, const GS::UniString* text))      \
    X(DGCitesteTextul, "", FirPrincipal, GSErrCode(short dialog, short element, GS::UniString* text))            \
    X(DGRuleazaModal, "", FirPrincipal, GSErrCode(short dialog, const DGTratareDialog* tratare, bool* acceptat)) \
    X(DGCereInchiderea, "", FirPrincipal, GSErrCode(short dialog, bool accepta))                                 \
    X(DGDistrugeDialogul, "", FirPrincipal, GSErrCode(short dialog))                                             \
    X(DGAlerta, "", FirPrincipal, GSErrCode(short tip, const GS::UniString* titlu, const GS::UniString* mare,    \
      const GS::UniString* mic, const GS::UniString* buton1, const GS::UniString* buton2,                        \
      const GS::UniString* buton3, short* apasat))

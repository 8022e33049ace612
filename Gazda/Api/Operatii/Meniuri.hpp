#pragma once
// The add-on's menus: registered while it registers its interface, handled from Initialize on.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Meniu.hpp) are included
// only where they are read, by the domain's wrappers (ApelMeniuri.hpp) and the stand-in host.
#define KERVO_OPERATII_MENIURI(X)                                                                               \
    X(InregistreazaMeniul, "", FirPrincipal, GSErrCode(short resursa, short resursa_indemn, int pozitie,        \
      int fanioane))                                                                                            \
    X(InstaleazaTratareaMeniului, "", FirPrincipal, GSErrCode(short resursa, APIMenuCommandProc* tratare))      \
    X(SchimbaTextulRandului, "SMIT", FirPrincipal, GSErrCode(const API_MenuItemRef* rand,                       \
      const GS::UniString* text))

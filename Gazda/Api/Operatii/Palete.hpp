#pragma once
// The dialog library's palettes: registered once; made from a module's DLG resource; docked, shown and
// sized by the host; and their browser items: a page by address, script run in it, the add-on's JavaScript
// objects.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Palete.hpp, Elemente.hpp,
// Resurse.hpp, Js.hpp) are included only where they are read, by the domain's wrappers (ApelPalete.hpp) and the
// stand-in host.
#define KERVO_OPERATII_PALETE(X)                                                                                 \
    X(InregistreazaPaletaLaGazda, "", FirPrincipal, GSErrCode(std::int32_t referinta,                            \
      APIPaletteControlCallBackProc* tratare, int fanioane, const API_Guid* guid))                               \
    X(DGCreeazaPaleta, "", FirPrincipal, GSErrCode(const ResurseModul* modul, short resursa,                     \
      const API_Guid* guid, const DGTratarePaleta* tratare, short* paleta))                                      \
    X(DGDistrugePaleta, "", FirPrincipal, GSErrCode(short paleta))                                               \
    X(DGCitestePaleta, "", FirPrincipal, GSErrCode(short paleta, DGStarePaleta* stare))                          \
    X(DGArataPaleta, "", FirPrincipal, GSErrCode(short paleta, bool arata))                                      \
    X(DGActiveazaPaleta, "", FirPrincipal, GSErrCode(short paleta, bool activa))                                 \
    X(DGAndocheazaPaleta, "", FirPrincipal, GSErrCode(short paleta, bool andocata))                              \
    X(DGMarimePaleta, "", FirPrincipal, GSErrCode(short paleta, int latime, int inaltime))                       \
    X(DGMutaPaleta, "", FirPrincipal, GSErrCode(short paleta, int dx, int dy))                                   \
    X(DGCentreazaPaleta, "", FirPrincipal, GSErrCode(short paleta))                                              \
    X(DGMutareElemente, "", FirPrincipal, GSErrCode(short paleta, bool incepe))                                  \
    X(DGMarimeElement, "", FirPrincipal, GSErrCode(short paleta, short element, int latime, int inaltime))       \
    X(DGCitesteMarimeElement, "", FirPrincipal, GSErrCode(short paleta, short element, std::int32_t* latime,     \
      std::int32_t* inaltime))                                                                                   \
    /* browser items */                                                                                          \
    X(DGIncarcaAdresa, "", FirPrincipal, GSErrCode(short paleta, short element, const GS::UniString* adresa))    \
    X(DGAdresaBrowserului, "", FirPrincipal, GSErrCode(short paleta, short element, GS::UniString* adresa))      \
    X(DGRuleazaScript, "", FirPrincipal, GSErrCode(short paleta, short element, const GS::UniString* script))    \
    X(DGInregistreazaObiectJs, "", FirPrincipal, GSErrCode(short paleta, short element, const ObiectJs* obiect))

#pragma once
// Windows and views: the window and the database in front, a floor plan's trace reference, zoom, and element highlighting (a new table
// replaces the one shown).
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Ferestre.hpp, Elemente.hpp,
// GS/HashTable.hpp) are included only where they are read, by the domain's wrappers (ApelFerestre.hpp) and the
// stand-in host.
#define KERVO_OPERATII_FERESTRE(X)                                                                              \
    X(FereastraCurenta, "GWIN", FirPrincipal, GSErrCode(API_WindowInfo* info))                                  \
    X(SchimbaFereastra, "CHWD", FirPrincipal, GSErrCode(const API_WindowInfo* info))                            \
    X(BazaCurenta, "GDAT", FirPrincipal, GSErrCode(API_DatabaseInfo* info))                                     \
    X(ReferintaDeUrmarire, "GGRE", FirPrincipal, GSErrCode(const GS::Guid* baza, API_TraceReference* referinta)) \
    X(ZoomLaElemente, "ZTEL", FirPrincipal, GSErrCode(const API_Guid* lista, std::int32_t numar))               \
    X(SeteazaEvidentierea, "", FirPrincipal, GSErrCode(const GS::HashTable<API_Guid, API_RGBAColor>* tabel,     \
      const bool* sarma_3d, const API_RGBAColor* culoare_rest))                                                 \
    X(StergeEvidentierea, "", FirPrincipal, GSErrCode())

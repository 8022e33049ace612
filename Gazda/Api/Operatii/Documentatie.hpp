#pragma once
// The databases of the project's documentation (layouts, details, worksheets, sections, elevations, interior
// elevations, master layouts: each list a host block of GUIDs), a database's info, the current database, a
// layout's settings, the current database's scale (the N of 1:N), and a placed drawing with its link. New
// databases (a master, a worksheet, a layout under a master) and a master's or layout's new settings are made
// outside undo steps: Undo does not take them back.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Documentatie.hpp,
// Ferestre.hpp) are included only where they are read, by the domain's wrappers (ApelDocumentatie.hpp) and the
// stand-in host.
#define KERVO_OPERATII_DOCUMENTATIE(X)                                                                          \
    X(ListaPlanselor, "GLDI", FirPrincipal, GSErrCode(GSHandle* lista, std::int32_t* numar))                   \
    X(ListaDetaliilor, "GDDI", FirPrincipal, GSErrCode(GSHandle* lista, std::int32_t* numar))                  \
    X(ListaFoilorDeLucru, "GWDI", FirPrincipal, GSErrCode(GSHandle* lista, std::int32_t* numar))               \
    X(ListaSectiunilor, "GSDI", FirPrincipal, GSErrCode(GSHandle* lista, std::int32_t* numar))                 \
    X(ListaFatadelor, "GEDI", FirPrincipal, GSErrCode(GSHandle* lista, std::int32_t* numar))                   \
    X(ListaFatadelorInterioare, "GIED", FirPrincipal, GSErrCode(GSHandle* lista, std::int32_t* numar))         \
    X(ListaMasterelor, "GMDI", FirPrincipal, GSErrCode(GSHandle* lista, std::int32_t* numar))                  \
    X(InfoBaza, "GDBI", FirPrincipal, GSErrCode(API_DatabaseInfo* info))                                       \
    X(SchimbaBaza, "CDAT", FirPrincipal, GSErrCode(const API_DatabaseInfo* info))                              \
    X(SetarilePlansei, "GLAY", FirPrincipal, GSErrCode(API_LayoutInfo* info, const API_Guid* plansa))          \
    X(BazaNoua, "NDAT", FirPrincipal, GSErrCode(API_DatabaseInfo* info))                                      \
    X(PlansaNoua, "CRLY", FirPrincipal, GSErrCode(const API_LayoutInfo* info, const API_Guid* master))        \
    X(SchimbaSetarilePlansei, "CLAY", FirPrincipal,                                                            \
      GSErrCode(const API_LayoutInfo* info, const API_Guid* plansa))                                           \
    X(ScaraBazei, "GSCL", FirPrincipal, GSErrCode(double* scara))                                              \
    X(Desenul, "", FirPrincipal, GSErrCode(API_DrawingType* desen))                                           \
    X(LegaturaDesenului, "GDLN", FirPrincipal, GSErrCode(const API_Guid* desen, API_DrawingLinkInfo* legatura))

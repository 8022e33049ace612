#pragma once
// Saving the window in front as a file (with the options of a PDF or of a picture) or the project (as a template,
// as IFC with one of the project's IFC translators, or for an older host; never inside an undo step), the
// project's IFC translators, zooming the window to a box or to everything, the box a window shows (null: the
// window in front), the 3D projection read and set, the
// 3D window rebuilt, and an element's box in space.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Export.hpp) are
// included only where they are read, by the domain's wrappers (ApelExport.hpp) and the stand-in host.
#define KERVO_OPERATII_EXPORT(X)                                                                                \
    X(Salveaza, "SAVE", FirPrincipal,                                                                           \
      GSErrCode(const API_FileSavePars* fisier, const API_SavePars_Pdf* pdf, const API_SavePars_Picture* imagine,  \
                const API_SavePars_Ifc* ifc))                                                                   \
    X(TraducatoriiIfc, "", FirPrincipal, GSErrCode(API_ListaTraducatoriIfc* lista))                             \
    X(Zoom, "ZOOM", FirPrincipal, GSErrCode(const API_Box* cutie))                                             \
    X(CutiaVizibila, "GZOM", FirPrincipal, GSErrCode(API_Box* cutie, const API_WindowInfo* fereastra))         \
    X(CitesteProiectia3D, "GP3D", FirPrincipal, GSErrCode(API_3DProjectionInfo* proiectie))                   \
    X(SeteazaProiectia3D, "CP3D", FirPrincipal, GSErrCode(const API_3DProjectionInfo* proiectie))             \
    X(Reconstruieste3D, "RBLD", FirPrincipal, GSErrCode())                                                     \
    X(CutiaElementului, "CABO", FirPrincipal, GSErrCode(API_ElemTypeID tip, const API_Guid* guid, API_Box3D* cutie))

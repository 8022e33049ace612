#pragma once
// Project files and hotlinked modules: opening a project file, a hotlink node for a source file, and
// module elements placed from it.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Legaturi.hpp) are included
// only where they are read, by the domain's wrappers (ApelLegaturi.hpp) and the stand-in host.
#define KERVO_OPERATII_LEGATURI(X)                                                                              \
    X(DeschideFisierul, "OPEN", FirPrincipal, GSErrCode(const API_FileOpenPars* parametri))                     \
    X(InformatiiSursaLegata, "GHSI", FirPrincipal, GSErrCode(API_HotlinkNode* nod))                             \
    X(CreeazaNodLegat, "CHLN", FirPrincipal, GSErrCode(API_HotlinkNode* nod))                                   \
    X(CreeazaModululLegat, "", FirPrincipal, GSErrCode(API_HotlinkType* modul))

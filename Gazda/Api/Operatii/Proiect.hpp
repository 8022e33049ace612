#pragma once
// The open project and the application: their descriptions, the Project Info rows (creating and changing a row
// are model changes) and where the host's special folders are.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Proiect.hpp,
// InfoProiect.hpp, Legaturi.hpp) are included only where they are read, by the domain's wrappers (ApelProiect.hpp) and the
// stand-in host.
#define KERVO_OPERATII_PROIECT(X)                                                                               \
    X(InformatiiProiect, "PROJ", FirPrincipal, GSErrCode(API_ProjectInfo* info))                                \
    X(InformatiiAplicatie, "APPL", FirPrincipal, GSErrCode(API_ServerApplicationInfo* info))                    \
    X(CitesteRandurileInfo, "GATS", FirPrincipal, GSErrCode(API_FelRanduriInfo fel, API_RanduriInfo* randuri))  \
    X(CreeazaRindInfo, "CAAT", FirPrincipal, GSErrCode(const API_Guid* guid, const GS::UniString* eticheta))    \
    X(SchimbaRindInfo, "SAAT", FirPrincipal, GSErrCode(const GS::UniString* cheie,                              \
      const GS::UniString* valoare))                                                                            \
    X(DosarSpecial, "GSPF", FirPrincipal, GSErrCode(API_SpecFolderID fel, IO::Location* dosar))

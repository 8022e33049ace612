#pragma once
// The stories: their settings, and the story command: going to one, inserting one above or below it, and
// setting its height, name or level (all but going to one change the model, so they run inside an undo step).
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Etaje.hpp) are included
// only where they are read, by the domain's wrappers (ApelEtaje.hpp) and the stand-in host.
#define KERVO_OPERATII_ETAJE(X)                                                                                 \
    X(CitesteSetarileEtajelor, "GSTO", FirPrincipal, GSErrCode(API_StoryInfo* info))                            \
    X(ComandaEtajului, "CSTO", FirPrincipal, GSErrCode(const API_StoryCmdType* comanda))

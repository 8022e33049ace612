#pragma once
// The host's environment flag for automatic zones: read, and set (outside undo steps too: it is not part of the
// model). While it is on, the host gives each new zone its name and number from the Zone tool's own text, not
// from the record; zone makers switch it off for their creation.
// Part of the one list (Operatii.hpp), with no include.
#define KERVO_OPERATII_INDICATORI_MEDIU(X)                                                                      \
    X(CitesteIndicatorulZonelor, "GATF", FirPrincipal, GSErrCode(bool* pornit))                                 \
    X(SchimbaIndicatorulZonelor, "CATF", FirPrincipal, GSErrCode(bool pornit))

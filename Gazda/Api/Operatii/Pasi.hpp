#pragma once
// Undo steps: the only place where the model changes.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (UndoPas.hpp,
// GS/UniString.hpp) are included only where they are read, by the domain's wrappers (ApelPasi.hpp) and the stand-in
// host.
#define KERVO_OPERATII_PASI(X)                                                                                  \
    X(RuleazaPasAnulabil, "", FirPrincipal, GSErrCode(const GS::UniString* nume, APIUndoBodyProc* corp,         \
      void* date))

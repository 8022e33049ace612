#pragma once
// The toolbox: the active tool, its settings dialog, which returns when the user closed it, and a change of
// a tool's default element: the fields `masca` marks (first byte 255) are taken from `element`, whose
// header.typeID names the tool, and the memo's parts when one is given (inside an undo step).
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Unelte.hpp) are included
// only where they are read, by the domain's wrappers (ApelUnelte.hpp) and the stand-in host.
#define KERVO_OPERATII_UNELTE(X)                                                                                \
    X(ActiveazaUnealta, "STBX", FirPrincipal, GSErrCode(const API_ToolBoxItem* unealta))                        \
    X(DialogulSetarilorUneltei, "SETD", FirPrincipal, GSErrCode(const API_ToolBoxItem* unealta))                \
    X(SchimbaImplicitulUneltei, "", FirPrincipal, GSErrCode(const API_Element* element,                        \
      const API_ElementMemo* memo, const API_Element* masca))

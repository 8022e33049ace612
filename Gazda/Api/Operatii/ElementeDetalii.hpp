#pragma once
// The whole element and what the host tells of it beside: its memo parts by mask (a text's style runs given
// back by a routine of their own), its ID text,
// the zones around a door or window, the selection's marquee, and the size of a host block.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Element.hpp,
// ElementMemo.hpp, Marchiza.hpp) are included only where they are read, by the domain's wrappers
// (ApelElementeDetalii.hpp) and the stand-in host.
#define KERVO_OPERATII_ELEMENTE_DETALII(X)                                                                      \
    X(CitesteElementul, "", FirPrincipal, GSErrCode(API_Element* element))                                      \
    X(CitesteMemo, "", FirPrincipal, GSErrCode(const API_Guid* guid, API_ElementMemo* memo,                     \
      std::uint64_t masca))                                                                                     \
    X(ElibereazaMemo, "", FirPrincipal, GSErrCode(API_ElementMemo* memo))                                       \
    X(ElibereazaParagrafele, "", FirPrincipal, GSErrCode(GSHandle* paragrafe))                                  \
    X(MarimeaBlocului, "", OricareFir, GSErrCode(GSHandle maner, std::size_t* marime))                          \
    X(IdElementului, "GEIS", FirPrincipal, GSErrCode(const API_Guid* guid, GS::UniString* id))                  \
    X(ZoneleDeschiderii, "", FirPrincipal, GSErrCode(const API_Guid* guid, API_RoomRelation* relatie))          \
    X(MarchizaSelectiei, "", FirPrincipal, GSErrCode(API_MarqueeInfo* marchiza))

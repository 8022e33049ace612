#pragma once
// Changing the model's elements: a tool's default element, a new element, a change by mask, a deletion and an
// edit in place. Every one of them changes the model, so it runs only inside an undo step.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Element.hpp,
// ElementMemo.hpp, Selectie.hpp, Modificari.hpp) are included only where they are read, by the domain's
// wrappers (ApelModificari.hpp) and the stand-in host.
//
// ElementImplicit: the caller sets header.typeID; the host fills the record with its tool's current settings
//   and, when `memo` is given, the memo with host blocks the caller releases (ElibereazaMemo).
// CreeazaElementul: makes the element the record (and memo, or null) describes, on the record's story; the new
//   GUID is written into header.guid.
// ElementImplicitCuSubelemente, CreeazaElementulCuSubelemente: the same for a kind made with parts of its own
//   (a section's or elevation's marker): each sub-element's record is filled, or taken, beside the element's.
// SchimbaElementul: changes the element of header.guid: the fields marked in `masca` (first byte 255) are taken
//   from `element`, and with a memo the memo's parts named by `masca_memo`; `refacere` lets the host delete and
//   remake the element when the change needs it.
// SchimbaElementele: changes every listed element the same way: the fields marked in `masca` taken from
//   `element`, whose type must be theirs; all or none. The host refuses a list that holds an element of a
//   hotlinked module, or, while group suspension is off, an element of a group (Operatii/Grupuri.hpp).
// StergeElementele: deletes the listed elements, all or none.
// RezolvaScara: the stair solver: fits the memo's baseline to the record's rules (it may change the baseline's
//   points); *raspuns becomes 1 when it made the line fit, 0 when it gave up.
// EditeazaElementele: moves, turns or mirrors the listed elements (selection records, API_Neig: Selectie.hpp)
//   as the edit record (Modificari.hpp) says, with what stands in them or belongs to them, or makes so
//   transformed copies of them and writes each copy's GUID into its record; all or none.
// ComandaPeElemente: an element tool command on the listed elements, by its code: 'OBA0' sends each to the
//   back of its story's drawing order, 'OFR1' brings each forward one step (refused at the top of the order).
// TaieElementele: trims the listed elements to the element `cu` as the trim kind says (Modificari.hpp): walls
//   to a roof, so that each fills up to the roof's planes and no higher; all or none.
#define KERVO_OPERATII_MODIFICARI(X)                                                                            \
    X(ElementImplicit, "", FirPrincipal, GSErrCode(API_Element* element, API_ElementMemo* memo))                \
    X(CreeazaElementul, "", FirPrincipal, GSErrCode(API_Element* element, const API_ElementMemo* memo))         \
    X(SchimbaElementul, "", FirPrincipal, GSErrCode(API_Element* element, const API_Element* masca,             \
      const API_ElementMemo* memo, std::uint64_t masca_memo, bool refacere))                                    \
    X(ElementImplicitCuSubelemente, "", FirPrincipal, GSErrCode(API_Element* element, API_ElementMemo* memo,   \
      API_SubElement* subelemente, std::int32_t numar))                                                         \
    X(CreeazaElementulCuSubelemente, "", FirPrincipal, GSErrCode(API_Element* element,                          \
      const API_ElementMemo* memo, const API_SubElement* subelemente, std::int32_t numar))                      \
    X(StergeElementele, "", FirPrincipal, GSErrCode(const API_Guid* guiduri, std::int32_t numar))             \
    X(SchimbaElementele, "", FirPrincipal, GSErrCode(const API_Guid* guiduri, std::int32_t numar,             \
      API_Element* element, const API_Element* masca))                                                          \
    X(EditeazaElementele, "", FirPrincipal, GSErrCode(API_Neig* elemente, std::int32_t numar,                 \
      const API_EditPars* editare))                                                                             \
    X(TaieElementele, "", FirPrincipal, GSErrCode(const API_Guid* elemente, std::int32_t numar,               \
      const API_Guid* cu, GSType fel))                                                                       \
    X(ComandaPeElemente, "", FirPrincipal, GSErrCode(const API_Guid* elemente, std::int32_t numar,            \
      GSType comanda))                                                                                          \
    X(RezolvaScara, "SSTR", FirPrincipal, GSErrCode(API_Element* element, API_ElementMemo* memo,              \
      std::int32_t* raspuns))

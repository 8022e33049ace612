#pragma once
// Add-on objects: named blocks of bytes an add-on keeps in the project, saved with it and brought back when it opens.
// Each add-on sees its own objects only; names are unique among them, compared as written. Making, changing and
// deleting one are model changes: refused outside an undo step, and taken back and brought again by Undo and Redo
// with the rest of the step. In a Teamwork project, an object is changed or deleted only while this member holds it
// (kNerezervat otherwise): one made here is held, another is reserved first.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Tipuri.hpp,
// GS/UniString.hpp, Elemente.hpp) are included only where they are read, by the domain's wrappers
// (ApelObiecteAddOn.hpp) and the stand-in host.
//
// CreeazaObiectAddOn: a new object named `nume` holding the bytes of `continut` (null: none); *guid becomes its
//   GUID. kNumeFolosit when the add-on has an object of that name.
// ContinutObiectAddOn: the object's name and, unless `continut` is null, its bytes in a new host block that the
//   caller releases (ElibereazaManer). kIdGresit for a GUID that is none of the add-on's objects.
// SchimbaObiectAddOn: the object's name (null: kept) and bytes (null: kept) replaced.
// StergeObiectAddOn: the object removed.
// RezervaObiectAddOn: in a Teamwork project, reserves the object for this member, having first received its newest
//   version from the team; the reservation lasts until released and no Undo takes it back. NoError when this member
//   holds it now, and in a project that is no Teamwork one, where nothing is reserved; kNerezervat when another member
//   holds it, *membru (unless null) becoming that member's name as the team lists it.
// ListaObiectelorAddOn: *guiduri becomes a new host block of the add-on's objects' GUIDs (API_Guid each, in the
//   order they were made; null when there is none), which the caller releases, and *numar their count.
#define KERVO_OPERATII_OBIECTE_ADDON(X)                                                                              \
    X(CreeazaObiectAddOn, "", FirPrincipal, GSErrCode(const GS::UniString* nume, GSHandle continut, API_Guid* guid)) \
    X(ContinutObiectAddOn, "", FirPrincipal,                                                                         \
      GSErrCode(const API_Guid* guid, GS::UniString* nume, GSHandle* continut))                                      \
    X(SchimbaObiectAddOn, "", FirPrincipal,                                                                          \
      GSErrCode(const API_Guid* guid, const GS::UniString* nume, GSHandle continut))                                 \
    X(StergeObiectAddOn, "", FirPrincipal, GSErrCode(const API_Guid* guid))                                         \
    X(RezervaObiectAddOn, "", FirPrincipal, GSErrCode(const API_Guid* guid, GS::UniString* membru))                 \
    X(ListaObiectelorAddOn, "", FirPrincipal, GSErrCode(GSHandle* guiduri, std::int32_t* numar))

#pragma once
// The loaded library parts: their number, one part by index, a search by unique id or name, the A and B sizes
// and additional parameters of one part, and a part's file location: its path, and its release. And the
// project's libraries: the list the host loads, a new list, and a reload.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Biblioteca.hpp) are
// included only where they are read, by the domain's wrappers (ApelBiblioteca.hpp) and the stand-in host.
//
// CautaObiectulBibliotecii: by `ownUnID` when it is not empty, else by `docu_UName`; `cu_avertisment` would let
// the host show a warning for a missing part, `primul` takes the first of parts of the same name.
// ParametriiObiectului: the part's default sizes A and B, and its parameter list (API_AddParType, A and B among
// them as lengths) in a block the caller releases (ElibereazaManer) or hands to a new element's memo.
// CaleaLocatiei: the full path of a file location, as the host's file layer converts it; it may fail, and then
// `cale` is left as it was.
// CitesteObiectulBibliotecii answers kDefinitieLipsa for a part no loaded library gives, its record filled.
// SchimbaBibliotecile: the list's local libraries replace the project's; the others stay as the host has them.
// Neither it nor the reload is an undo step's change. ReincarcaBibliotecile reads every library again and
// works out which parts are missing.
#define KERVO_OPERATII_BIBLIOTECA(X)                                                                            \
    X(NumarulObiectelorBibliotecii, "", FirPrincipal, GSErrCode(std::int32_t* numar))                          \
    X(CitesteObiectulBibliotecii, "", FirPrincipal, GSErrCode(API_LibPart* obiect))                             \
    X(CautaObiectulBibliotecii, "", FirPrincipal, GSErrCode(API_LibPart* obiect, bool cu_avertisment,          \
      bool primul))                                                                                             \
    X(ParametriiObiectului, "", FirPrincipal, GSErrCode(std::int32_t index, double* a, double* b,              \
      std::int32_t* numar_parametri, GSHandle* parametri))                                                      \
    X(CaleaLocatiei, "", FirPrincipal, GSErrCode(const IO::Location* locatie, GS::UniString* cale))            \
    X(ElibereazaLocatia, "", FirPrincipal, GSErrCode(IO::Location* locatie))                                  \
    X(BibliotecileIncarcate, "GLIB", FirPrincipal, GSErrCode(std::vector<API_LibraryInfo>* biblioteci))         \
    X(SchimbaBibliotecile, "SLIB", FirPrincipal, GSErrCode(const std::vector<API_LibraryInfo>* biblioteci))     \
    X(ReincarcaBibliotecile, "CLIB", FirPrincipal, GSErrCode())

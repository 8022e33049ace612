#pragma once
// Element groups: whether the host's group suspension is on, and its toggle. With suspension on, an element of a
// group is changed on its own; with it off, a change reaches the whole group, so the host refuses to change a
// list of elements by one record when a grouped element is among them. The state is the host's environment: it
// is no part of the model and no undo step takes it back.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Elemente.hpp) are
// included only where they are read, by the domain's wrappers (ApelGrupuri.hpp) and the stand-in host.
//
// GrupurileSuspendate: *suspendate becomes whether suspension is on.
// ComutaSuspendarea: the host's command that turns suspension on when it is off and off when it is on; it takes
//   a list of elements, which this use leaves empty (null, 0).
#define KERVO_OPERATII_GRUPURI(X)                                                                               \
    X(GrupurileSuspendate, "ISSG", FirPrincipal, GSErrCode(bool* suspendate))                                   \
    X(ComutaSuspendarea, "SUSP", FirPrincipal, GSErrCode(const API_Guid* elemente, std::int32_t numar))

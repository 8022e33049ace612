#pragma once
// The one way the room operations hand a new zone to the host. Main thread, inside the batch's undo step.
#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"

namespace modelare {

// Creates the zone of the filled record and memo on story `etaj`: the host's environment flag for automatic
// zones off for the call, the story made current for a zone from a point (`dupa_punct`) when it is not, the
// host's "No closed polygon" warning answered; flag and story put back as they were on every path.
// `fara_contur` tells whether the warning was answered: the result is then kPoligonGresit even when the host
// answered 0, and a zone the host made all the same is deleted again. Else the host's code.
GSErrCode CreeazaZonaPazita(API_Element& zona, API_ElementMemo& memo, short etaj, bool dupa_punct, bool& fara_contur);

// Keeps only the library-part parameters of a tool's default memo: a new zone goes without a polygon of the
// tool's.
void PastreazaParametriiMemoului(API_ElementMemo& memo);

}  // namespace modelare

#pragma once
// What the copy, multiply, mirror and rotate operations share: one host edit over the listed elements, and the
// sentence that sums them up by kind. Main thread.
#include <string>
#include <vector>

#include "Api/Elemente.hpp"
#include "Api/Modificari.hpp"

namespace modelare {

// The host's edit `editare` on the elements' selection records (an element whose record the host does not make
// is left out). After an edit that made copies, each copy's GUID, in the list's order, is appended to `noi` when
// given. The host's code.
GSErrCode TransformaElementele(const std::vector<API_Elem_Head>& elemente, const API_EditPars& editare,
                               std::vector<API_Guid>* noi);

// "2 pereți, 1 uși": the count of each plural noun, the nouns in the byte order of their text.
std::string RezumaFelurileElementelor(const std::vector<API_Elem_Head>& elemente);

// A zeroed edit record of one kind with its two points in the plan; the origin stays at 0.
API_EditPars EditareaDin(API_EditCmdID fel, bool pe_loc, double x1, double y1, double x2, double y2);

}  // namespace modelare

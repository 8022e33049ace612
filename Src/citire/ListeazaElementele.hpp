#pragma once
// The elements of one host element type. Main thread.
#include <vector>

#include "Api/Elemente.hpp"

namespace citire {

// With `doar_selectia`, those of `lista` whose header the host gives and whose type matches (always true);
// otherwise every element of the type that the host lists (false when it refuses).
bool ListeazaElementeleDeTip(API_ElemTypeID tip, bool doar_selectia, const std::vector<API_Guid>& lista,
                             std::vector<API_Guid>& gasite);

}  // namespace citire

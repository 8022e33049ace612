#pragma once
// The elements of one host element type. Main thread.
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/Elemente.hpp"

namespace citire {

// With `doar_selectia`, those of `lista` whose header the host gives and whose type matches (always true);
// otherwise every element of the type that the host lists (false when it refuses).
bool ListeazaElementeleDeTip(API_ElemTypeID tip, bool doar_selectia, const std::vector<API_Guid>& lista,
                             std::vector<API_Guid>& gasite);

// Each element of the type that the host lists and whose header it gives, in the host's order, handed to `f`
// as its header; false when the host refuses the list.
template <typename F>
bool PentruFiecareAntetDeTip(API_ElemTypeID tip, F&& f) {
    std::vector<API_Guid> guiduri;
    if (!ListeazaElementeleDeTip(tip, false, {}, guiduri)) return false;
    for (const API_Guid& guid : guiduri) {
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) == NoError) f(antet);
    }
    return true;
}

}  // namespace citire

#pragma once
// The elements of one host element type, listed by the host and each read back: the walk every subsystem makes
// over the model's elements. Main thread.
#include <type_traits>
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/Element.hpp"
#include "Api/Elemente.hpp"

namespace citire {

// With `doar_selectia`, those of `lista` whose header the host gives and whose type matches (always true);
// otherwise every element of the type that the host lists (false when it refuses).
bool ListeazaElementeleDeTip(API_ElemTypeID tip, bool doar_selectia, const std::vector<API_Guid>& lista,
                             std::vector<API_Guid>& gasite);

namespace detaliu {
// `f(x)`, and whether the walk goes on: what `f` answers when it answers a bool, else always.
template <typename F, typename T>
bool Continua(F& f, T& x) {
    if constexpr (std::is_same_v<std::invoke_result_t<F&, T&>, bool>) {
        return f(x);
    } else {
        f(x);
        return true;
    }
}
}  // namespace detaliu

// Each element of the type that the host lists and whose header it gives, in the host's order, handed to `f`
// as its header; an `f` that answers a bool stops the walk with false. False when the host refuses the list.
template <typename F>
bool PentruFiecareAntetDeTip(API_ElemTypeID tip, F&& f) {
    std::vector<API_Guid> guiduri;
    if (!ListeazaElementeleDeTip(tip, false, {}, guiduri)) return false;
    for (const API_Guid& guid : guiduri) {
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) == NoError && !detaliu::Continua(f, antet)) break;
    }
    return true;
}

// The same walk with each element read whole (its record, as CitesteElementul gives it) instead of its header.
template <typename F>
bool PentruFiecareElementDeTip(API_ElemTypeID tip, F&& f) {
    std::vector<API_Guid> guiduri;
    if (!ListeazaElementeleDeTip(tip, false, {}, guiduri)) return false;
    for (const API_Guid& guid : guiduri) {
        API_Element element{};
        element.header.guid = guid;
        if (api::CitesteElementul(&element) == NoError && !detaliu::Continua(f, element)) break;
    }
    return true;
}

}  // namespace citire

#pragma once
// Reading one element whole, and its memo held for one scope. Main thread.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Api/ApelMemorie.hpp"
#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"

namespace citire {

// The element by GUID; false when the host does not give it.
bool CitesteElementul(const API_Guid& guid, API_Element& element);

// The element's memo for the parts of `masca`, released on every path when it goes.
class MemoElement {
public:
    MemoElement(const API_Guid& guid, std::uint64_t masca);
    ~MemoElement();
    MemoElement(const MemoElement&) = delete;
    MemoElement& operator=(const MemoElement&) = delete;

    bool Citit() const { return citit_; }
    const API_ElementMemo& operator*() const { return memo_; }
    const API_ElementMemo* operator->() const { return &memo_; }

private:
    API_ElementMemo memo_;
    bool citit_ = false;
};

// How many records a host block holds (its size divided by the record's); 0 for no block.
using api::NumarInBloc;

template <typename T>
const T* Inregistrari(GSHandle bloc) {
    return bloc == nullptr ? nullptr : reinterpret_cast<const T*>(*bloc);
}

// The coordinates of a memo list numbered from 1: how many points it holds beside entry 0.
std::size_t PuncteInBloc(GSHandle coordonate);

}  // namespace citire

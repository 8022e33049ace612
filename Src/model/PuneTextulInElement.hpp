#pragma once
// A UTF-8 text put into a text element, or a text label, that is being built: the memo's words replaced, the
// element's line count set, and the text kept as it is written (one style, no wrapping). Main thread.
#include <string_view>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"

namespace modelare {

// `element` is a text's record (its text part) or a label's (the text part of the label); the memo is the one
// that goes to the element's creation, which owns the new words from then on. Nothing else of the record is
// touched: place, letter height, angle, anchor, font and pen stay the caller's or the tool's.
void PuneTextulInElement(API_ElementMemo& memo, std::string_view text, API_Element& element);

}  // namespace modelare

#pragma once
// A favourite: settings of a tool kept under a name, unique across the tools ignoring case, as the element
// record they make with its memo.
#include <optional>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "Api/GS/UniString.hpp"

struct API_Favorite {
    GS::UniString name;
    API_Element element;  // header.typeID names the tool
    // Present when the host is to fill it (a favourite read) or take it (a favourite made); absent, the host
    // leaves the memo's parts out. What the host fills is the caller's to release (ElibereazaMemo).
    std::optional<API_ElementMemo> memo;
};

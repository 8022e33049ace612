#pragma once
// A tool of the host by the key the assistant names it with, and the element type it makes. One vocabulary for
// every table of tools (the toolbox, the tools' defaults, the favourites): a key that stands in two of them names
// the same element type in both.
#include <string_view>

#include "Api/Elemente.hpp"

namespace setari {

struct UnealtaCunoscuta {
    std::string_view cheie;
    API_ElemTypeID tip;
    std::string_view eticheta = {};  // the tool's name for the user, where a table gives one
};

}  // namespace setari

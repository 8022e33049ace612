#pragma once
// A name as the add-on's texts quote it: between the Romanian quotation marks.
#include <string>
#include <string_view>

namespace setari {

// "„" + text + "”"; the text is neither changed nor escaped.
std::string CiteazaText(std::string_view text);

}  // namespace setari

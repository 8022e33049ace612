#pragma once
// The one saved view a request names, by `id` (its GUID as text, which wins) or by `vedere` (its name, ignoring
// case). Main thread.
#include <string>

#include "Api/Navigator.hpp"

namespace setari {

// "" and the view's item (map number 2), or why none: no key, no such view, several of that name.
std::string GasesteVedereaDinViewMap(const std::string& id, const std::string& vedere, API_NavigatorItem& item);

}  // namespace setari

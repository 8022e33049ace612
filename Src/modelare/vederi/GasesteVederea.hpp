#pragma once
// The view an operation names in its `vedere`: a navigator item's id (its GUID text, sought in the Project Map,
// then the View Map), or {tip, etaj | nume}; and the label the operations speak of it by. Main thread; reads the
// navigator anew each call and changes nothing.
#include <string>

#include <rapidjson/document.h>

#include "Api/Navigator.hpp"

namespace modelare {

// "" and the one item that matches in `item`; else the Romanian reason (none, or more than one).
std::string GasesteVederea(const rapidjson::Value& operatie, API_NavigatorItem& item);

// Its id, a blank and its name; its name alone when it has no id.
std::string ScrieNumeleVederii(const API_NavigatorItem& item);

}  // namespace modelare

#pragma once
// The view an operation names in its `vedere`: a navigator item's id (its GUID text, sought in the Project Map,
// then the View Map), or {tip, etaj | nume}, read with the operation's other members and sought after them; and
// the label the operations speak of it by. Main thread; reads the navigator anew each search and changes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "Api/Navigator.hpp"

namespace modelare {

// What `vedere` names, read before the navigator is asked: an id, or a kind with a story or a name.
struct CerereVedere {
    std::string id;
    std::string tip;
    std::string nume;
    std::optional<std::int32_t> etaj;
};

// `vedere` into `cerere`: "" or the refusal (missing, of another form, a name with hidden characters).
std::string CitesteCerereaVederii(const rapidjson::Value& operatie, CerereVedere& cerere);

// "" and the one item that matches in `item`; else the Romanian reason (none, or more than one).
std::string GasesteVederea(const CerereVedere& cerere, API_NavigatorItem& item);

// Its id, a blank and its name; its name alone when it has no id.
std::string ScrieNumeleVederii(const API_NavigatorItem& item);

}  // namespace modelare

#pragma once
// The table operation "eticheta": a label on an existing element, from the Label tool's settings: its own
// words or the tool's content, where it is told or where the host puts it. Main thread.
#include <string>

#include <rapidjson/document.h>

#include "Api/Element.hpp"

namespace modelare {

struct CerereDeEticheta {
    API_Elem_Head etichetat;  // the labelled element's header, as the host gives it
    std::string text;         // may be empty: the tool's content
    API_Coord punct;          // metres
    bool cu_punct = false;
    double marime = 0.0;      // mm on paper; 0 keeps the tool's
};

std::string CitesteCerereaDeEticheta(const rapidjson::Value& operatie, CerereDeEticheta& cerere);

}  // namespace modelare

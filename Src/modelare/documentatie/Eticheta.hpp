#pragma once
// The table operation "eticheta": a label on an existing element, from the Label tool's settings: its own
// words or the tool's content, where it is told or where the host puts it. Main thread.
#include <string>

#include <rapidjson/document.h>

#include "Api/Element.hpp"

namespace modelare {

struct CerereDeEticheta {
    std::string guid;         // the labelled element as named
    API_Elem_Head etichetat;  // and its header, as the host gives it
    std::string text;         // may be empty: the tool's content
    API_Coord punct;          // metres
    bool cu_punct = false;
    double marime = 0.0;      // mm on paper; 0 keeps the tool's
    std::string refuz;        // the first refusal of the text, its size or its point, told once the element is found
};

// Reads every member before the host is asked for the element: "" or the refusal of `guid`, the others' kept in
// `refuz`.
std::string CitesteCerereaDeEticheta(const rapidjson::Value& operatie, CerereDeEticheta& cerere);
// Looks the element up: "" or its refusal, else the one kept.
std::string RezolvaEticheta(CerereDeEticheta& cerere);

}  // namespace modelare

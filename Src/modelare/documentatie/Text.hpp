#pragma once
// The table operation "text": one free text on a story plan, from the Text tool's settings. Main thread.
#include <string>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"

namespace modelare {

struct CerereDeText {
    std::string text;  // lines part at line feeds, no carriage returns
    API_Coord punct;   // metres, the story plan's coordinates
    double marime = 0.0;  // letter height, mm on paper; 0 keeps the tool's
    double unghi = 0.0;   // degrees
    citire::NumarDeEtaj etaj_cerut;  // the story as given
    short etaj = 0;                  // and as the project has it
};

// Every key read and checked, in order; "" or the first refusal.
std::string CitesteCerereaDeText(const rapidjson::Value& operatie, CerereDeText& cerere);
// The story looked up in the project: "" or its refusal.
std::string RezolvaText(CerereDeText& cerere);

}  // namespace modelare

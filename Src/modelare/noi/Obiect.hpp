#pragma once
// A new library object or lamp on a story ("obiect"). Main thread.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "Api/Tipuri.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// What an "obiect" operation says, read whole before the host is asked for the part and the story.
struct CerereDeObiect {
    std::string obiect;  // the part's id or name; "" when not given
    bool clic = false;   // only for the JSON value true: the user clicks the place
    std::string ancora;  // colt, centru or spate; the middle when the user clicks, else the insertion point
    double x = 0.0, y = 0.0;  // metres; not read when the user clicks
    double rotire = 0.0;      // degrees
    double latime = 0.0, adancime = 0.0;  // metres; 0 keeps the part's own
    bool are_nivel = false;
    double nivel = 0.0;       // above the story, metres
    citire::NumarDeEtaj etaj;
    std::string refuz;  // the first refusal after the part's name, told once the part is found
};

// "" or the refusal of the part's name; the other members' first refusal goes in `refuz`.
std::string CitesteCerereaDeObiect(const rapidjson::Value& intrare, CerereDeObiect& cerere);

std::string PregatesteObiect(const rapidjson::Value& intrare, Operatie& operatie);

// The host's code of the creation; 0 puts the new element's GUID in the operation (and, when the part's origin
// is not at its corner and the object had to be moved to stand where it was asked, the warning).
GSErrCode CreeazaObiectul(Operatie& operatie);
// The same, "" when made, else the host's refusal in words.
std::string ExecutaObiect(Operatie& operatie);

// The point of an object of width W and depth D that its anchor names ("colt", "centru", "spate"), in the
// object's own axes (x along its width, y along its depth, origin at its insertion corner).
API_Coord PunctulAncorei(std::string_view ancora, double latime, double adancime);

}  // namespace modelare

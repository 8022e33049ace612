#pragma once
// The table operation "perete_cortina": one curtain wall along an open polyline of plan points, from the Curtain
// Wall tool's settings, with a height and a regular grid (mullions along it, transoms up it) when asked. When the
// host refuses the grid, a second attempt keeps the tool's grid and says so. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// The operation's keys once read and checked; the sizes are 0 when not given.
struct ParametriPereteCortina {
    std::vector<API_Coord> puncte;  // metres, in drawing order, never closed
    double inaltime = 0.0;
    double modul = 0.0;  // between mullions, along the wall
    double rand = 0.0;   // between transoms, up the wall
    citire::NumarDeEtaj etaj_cerut;  // the story as given
    short etaj = 0;                  // and as the project has it
};

// Reads and checks what the operation says, the story as given; "" when valid, else the first refusal.
std::string CitestePereteCortina(const rapidjson::Value& operatie, ParametriPereteCortina& p);
// The story looked up in the project: "" or its refusal.
std::string RezolvaPereteCortina(ParametriPereteCortina& p);

// Checks the operation and writes its sentence and story; changes nothing.
std::string DescriePereteCortina(const rapidjson::Value& operatie, Schimbare& schimbare);

// Makes the curtain wall and lists it in `noi`; at most two attempts, the second without the grid.
std::string ExecutaPereteCortina(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

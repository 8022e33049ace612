#pragma once
// The table operation "pereti": straight walls along a list of plan points, an open polyline (one wall per
// segment) or a closed contour (one wall per side, the last back to the first), from the Wall tool's settings.
// Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// The operation's keys once read and checked.
struct ParametriPereti {
    std::vector<API_Coord> puncte;  // metres, in drawing order
    bool inchis = false;
    std::string aliniere;           // interior, exterior, ax (contour); ax, stanga, dreapta (polyline)
    double grosime = 0.0;           // metres; 0 when not given
    double inaltime = 0.0;          // metres; 0 when not given
    std::string compozit;           // empty when not given
    std::string material;           // empty when not given
    citire::NumarDeEtaj etaj_cerut;  // the story as given
    short etaj = 0;                  // and as the project has it
};

// Reads and checks what the operation says; "" when valid, else the first refusal.
std::string CitestePereti(const rapidjson::Value& operatie, ParametriPereti& p);
// Looks the structure or material and the story up in the project, the sides' lengths checked between them, as
// the operation has always told them; "" or the first refusal.
std::string RezolvaPereti(ParametriPereti& p);

// Checks the operation and writes its sentence and story; changes nothing.
std::string DescriePereti(const rapidjson::Value& operatie, Schimbare& schimbare);

// Makes the walls in order and lists them in `noi`; a refused wall does not stop the others.
std::string ExecutaPereti(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

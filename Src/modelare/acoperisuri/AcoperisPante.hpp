#pragma once
// The table operation "acoperis_pante": a new multi-plane roof over a contour drawn in the plan, one slope and
// one eave for every edge, with courtyards and at once the edge requests of `laturi` and `frontoane`, from the
// Roof tool's settings. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/acoperisuri/Laturi.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

struct ParametriAcoperisPante {
    std::vector<API_Coord> contur;               // `puncte`, in the order given
    std::vector<std::vector<API_Coord>> curti;   // `goluri`, in the order given
    std::vector<CerereLatura> cereri;            // `laturi`, then `frontoane`
    double panta = 30.0;                         // degrees
    double streasina = 0.5;                      // metres
    double nivel = 0.0;                          // metres above the story, when `cu_nivel`
    bool cu_nivel = false;
    citire::NumarDeEtaj etaj_cerut;  // the story as given
    short etaj = 0;                  // and as the project has it
};

// Reads and checks what the operation says, the story as given; "" when valid, else the first refusal.
std::string CitesteAcoperisPante(const rapidjson::Value& operatie, ParametriAcoperisPante& p);
// The story looked up in the project: "" or its refusal.
std::string RezolvaAcoperisPante(ParametriAcoperisPante& p);

// Checks the operation and writes its sentence and story; changes nothing.
std::string DescrieAcoperisPante(const rapidjson::Value& operatie, Schimbare& schimbare);

// Makes the roof and applies its edge requests; a failure of those leaves the roof made, with a warning.
std::string ExecutaAcoperisPante(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

#pragma once
// The table operation "acoperis_modifica": the edges of an existing multi-plane roof made gables or given their
// own slope or eave, or every edge one new slope; the walls under new gables follow the roof. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/acoperisuri/Laturi.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// What the operation says, read before the host is asked for the roof.
struct CerereAcoperisModifica {
    bool are_panta = false;
    double panta = 0.0;           // every edge's new slope, degrees
    std::string guid;             // the roof, as named; "" for the story's one multi-plane roof
    citire::NumarDeEtaj etaj;     // that story, as given
    std::string refuz;            // the slope's or the name's refusal, told after the lists of edges
    LaturiCerute laturi;
};

struct ParametriAcoperisModifica {
    API_Guid acoperis;
    std::vector<CerereLatura> cereri;  // the common slope's four sides first, then `laturi` and `frontoane`
};

// Reads every key, none looked up.
CerereAcoperisModifica CitesteAcoperisModifica(const rapidjson::Value& operatie);
// Finds the roof and checks the request against it: "" and `p` when valid, else the first refusal.
std::string RezolvaAcoperisModifica(const CerereAcoperisModifica& cerere, ParametriAcoperisModifica& p);

// Checks the operation and writes its sentence and story; changes nothing.
std::string DescrieAcoperisModifica(const rapidjson::Value& operatie, Schimbare& schimbare);

// Applies the requests to the roof and lists it in `noi`.
std::string ExecutaAcoperisModifica(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

#pragma once
// The table operation "acoperis_modifica": the edges of an existing multi-plane roof made gables or given their
// own slope or eave, or every edge one new slope; the walls under new gables follow the roof. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "modelare/acoperisuri/Laturi.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

struct ParametriAcoperisModifica {
    API_Guid acoperis;
    std::vector<CerereLatura> cereri;  // the common slope's four sides first, then `laturi` and `frontoane`
};

// Reads and checks every key and finds the roof; "" when valid, else the first refusal.
std::string CitesteAcoperisModifica(const rapidjson::Value& operatie, ParametriAcoperisModifica& p);

// Checks the operation and writes its sentence and story; changes nothing.
std::string DescrieAcoperisModifica(const rapidjson::Value& operatie, Schimbare& schimbare);

// Applies the requests to the roof and lists it in `noi`.
std::string ExecutaAcoperisModifica(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

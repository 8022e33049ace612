#pragma once
// The table operation "copiaza": copies of the listed elements, in the plan by a displacement (one host edit) or
// onto other stories, where each is made again from its own data, walls first, then the doors and windows of the
// copied walls. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Elemente.hpp"
#include "model/CitesteListaElemente.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// What a copy says, read before the host is asked for the elements and the stories.
struct CerereCopiaza {
    ElementeNumite elemente;
    double dx = 0.0, dy = 0.0;        // metres
    bool pas_gresit = false;          // refused once the elements are found
    std::vector<std::int64_t> etaje;  // the stories as given, those before a malformed entry
    std::string refuz_etaje;          // that entry's refusal, told once the stories before it are found
};

struct ParametriCopiaza {
    std::vector<API_Elem_Head> elemente;
    double dx = 0.0, dy = 0.0;  // metres
    std::vector<short> etaje;   // in the given order, repeats kept
};

// Reads every key, none looked up.
CerereCopiaza CitesteCopiaza(const rapidjson::Value& operatie);
// Looks the elements and the stories up: "" and `p` when valid, else the first refusal: the elements', the step's,
// a story's, a malformed story's, none asked.
std::string RezolvaCopiaza(const CerereCopiaza& cerere, ParametriCopiaza& p);

std::string DescrieCopiaza(const rapidjson::Value& operatie, Schimbare& schimbare);

// Lists the copies in `noi`; on other stories, what it skipped or the host refused goes into `atentie`.
std::string ExecutaCopiaza(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

#pragma once
// The table operation "copiaza": copies of the listed elements, in the plan by a displacement (one host edit) or
// onto other stories, where each is made again from its own data, walls first, then the doors and windows of the
// copied walls. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Elemente.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

struct ParametriCopiaza {
    std::vector<API_Elem_Head> elemente;
    double dx = 0.0, dy = 0.0;  // metres
    std::vector<short> etaje;   // in the given order, repeats kept
};

// Reads and checks every key; "" when valid, else the first refusal.
std::string CitesteCopiaza(const rapidjson::Value& operatie, ParametriCopiaza& p);

std::string DescrieCopiaza(const rapidjson::Value& operatie, Schimbare& schimbare);

// Lists the copies in `noi`; on other stories, what it skipped or the host refused goes into `atentie`.
std::string ExecutaCopiaza(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

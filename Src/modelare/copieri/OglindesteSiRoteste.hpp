#pragma once
// The table operations "oglindeste" and "roteste": the listed elements mirrored about an axis or turned about a
// centre, in place or (`copie`) as transformed copies beside them, by one host edit. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "Api/Elemente.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

struct ParametriOglindeste {
    std::vector<API_Elem_Head> elemente;
    std::vector<API_Coord> axa;  // its first two points count
    bool copie = false;
};

struct ParametriRoteste {
    std::vector<API_Elem_Head> elemente;
    double unghi = 0.0;  // degrees, counter-clockwise
    API_Coord centru;
    bool copie = false;
};

// The list, the axis and `copie`; "" when valid, else the refusal.
std::string CitesteOglindeste(const rapidjson::Value& operatie, ParametriOglindeste& p);

// The list, the angle, the centre and `copie`; "" when valid, else the refusal.
std::string CitesteRoteste(const rapidjson::Value& operatie, ParametriRoteste& p);

std::string DescrieOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare);
std::string DescrieRoteste(const rapidjson::Value& operatie, Schimbare& schimbare);

// `noi` lists the copies with `copie`, else the listed elements themselves, which keep their GUIDs.
std::string ExecutaOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare);
std::string ExecutaRoteste(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

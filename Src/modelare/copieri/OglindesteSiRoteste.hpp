#pragma once
// The table operations "oglindeste" and "roteste": the listed elements mirrored about an axis or turned about a
// centre, in place or (`copie`) as transformed copies beside them, by one host edit. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "Api/Elemente.hpp"
#include "model/CitesteListaElemente.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

struct ParametriOglindeste {
    ElementeNumite numite;                // the elements as named
    std::vector<API_Elem_Head> elemente;  // and as found
    std::vector<API_Coord> axa;  // its first two points count
    bool copie = false;
};

struct ParametriRoteste {
    ElementeNumite numite;
    std::vector<API_Elem_Head> elemente;
    double unghi = 0.0;  // degrees, counter-clockwise
    API_Coord centru;
    bool copie = false;
};

// The list as named, the axis and `copie`: "" or the first refusal of the axis, told once the elements are found.
std::string CitesteOglindeste(const rapidjson::Value& operatie, ParametriOglindeste& p);
// The list as named, the angle, the centre and `copie`: "" or the first refusal of the angle or the centre, told once
// the elements are found.
std::string CitesteRoteste(const rapidjson::Value& operatie, ParametriRoteste& p);

// Each read, then its elements looked up: "" when valid, else the refusal, the elements' first.
std::string PregatesteOglindeste(const rapidjson::Value& operatie, ParametriOglindeste& p);
std::string PregatesteRoteste(const rapidjson::Value& operatie, ParametriRoteste& p);

std::string DescrieOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare);
std::string DescrieRoteste(const rapidjson::Value& operatie, Schimbare& schimbare);

// `noi` lists the copies with `copie`, else the listed elements themselves, which keep their GUIDs.
std::string ExecutaOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare);
std::string ExecutaRoteste(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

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

// The list, the axis (its first two points count) and `copie`; "" when valid, else the refusal.
std::string CitesteOglindeste(const rapidjson::Value& operatie, std::vector<API_Elem_Head>& elemente,
                              std::vector<API_Coord>& axa, bool& copie);

// The list, the angle in degrees (counter-clockwise), the centre and `copie`; "" when valid, else the refusal.
std::string CitesteRoteste(const rapidjson::Value& operatie, std::vector<API_Elem_Head>& elemente, double& unghi,
                           API_Coord& centru, bool& copie);

std::string DescrieOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare);
std::string DescrieRoteste(const rapidjson::Value& operatie, Schimbare& schimbare);

// `noi` lists the copies with `copie`, else the listed elements themselves, which keep their GUIDs.
std::string ExecutaOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare);
std::string ExecutaRoteste(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare

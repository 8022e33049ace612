#pragma once
// The preparation of the new elements made from their tool's settings besides walls: columns, beams, slabs,
// single-plane roofs, shells and straight stairs. Each reads and checks its entry, stores what the run needs
// and writes its sentence; none changes the model. "" when valid, else the Romanian error text.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// The two ends of a new element's line, x1, y1, x2, y2: all four given, else `mesaj`; each like metres, else
// kNuArataAMetri.
std::string CitesteLinia(const rapidjson::Value& operatie, Operatie& o, std::string_view mesaj);

std::string PregatesteStalp(const rapidjson::Value& operatie, Operatie& o);
std::string PregatesteGrinda(const rapidjson::Value& operatie, Operatie& o);
std::string PregatestePlaca(const rapidjson::Value& operatie, Operatie& o);
std::string PregatesteAcoperis(const rapidjson::Value& operatie, Operatie& o);
std::string PregatesteInvelitoare(const rapidjson::Value& operatie, Operatie& o);
std::string PregatesteScara(const rapidjson::Value& operatie, Operatie& o);

}  // namespace modelare

#pragma once
// A new library object or lamp on a story ("obiect"). Main thread.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "Api/Tipuri.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

std::string PregatesteObiect(const rapidjson::Value& intrare, Operatie& operatie);

// The host's code of the creation; 0 puts the new element's GUID in the operation (and, when the part's origin
// is not at its corner and the object had to be moved to stand where it was asked, the warning).
GSErrCode CreeazaObiectul(Operatie& operatie);
// The same, "" when made, else the host's refusal in words.
std::string ExecutaObiect(Operatie& operatie);

// The point of an object of width W and depth D that its anchor names ("colt", "centru", "spate"), in the
// object's own axes (x along its width, y along its depth, origin at its insertion corner).
API_Coord PunctulAncorei(std::string_view ancora, double latime, double adancime);

}  // namespace modelare

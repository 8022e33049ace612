#pragma once
// An attribute's "campuri" as one JSON object: read into its type's typed fields and its bag, and written back,
// for the project file and for the data the host hands out whole (a fill's pattern).
#include <string>

#include <rapidjson/document.h>

#include "Simulata/Model.hpp"

namespace simulata::atribute {

// The members of `campuri` (an object) into the type's typed fields; the others, and a value of another type
// than its field's (which the host reads as the field's default), into the bag as they were given.
void CampuriDinJson(const rapidjson::Value& campuri, Atribut& atribut);

// The typed fields in their list's order, then the bag's members but those a present field writes, as compact
// JSON text ("{}" for none).
std::string TextulCampurilor(const Atribut& atribut);

}  // namespace simulata::atribute

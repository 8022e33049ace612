#pragma once
// What building a transfer file changes of what the project has already, for the consent: the stories the file
// names that it renames or moves to another level (each moved one named), and the layers whose hidden, locked or
// wireframe state it sets. Nothing changes here. Main thread.
#include <string>

#include <rapidjson/document.h>

namespace setari {

// " Din etajele proiectului, 2 se redenumesc și 1 se mută la cota din fișier (etajul 0 „Parter” de la 0,00 m la
// 1,00 m); 3 straturi ale proiectului iau starea din fișier (ascuns, blocat, wireframe)." with the parts above 0;
// "" when the file changes none of them.
std::string DescrieSchimbarileExistente(const rapidjson::Value& document);

}  // namespace setari

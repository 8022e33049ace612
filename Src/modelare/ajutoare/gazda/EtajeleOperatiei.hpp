#pragma once
// The stories as the change engine's operations read them: by index, one story's data, and the story of a
// new element. Main thread; they report failure only through their results.
#include <map>
#include <string>

#include <rapidjson/document.h>

#include "json/NumarDeEtaj.hpp"

namespace modelare {

struct InfoEtaj {
    bool gasit = false;
    std::string nume;
    double inaltime = -1.0;  // to the next story up; -1 for the top story and when not found
    short primul = 0;        // the project's lowest and highest story index
    short ultimul = 0;
};

// Every story's level by its index; empty when the host refuses.
std::map<short, double> CitesteHartaEtajelor();

InfoEtaj CitesteInfoEtaj(short index);

// The `etaj` of a new element's entry (a number), else the current story; "" when that story exists, else
// "etajul N nu există în model". The number is checked against the stories at any width (see
// citire::NumarDeEtaj), so 65536 is no story 0.
std::string CitesteEtajulOperatiei(const rapidjson::Value& operatie, short& etaj);
// The same for `etaj` read earlier, with the entry's other members, and looked up now.
std::string CitesteEtajulOperatiei(citire::NumarDeEtaj cerut, short& etaj);

}  // namespace modelare

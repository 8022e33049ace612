#pragma once
// What the operation "cartus" asks for: the paper format and orientation of the master and its name. Main thread.
#include <string>

#include <rapidjson/document.h>

namespace modelare {

struct ParametriCartus {
    std::string format = "A3";  // upper case: A0 to A4
    bool orizontal = true;
    std::string nume;  // UTF-8, at most 120 bytes
    double latime = 420.0, inaltime = 297.0;  // the sheet, millimetres

    // "A3 orizontal"
    std::string Formatul() const { return format + (orizontal ? " orizontal" : " vertical"); }
};

// Fills `parametri` (holding the defaults) from `format`, `orientare` and `nume`; "" or the first refusal.
std::string CitesteParametriiCartusului(const rapidjson::Value& operatie, ParametriCartus& parametri);

}  // namespace modelare

#pragma once
// What the operation "cartus" asks for: the paper format and orientation of the master, its name and the Project
// Info values to fill in. Main thread.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

namespace modelare {

struct ParametriCartus {
    std::string format = "A3";  // upper case: A0 to A4
    bool orizontal = true;
    std::string nume;  // UTF-8, at most 120 bytes
    double latime = 420.0, inaltime = 297.0;  // the sheet, millimetres
    // `valori`, field by field in the order written; a value that is no text reads as "".
    std::vector<std::pair<std::string, std::string>> valori;

    // The value given for `camp`, the first of that name; "" when none.
    std::string Valoarea(std::string_view camp) const {
        for (const auto& [cheie, valoare] : valori)
            if (cheie == camp) return valoare;
        return {};
    }

    // "A3 orizontal"
    std::string Formatul() const { return format + (orizontal ? " orizontal" : " vertical"); }
};

// Fills `parametri` (holding the defaults) from `format`, `orientare`, `nume` and `valori`; "" or the first
// refusal.
std::string CitesteParametriiCartusului(const rapidjson::Value& operatie, ParametriCartus& parametri);

}  // namespace modelare

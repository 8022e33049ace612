#pragma once
// A number given as a story index, as the commands give `etaj`: any JSON number, read at whatever width it is
// written in, so that none is taken for a story it only resembles once narrowed (65536 is no story 0) and none
// is let pass as no number at all (2^63, 1e19, 2.5 are numbers no story has).
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace citire {

struct NumarDeEtaj {
    bool dat = false;            // the value is a JSON number
    std::optional<short> index;  // the story index it is: an integer written as one, in a story index's range
    std::string text;            // the number as JSON writes it, for the messages

    // As a filter: every story when no number is given, else the one it is (none for a number no story has).
    bool Potriveste(short etaj) const { return !dat || index == etaj; }
    // "etajul <text> nu există în model".
    std::string NuExista() const { return "etajul " + text + " nu există în model"; }
    // "" when it is one of `etaje`, else NuExista().
    std::string Refuz(const std::vector<short>& etaje) const;
};

// A story index the caller already holds (the current story), given as a number.
inline NumarDeEtaj NumarulEtajului(short index) { return {true, index, std::to_string(index)}; }

// The member or element `valoare` (null when there is none); anything but a number (a text, null) is not given.
NumarDeEtaj CitesteNumarDeEtaj(const rapidjson::Value* valoare);

}  // namespace citire

#pragma once
// The existing element an edit acts on, named by the entry's `guid`: read with the edit's other members, then
// looked up. Main thread; changes nothing.
#include <string>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// `guid` as the entry gives it, every byte of the text; not a text is not given.
struct GuidulVizat {
    bool dat = false;
    std::string text;
};

GuidulVizat CitesteGuidulVizat(const rapidjson::Value& intrare);

// Reads the element from the host into `element` and keeps its GUID and story in the operation; "" when it is
// there, else the Romanian error text.
std::string CitesteElementulVizat(const GuidulVizat& guid, Operatie& operatie, API_Element& element);

}  // namespace modelare

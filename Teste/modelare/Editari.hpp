#pragma once
// What the tests of the edits of existing elements share: the project as its file keeps it, and a request of
// one operation on one element.
#include <string>

#include "Simulata/Model.hpp"

namespace teste {

// The project file's text of the model (the test fails when it cannot be written).
std::string TextulProiectului(const simulata::Model& model);

// One operation of type `tip` on the element `guid`, with the other members given as JSON text (may be empty).
std::string Pe(const std::string& tip, const std::string& guid, const std::string& altele = "");

}  // namespace teste

#pragma once
// The tools' default elements: what each tool of the host makes when nothing else is said. A project keeps
// its own (Model::implicite, saved in its file as "implicite"); a tool the project does not name gives the
// host's built-in default, which is also what a new project starts with.
#include <vector>

#include "Simulata/Model.hpp"

namespace simulata {

// The host's built-in default of every tool that makes elements, one per element type.
const std::vector<Element>& ImpliciteleGazdei();

// The tool's default element of this type in the model: the project's own, else the built-in one; null for
// a type no tool makes.
const Element* ImplicitulUneltei(const Model& model, TipElement tip);

}  // namespace simulata

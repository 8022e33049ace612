#pragma once
// A generated library of many parts, for the benchmarks and the tests of large libraries: a small tree of
// subtype templates (General Object < Model Element < Furniture, Light, Door, Window, Skylight; and Label),
// then `numar` placeable parts of every kind, spread over folders of three levels; doors and windows have
// parameters of every kind beside A and B.
#include "Simulata/Model.hpp"

namespace simulata {

std::vector<PiesaBiblioteca> PieseGenerate(int numar);

}  // namespace simulata
